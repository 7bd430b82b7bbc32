// Citations of a verse as readers write them ("Inf. V 100", "Inferno 5, 100", "Pd 33.145"),
// read into book, canto and verse, telling a citation that does not read apart from one
// that names no verse of the poem; and the one way the program writes a place of the poem.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvanta::core {

struct Citazione {
    int libro = 0;            // 0 Inferno, 1 Purgatorio, 2 Paradiso
    int canto = 0;            // within the book, from 1
    std::optional<int> verso; // from 1; none when the citation names only the canto
    bool operator==(const Citazione&) const = default;
};

enum class EsitoCitazione {
    Valida,
    NonSiLegge, // not a citation: an unknown book, a malformed numeral, text left over
    NonEsiste,  // a well-formed citation of a canto or verse the poem does not have
};

struct LetturaCitazione {
    EsitoCitazione esito = EsitoCitazione::NonSiLegge;
    Citazione citazione; // what was read (for NonEsiste, the numbers as written)
    std::string motivo;  // why it is not valid, in Italian, for the user; empty when valid
};

// Reads a citation: the book by its name, by "Inf." "Purg." "Par." or any other beginning
// of its name of three letters or more, or by "If" "Pg" "Pd", in any case, with or without
// a full stop; the canto in Roman or decimal numerals; then, optionally, the verse in
// decimal after a blank, comma, full stop or colon; a no-break space (U+00A0, U+202F) is a
// blank. Checks the canto against its book;
// the verse only as far as 0 is never one (see VerificaVerso).
LetturaCitazione LeggiCitazione(std::string_view testo);

// Checks a valid citation's verse against the number of verses its canto has in the text
// in use (the poem texts differ from edition to edition).
void VerificaVerso(LetturaCitazione& lettura, int versiNelCanto);

// The one way every list of the program and of the companion writes a place of the poem,
// which LeggiCitazione reads back: the short name of the book of canto g, the canto within
// the book in decimal, as the reader's canto list numbers it, and the verse ("Inf. 1 3");
// the canto alone without one ("Inf. 1").
std::string RiferimentoBreve(int g, std::optional<int> verso = std::nullopt);

} // namespace orvanta::core
