// The n-th note of the writing tests: its verse (spread over the three books, 33 cantos
// each, a verse further every 99 notes), the verse's words and the note's own text.
#pragma once

#include "core/note/archivio_note.h"

#include <string>

namespace orvanta::test {

inline orvanta::core::PostoVerso PostoDiProva(long n)
{
    return {static_cast<int>(n % 3), static_cast<int>(1 + n / 3 % 33),
            static_cast<int>(1 + n / 99)};
}

inline std::string VersoDiProva(long n)
{
    return "verso " + std::to_string(n);
}

inline std::string NotaDiProva(long n, std::size_t lunghezza = 40)
{
    std::string nota = "nota " + std::to_string(n) + " ";
    nota.resize(std::max(lunghezza, nota.size()), 'n');
    return nota;
}

} // namespace orvanta::test
