// orvanta: the reader's executable.
#include "app/main_programma.h"

int main(int argc, char** argv)
{
    return orvanta::app::Main(argc, argv);
}
