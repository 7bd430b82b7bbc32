// A process that writes notes as a reader's program does, for the tests that kill it or
// run many at once: scrittore_note PRIMO QUANTI [LUNGHEZZA] writes the notes PRIMO,
// PRIMO + 1, … (QUANTI of them, or with 0 until it fails or is killed), each LUNGHEZZA
// bytes long (40 by default), and prints each one's number once the store has taken it.
// Exit status 0 when all were written, 1 with the store's reason on standard error.
#include "core/note/archivio_note.h"
#include "posto_di_prova.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const long primo = std::atol(argv[1]), quanti = std::atol(argv[2]);
    const std::size_t lunghezza = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 40;
    orvanta::core::Apertura a = orvanta::core::ApriNote();
    if (!a.archivio) {
        std::fprintf(stderr, "%s\n", a.messaggio.c_str());
        return 1;
    }
    try {
        for (long i = primo; quanti == 0 || i < primo + quanti; ++i) {
            a.archivio->ScriviNota(orvanta::test::PostoDiProva(i), orvanta::test::VersoDiProva(i),
                                   orvanta::test::NotaDiProva(i, lunghezza), false);
            std::printf("%ld\n", i);
            std::fflush(stdout);
        }
    } catch (const orvanta::core::ErroreNote& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
