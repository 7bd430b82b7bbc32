// orvanta: the reader's executable.
#include "main_programma.h"

int main(int argc, char** argv)
{
    return orvanta::app::Main(argc, argv);
}
