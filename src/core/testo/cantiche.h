// The three books of the poem and the addressing of its cantos: global index g (1 to 100),
// book and canto number within the book, verse and tercet numbering.
#pragma once

#include <array>
#include <string_view>

namespace orvanta::core {

struct Cantica {
    std::string_view nome;
    int canti;       // cantos in the book
    int primoIndice; // global index of its canto 1
};

// Book order matters: the reader's book list uses this position as the book number.
inline constexpr std::array<Cantica, 3> Cantiche{{
    {"Inferno", 34, 1},
    {"Purgatorio", 33, 35},
    {"Paradiso", 33, 68},
}};

inline constexpr int NumeroCanti = 100;

struct Riferimento {
    int libro; // 0 Inferno, 1 Purgatorio, 2 Paradiso
    int canto; // canto number within the book, from 1
};

// Book and canto number of the canto with global index g, by the rule every view uses
// (g above 67 is "Paradiso", above 34 "Purgatorio", otherwise "Inferno").
Riferimento RiferimentoCanto(int g);

// Global index of canto number `canto` of book `libro`.
int IndiceGlobale(int libro, int canto);

// The book's position (0 to 2) for its exact name, or -1.
int LibroDaNome(std::string_view nome);

// True when verse v closes a tercet.
constexpr bool FineTerzina(int v)
{
    return v % 3 == 0;
}

// The first verse of the tercet of verse v (verses 3k + 1 to 3k + 3 make one).
constexpr int InizioTerzina(int v)
{
    return (v - 1) / 3 * 3 + 1;
}

} // namespace orvanta::core
