// The rhyme index: terza rima fixes which verses of a canto rhyme (of 3n + 1 verses, the
// groups {1, 3}, {2, 4, 6}, {5, 7, 9}, ..., {3n - 1, 3n + 1}); each group's rhyme is the
// longest ending its final words share, letters only, case and accents folded.
#pragma once

#include "core/testo/lettore_righe.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::core {

struct GruppoRima {
    int canto = 0;                   // global index g
    std::vector<int> versi;          // verse numbers, from 1, in order
    std::vector<std::string> parole; // the final word of each, as the verse has it (UTF-8)
    std::string rima;                // the shared ending in small letters without accents (UTF-8)
    std::string rimaScritta;         // the same ending as the words write it, accents kept,
                                     // in small letters: the label the reader sees
};

// The last run of letters of a verse (ISO 8859-1), or nothing.
std::string_view ParolaFinale(std::string_view verso);

// The group of verse v (from 1): 0 for verses 1 and 3, then k for 3k - 1, 3k + 1, 3k + 3.
constexpr int GruppoDelVerso(int v)
{
    return v % 3 == 2 ? (v + 1) / 3 : v % 3 == 1 ? (v - 1) / 3 : v / 3 - 1;
}

// The groups of canto g from its verses (ISO 8859-1), group k at position k. A canto
// whose length breaks the pattern keeps the groups of two verses or more.
std::vector<GruppoRima> RimeCanto(int g, std::span<const std::string> versi);

// Shows the groups of every canto of the text to `visita`, canto after canto.
void IndiceRime(LettoreRighe& file, const std::function<void(const GruppoRima&)>& visita);

// A searched ending as rhymes are kept: small letters without accents; no value when it
// holds anything but letters.
std::optional<std::string> PiegaDesinenza(std::string_view utf8);

} // namespace orvanta::core
