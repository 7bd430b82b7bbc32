// The poem text as its own ISO 8859-1 bytes, walked line by line as the whole-work list
// counts them, or canto by canto, without decoding a line and without holding the whole
// text: what the companion's searches and the study aids (concordance, frequencies,
// rhymes, going to a verse) read, converting only what they show.
#pragma once

#include "core/testo/lettore_righe.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::core {

// The place of one line in the whole-work list (testo_poema.h's ListaOpera).
struct RigaOpera {
    std::int32_t indice; // position in the list
    std::int32_t canto;  // the tag: global index of its canto (the one it opens, if empty)
    std::int32_t verso;  // verse number within the canto; 0 for an empty line
};

// Counts the lines of a text as the whole-work list does: the first line is not an item,
// every empty line opens a canto, a verse's number is its distance from that line.
class ContaRighe {
public:
    // The place of the next line of the text, empty or not; no value for the first line.
    std::optional<RigaOpera> Conta(bool vuota);

    // Counts the next `righe` lines, none of them empty, at once.
    void Salta(int righe);

private:
    bool primaContata_ = false;
    int canto_ = 0;
    int indice_ = 0;
    int inizioCanto_ = -1;
};

// Walks the items of the whole-work list one at a time.
class ScorriRighe {
public:
    explicit ScorriRighe(LettoreRighe& file) : file_(file) {}

    // The next item; false after the last.
    bool Prossima(RigaOpera& riga);

    // The ISO 8859-1 text of the item Prossima gave last.
    std::string_view Testo() const { return testo_; }

private:
    LettoreRighe& file_;
    ContaRighe conta_;
    std::string testo_;
};

// Walks the cantos 1 to 100 of a text one at a time, each with its verses as LeggiCanto
// reads them; only one canto is held at a time.
class ScorriCanti {
public:
    explicit ScorriCanti(LettoreRighe& file) : righe_(file) {}

    // The next canto that has verses; false after the last.
    bool Prossimo();

    // The global index of the canto Prossimo gave, and its verses (ISO 8859-1), item 0
    // verse 1, valid until the next call.
    int Canto() const { return canto_; }
    std::span<const std::string> Versi() const { return std::span(versi_).first(n_); }

private:
    ScorriRighe righe_;
    std::vector<std::string> versi_; // kept from canto to canto, so that their memory is reused
    std::size_t n_ = 0;
    int canto_ = 0;
};

// The verses of canto g of a text (LeggiCanto's rule); empty when the text lacks it.
std::vector<std::string> VersiDelCanto(LettoreRighe& file, int g);

} // namespace orvanta::core
