// orvanta-cli frequenze [--primi N]: the word forms of the poem, the most frequent first,
// with their counts in all and per book.
#include "argomenti.h"
#include "comandi.h"
#include "core/studio/frequenze.h"
#include "core/testo/cantiche.h"
#include "core/testo/latin1.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <string>

namespace orvanta::cli {

namespace {

// Characters of a UTF-8 text: its bytes that do not continue a character.
std::size_t Larghezza(std::string_view utf8)
{
    // Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. For
    // example "però" has 5 bytes and counts as 4.
    return static_cast<std::size_t>(
        std::ranges::count_if(utf8, [](char c) { return (c & 0xC0) != 0x80; }));
}

void Colonna(std::string& riga, std::string_view testo, std::size_t larghezza, bool aDestra)
{
    // std::min keeps the subtraction from wrapping: text wider than the column gets no padding
    // instead of an enormous one.
    const std::string spazi(larghezza - std::min(larghezza, Larghezza(testo)), ' ');
    // aDestra pads on the left, so the numbers line up on the right; the form column pads on the
    // right.
    riga.append(aDestra ? spazi : "").append(testo).append(aDestra ? "" : spazi);
}

} // namespace

int ComandoFrequenze(int argc, char** argv)
{
    const auto a = LeggiArgomenti(argc, argv, {}, {"--primi"});
    // SIZE_MAX means no limit. Any bad --primi value, such as "-3", "5x", "" or "0", is turned
    // into 0, which the check below treats as a usage error.
    std::size_t primi = SIZE_MAX;
    if (a && a->Ha("--primi")) {
        const std::string& n = a->opzioni.at("--primi");
        const auto [fine, errore] = std::from_chars(n.data(), n.data() + n.size(), primi);
        if (errore != std::errc() || fine != n.data() + n.size() || primi == 0)
            primi = 0;
    }
    if (!a || !a->parole.empty() || primi == 0) {
        std::cerr << "uso: orvanta-cli frequenze [--primi N]   (N da 1 in su)\n";
        return 2;
    }
    auto file = TestoDelPoema();
    if (!file)
        return 1;
    const core::Frequenze frequenze(*file);
    const auto& forme = frequenze.Forme();
    const std::size_t mostrate = std::min(primi, forme.size());

    const std::string_view intestazione[] = {"forma", "totale", "Inferno", "Purgatorio",
                                             "Paradiso"};
    // The form column is sized on the ISO 8859-1 bytes, one per character, and never made narrower
    // than the "forma" heading.
    std::size_t larghezzaForma = intestazione[0].size();
    for (std::size_t i = 0; i < mostrate; ++i)
        larghezzaForma =
            std::max(larghezzaForma, forme[i].forma.size()); // ISO 8859-1: a byte a character
    std::string uscita;
    // Each number column is as wide as its heading, so "Purgatorio" makes a column of 10; a longer
    // number is printed unpadded.
    const auto riga = [&](std::string_view forma, const std::string_view(&numeri)[4]) {
        Colonna(uscita, forma, larghezzaForma, false);
        for (std::size_t c = 0; c < 4; ++c) {
            uscita += "  ";
            Colonna(uscita, numeri[c], intestazione[c + 1].size(), true);
        }
        uscita += '\n';
    };
    riga(intestazione[0], {intestazione[1], intestazione[2], intestazione[3], intestazione[4]});
    for (std::size_t i = 0; i < mostrate; ++i) {
        const core::FormaFrequente& f = forme[i];
        const std::string n[] = {std::to_string(f.totale), std::to_string(f.perLibro[0]),
                                 std::to_string(f.perLibro[1]), std::to_string(f.perLibro[2])};
        riga(core::DaLatin1(f.forma), {n[0], n[1], n[2], n[3]});
        Scrivi(uscita);
    }
    // The closing counts cover every form, not only the ones shown by --primi.
    uscita.append(std::to_string(forme.size()))
        .append(" forme, ")
        .append(std::to_string(frequenze.Parole()))
        .append(" parole\n");
    Scrivi(uscita, true);
    return 0;
}

} // namespace orvanta::cli
