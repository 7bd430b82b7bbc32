// The rhyme groups of terza rima.
#include "core/studio/rime.h"

#include "core/studio/piegatura.h"
#include "core/testo/latin1.h"
#include "core/testo/righe_opera.h"

#include <algorithm>

namespace orvanta::core {

namespace {

// A letter's rhyme key: small, without accents.
unsigned char Chiave(unsigned char b)
{
    // Folds one ISO 8859-1 byte through the table Piegatura(true) gives and then through
    // Minuscola, so two letters that differ only in case or accent get the same key.
    return Minuscola(Piegatura(true)[b]);
}

} // namespace

std::string_view ParolaFinale(std::string_view verso)
{
    // Trailing blanks and punctuation are stepped over first, so "oscura," gives "oscura"; a verse
    // with no letter ends with fine and inizio at 0 and gives an empty view.
    std::size_t fine = verso.size();
    while (fine > 0 && !Lettera(static_cast<unsigned char>(verso[fine - 1])))
        --fine;
    std::size_t inizio = fine;
    while (inizio > 0 && Lettera(static_cast<unsigned char>(verso[inizio - 1])))
        --inizio;
    return verso.substr(inizio, fine - inizio);
}

std::vector<GruppoRima> RimeCanto(int g, std::span<const std::string> versi)
{
    const int n = static_cast<int>(versi.size());
    std::vector<GruppoRima> gruppi;
    gruppi.reserve(static_cast<std::size_t>(n / 3 + 1));
    // Group k holds verses 3k - 1, 3k + 1 and 3k + 3; the loop runs while the first of them can
    // exist. With 4 verses: k = 0 gives {1, 3} (verse -1 dropped), k = 1 gives {2, 4} (verse 6
    // dropped), and k = 2 stops because 5 > 4.
    for (int k = 0; 3 * k - 1 <= n; ++k) {
        GruppoRima gruppo;
        gruppo.canto = g;
        for (const int v : {3 * k - 1, 3 * k + 1, 3 * k + 3})
            if (v >= 1 && v <= n)
                gruppo.versi.push_back(v);
        // A group left with a single verse has nothing to rhyme with and is skipped.
        if (gruppo.versi.size() < 2)
            continue;
        std::string_view prima;
        std::size_t comune = std::string_view::npos;
        std::vector<std::string_view> finali;
        for (const int v : gruppo.versi) {
            const std::string_view parola = ParolaFinale(versi[static_cast<std::size_t>(v - 1)]);
            gruppo.parole.push_back(DaLatin1(parola));
            finali.push_back(parola);
            // The first word is the reference, and its length is the longest ending possible; each
            // later word can only shrink comune.
            if (comune == std::string_view::npos) {
                prima = parola;
                comune = parola.size();
                continue;
            }
            // Letters are compared from the end of both words through Chiave. Example: "vita"
            // against "smarrita" matches a, t, i, then v differs from r, so comune becomes 3.
            std::size_t uguali = 0;
            while (uguali < comune && uguali < parola.size() &&
                   Chiave(static_cast<unsigned char>(prima[prima.size() - 1 - uguali])) ==
                       Chiave(static_cast<unsigned char>(parola[parola.size() - 1 - uguali])))
                ++uguali;
            comune = uguali;
        }
        std::string rima;
        // The rhyme key is read from the first word's last comune letters; every word agrees with
        // them once folded, so the choice of word does not change the key.
        for (const char c : prima.substr(prima.size() - comune))
            rima += static_cast<char>(Chiave(static_cast<unsigned char>(c)));
        gruppo.rima = DaLatin1(rima);
        // The ending as the words write it: from the word with the most accents in it
        // (Artù, not fu), in small letters.
        const auto accenti = [](std::string_view coda) {
            // A letter counts as accented when removing its accent changes it beyond its case.
            return std::ranges::count_if(coda, [](char c) {
                const auto b = static_cast<unsigned char>(c);
                return Chiave(b) != Minuscola(b);
            });
        };
        // The first word's ending is the starting point; a later one replaces it only with
        // strictly more accents, so on a tie the earlier word wins.
        std::string_view scritta = prima.substr(prima.size() - comune);
        for (const std::string_view parola : finali)
            if (const auto coda = parola.substr(parola.size() - comune);
                accenti(coda) > accenti(scritta))
                scritta = coda;
        std::string minuscola;
        for (const char c : scritta)
            minuscola += static_cast<char>(Minuscola(static_cast<unsigned char>(c)));
        gruppo.rimaScritta = DaLatin1(minuscola);
        gruppi.push_back(std::move(gruppo));
    }
    return gruppi;
}

void IndiceRime(LettoreRighe& file, const std::function<void(const GruppoRima&)>& visita)
{
    // The groups are built one canto at a time and handed to visita; nothing is kept once the walk
    // is over.
    ScorriCanti canti(file);
    while (canti.Prossimo())
        for (const GruppoRima& gruppo : RimeCanto(canti.Canto(), canti.Versi()))
            visita(gruppo);
}

std::optional<std::string> PiegaDesinenza(std::string_view utf8)
{
    const auto latin1 = ALatin1(utf8);
    // No value when the text has characters outside ISO 8859-1.
    if (!latin1)
        return std::nullopt;
    std::string chiave;
    for (const char c : *latin1) {
        // A blank, digit or apostrophe rejects the whole ending, since the stored rhymes hold
        // letters only.
        if (!Lettera(static_cast<unsigned char>(c)))
            return std::nullopt;
        chiave += static_cast<char>(Chiave(static_cast<unsigned char>(c)));
    }
    return DaLatin1(chiave);
}

} // namespace orvanta::core
