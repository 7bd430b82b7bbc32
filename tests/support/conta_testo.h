// The figures of a poem file counted straight from its bytes, the tests' own count to
// check the program's against: verse lines are the non-empty lines after the first empty
// line other than a NUL line, cantos the runs of them (100 at most), tercets n in a canto
// of 3n + 1 verses, characters the bytes of the verses (one a character in ISO 8859-1);
// and the hits of a text in a line, counted the same plain way.
#pragma once

#include "ambiente_temporaneo.h"
#include "core/studio/ricerca_testo.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace orvanta::test {

struct CifreDelTesto {
    std::int64_t canti = 0, terzine = 0, versi = 0, caratteri = 0;
};

inline CifreDelTesto ContaIlFile(const std::filesystem::path& file)
{
    const std::string byte = LeggiFile(file);
    CifreDelTesto c;
    std::int64_t nelCanto = 0, caratteri = 0;
    const auto chiudi = [&] {
        if (nelCanto > 0 && c.canti < 100) {
            ++c.canti;
            c.versi += nelCanto;
            c.terzine += (nelCanto - 1) / 3;
            c.caratteri += caratteri;
        }
        nelCanto = caratteri = 0;
    };
    bool dentro = false;
    for (std::size_t inizio = 0; inizio <= byte.size();) {
        const std::size_t fine = std::min(byte.find("\r\n", inizio), byte.size());
        const std::string riga = byte.substr(inizio, fine - inizio);
        inizio = fine + 2;
        if (riga.empty()) {
            chiudi();
            dentro = true;
        } else if (dentro && riga != std::string(1, '\0')) {
            ++nelCanto;
            caratteri += static_cast<std::int64_t>(riga.size());
        }
    }
    chiudi();
    return c;
}

// Occurrences of `cercato` (in capitals) in the capitals of a line, without overlap: hits
// counted independently of the search.
inline int Occorrenze(const std::string& riga, const std::string& cercato)
{
    const std::string maiuscola = orvanta::core::Maiuscole(riga);
    int n = 0;
    for (auto at = maiuscola.find(cercato); at != std::string::npos;
         at = maiuscola.find(cercato, at + cercato.size()))
        ++n;
    return n;
}

} // namespace orvanta::test
