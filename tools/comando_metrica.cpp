// orvanta-cli metrica: the metre of the verses. One verse in detail (its syllables numbered,
// the figures, the stresses, the type and the ending); the syllables of a verse, a canto, a
// book or the whole poem one line each; the counts per book; the verses with a figure, a
// type, an ending or a pattern of stresses. The scansion reads the poem's own bytes; only
// the lines printed are converted to UTF-8.
#include "argomenti.h"
#include "comandi.h"
#include "core/metrica/metrica.h"
#include "core/testo/cantiche.h"
#include "core/testo/citazioni.h"
#include "core/testo/latin1.h"
#include "core/testo/righe_opera.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace orvanta::cli {

namespace {

// Printed on any wrong arrangement of arguments, and again after an unknown --cerca value.
const char* const uso =
    "uso: orvanta-cli metrica RIFERIMENTO\n"
    "     orvanta-cli metrica --sillabe [RIFERIMENTO | LIBRO [CANTO]]\n"
    "     orvanta-cli metrica --statistiche\n"
    "     orvanta-cli metrica --cerca FIGURA|TIPO|USCITA|SCHEMA   (per esempio dialefe, "
    "a-maiore, tronca, irregolare, 4-8-10)\n";

// "Inf. 1 2<TAB>|mi |ri|tro|vai ...": a verse of the --sillabe and --cerca listings.
void RigaSillabe(std::string& uscita, int g, int v, std::string_view verso,
                 const core::Scansione& s)
{
    uscita += core::RiferimentoBreve(g, v);
    uscita += '\t';
    core::AggiungiDaLatin1(uscita, core::VersoSillabato(verso, s));
    uscita += '\n';
}

// Calls fai(g, v, verse) for the verses of canti [primo, ultimo] of the text in use.
template <typename Fai>
bool PerOgniVerso(int primo, int ultimo, Fai fai)
{
    // Returns false when the poem's text is unavailable. Otherwise g is the global canto index and
    // v counts the verses from 1 in file order.
    auto file = TestoDelPoema();
    if (!file)
        return false;
    core::ScorriCanti canti(*file);
    while (canti.Prossimo()) {
        const int g = canti.Canto();
        if (g < primo || g > ultimo)
            continue;
        int v = 0;
        for (const std::string& verso : canti.Versi())
            fai(g, ++v, verso);
    }
    return true;
}

int Dettaglio(std::string_view testo)
{
    int stato = 0;
    // On a bad or unknown citation LeggiCantoCitato gives nothing, and stato holds the exit status
    // to return.
    const auto canto = LeggiCantoCitato(testo, stato);
    if (!canto)
        return stato;
    const core::Citazione& c = canto->citazione;
    // A citation of a whole canto cannot be scanned in detail, so it is refused with the usage
    // status 2.
    if (!c.verso) {
        std::cerr << "orvanta-cli: manca il verso: scrivi per esempio \"Inf. V 100\"\n";
        return 2;
    }
    const std::string& verso = canto->versi[static_cast<std::size_t>(*c.verso - 1)];
    const core::Scansione s = core::Scandisci(verso);
    std::string uscita = core::RiferimentoBreve(core::IndiceGlobale(c.libro, c.canto), *c.verso);
    uscita += "  ";
    core::AggiungiDaLatin1(uscita, verso);
    uscita += "\n\n";
    for (std::size_t i = 0; i < s.sillabe.size(); ++i) {
        const core::SillabaMetrica& sillaba = s.sillabe[i];
        uscita +=
            (i < 9 ? "   " : "  ") + std::to_string(i + 1) + (sillaba.accentata ? " * " : "   ");
        std::string_view testo = verso;
        // The syllable is the byte range [inizio, fine) of the verse; trailing spaces are dropped
        // so the printed syllable ends on its last letter.
        testo = testo.substr(sillaba.inizio, sillaba.fine - sillaba.inizio);
        while (testo.ends_with(' '))
            testo.remove_suffix(1);
        core::AggiungiDaLatin1(uscita, testo);
        // Each metrical figure is named beside the syllable whose index it records.
        for (const core::FiguraMetrica& f : s.figure)
            if (f.sillaba == i)
                uscita.append("   ").append(core::NomeFigura(f.figura));
        uscita += '\n';
    }
    uscita += "\n";
    core::AggiungiDaLatin1(uscita, core::VersoSillabato(verso, s));
    uscita += "\n" + std::to_string(s.sillabe.size()) + " sillabe, accenti " +
              core::SchemaAccenti(s) + ", ";
    // Only a regular hendecasyllable has a type and an ending worth printing; otherwise the
    // reading shown is the best one found.
    if (s.regolare)
        uscita.append("endecasillabo ")
            .append(core::NomeTipo(s.tipo))
            .append(", uscita ")
            .append(core::NomeUscita(s.uscita));
    else
        uscita.append("irregolare (la lettura migliore)");
    uscita += '\n';
    Scrivi(uscita, true);
    return 0;
}

int Sillabe(const std::vector<std::string>& parole)
{
    int esito = 0;
    const auto ambito = LeggiAmbito(parole, esito);
    if (!ambito)
        return esito;
    const int verso = ambito->verso;
    std::string uscita;
    // A single Scansione is refilled for each verse through the two-argument Scandisci.
    core::Scansione s;
    int scritti = 0;
    const bool letto =
        PerOgniVerso(ambito->primo, ambito->ultimo, [&](int g, int v, std::string_view testo) {
            // With a verse in the scope, every other verse of the canto is skipped.
            if (verso != 0 && v != verso)
                return;
            core::Scandisci(testo, s);
            RigaSillabe(uscita, g, v, testo, s);
            ++scritti;
            Scrivi(uscita);
        });
    Scrivi(uscita, true);
    if (!letto)
        return 1;
    // A readable text with no matching verse, for example a verse number past the canto's end,
    // exits with 1.
    if (scritti == 0)
        std::cerr << "orvanta-cli: il testo in uso non ha questo verso\n";
    return scritti == 0 ? 1 : 0;
}

int Statistiche()
{
    // Counts for one book. tipi, uscite and figure are indexed by their enum values; schemi maps
    // each stress pattern of a regular verse to how many verses have it.
    struct Conti {
        int versi = 0, irregolari = 0;
        std::array<int, 3> tipi{}, uscite{};
        std::array<int, 4> figure{};
        std::map<std::string, int> schemi;
    };
    std::array<Conti, 3> libri;
    core::Scansione s;
    const bool letto = PerOgniVerso(1, core::NumeroCanti, [&](int g, int, std::string_view v) {
        Conti& c = libri[static_cast<std::size_t>(core::RiferimentoCanto(g).libro)];
        core::Scandisci(v, s);
        ++c.versi;
        c.irregolari += s.regolare ? 0 : 1;
        // Type, ending and stress pattern are counted only for regular verses, while figures are
        // counted for every verse.
        if (s.regolare) {
            ++c.tipi[static_cast<std::size_t>(s.tipo)];
            ++c.uscite[static_cast<std::size_t>(s.uscita)];
            ++c.schemi[core::SchemaAccenti(s)];
        }
        for (const core::FiguraMetrica& f : s.figure)
            ++c.figure[static_cast<std::size_t>(f.figura)];
    });
    if (!letto)
        return 1;
    std::string uscita;
    for (std::size_t l = 0; l < libri.size(); ++l) {
        const Conti& c = libri[l];
        uscita.append(core::Cantiche[l].nome)
            .append(": ")
            .append(std::to_string(c.versi))
            .append(" versi, ")
            .append(std::to_string(c.irregolari))
            .append(" irregolari\n  tipo:");
        for (const auto t : {core::TipoVerso::AMaiore, core::TipoVerso::AMinore})
            uscita.append(" ")
                .append(core::NomeTipo(t))
                .append(" ")
                .append(std::to_string(c.tipi[static_cast<std::size_t>(t)]));
        uscita += "\n  uscita:";
        for (const auto u : {core::Uscita::Piana, core::Uscita::Tronca, core::Uscita::Sdrucciola})
            uscita.append(" ")
                .append(core::NomeUscita(u))
                .append(" ")
                .append(std::to_string(c.uscite[static_cast<std::size_t>(u)]));
        uscita += "\n  figure:";
        for (const auto f : {core::Figura::Sinalefe, core::Figura::Dialefe, core::Figura::Dieresi,
                             core::Figura::Sineresi})
            uscita.append(" ")
                .append(core::NomeFigura(f))
                .append(" ")
                .append(std::to_string(c.figure[static_cast<std::size_t>(f)]));
        uscita += "\n  schemi di accenti:\n";
        std::vector<std::pair<std::string, int>> schemi(c.schemi.begin(), c.schemi.end());
        // Sorted by count, highest first; stable_sort keeps the map's alphabetical order among
        // equal counts, so "2-6-10" comes before "4-8-10" when both have 120 verses.
        std::ranges::stable_sort(schemi, std::greater{}, &std::pair<std::string, int>::second);
        for (const auto& [schema, n] : schemi)
            uscita.append("    ").append(schema).append(" ").append(std::to_string(n)) += '\n';
    }
    Scrivi(uscita, true);
    return 0;
}

// What --cerca looks for: a figure, a type ("a-maiore"), an ending, "irregolare" or a
// pattern of stresses ("4-8-10").
bool Cercato(std::string_view cerca, const core::Scansione& s)
{
    // A figure matches any verse, regular or not; "irregolare" matches only irregular verses, and
    // every other criterion matches only regular ones.
    for (const core::FiguraMetrica& f : s.figure)
        if (core::NomeFigura(f.figura) == cerca)
            return true;
    if (cerca == "irregolare")
        return !s.regolare;
    if (!s.regolare)
        return false;
    std::string tipo(core::NomeTipo(s.tipo));
    // Spaces in the type's name become hyphens, so the hyphenated form that CercaValido accepts
    // can match it.
    std::ranges::replace(tipo, ' ', '-');
    return tipo == cerca || core::NomeUscita(s.uscita) == cerca || core::SchemaAccenti(s) == cerca;
}

// Checked before the scan, so a misspelt criterion is a usage error with status 2 rather than a
// search with no result.
bool CercaValido(std::string_view cerca)
{
    for (const auto f : {core::Figura::Sinalefe, core::Figura::Dialefe, core::Figura::Dieresi,
                         core::Figura::Sineresi})
        if (core::NomeFigura(f) == cerca)
            return true;
    for (const auto u : {core::Uscita::Piana, core::Uscita::Tronca, core::Uscita::Sdrucciola})
        if (core::NomeUscita(u) == cerca)
            return true;
    if (cerca == "a-maiore" || cerca == "a-minore" || cerca == "irregolare")
        return true;
    // A pattern: numbers from 1 to 12 joined by '-'.
    return !cerca.empty() &&
           std::ranges::all_of(cerca, [](char c) { return (c >= '0' && c <= '9') || c == '-'; }) &&
           cerca.front() != '-' && cerca.back() != '-' &&
           cerca.find("--") == std::string_view::npos;
}

// The endings as the verse is called ("verso tronco") read as the ending itself.
std::string_view ComeUscita(std::string_view cerca)
{
    // Maps the masculine adjective to the ending's name, so "tronco" searches for "tronca"; any
    // other input is returned unchanged.
    constexpr std::array<std::pair<std::string_view, std::string_view>, 3> versi{
        {{"piano", "piana"}, {"tronco", "tronca"}, {"sdrucciolo", "sdrucciola"}}};
    for (const auto& [verso, uscita] : versi)
        if (cerca == verso)
            return uscita;
    return cerca;
}

int Cerca(std::string_view cerca)
{
    // The mapping comes first, so both validation and the error message see the ending's name.
    cerca = ComeUscita(cerca);
    if (!CercaValido(cerca)) {
        std::cerr << "orvanta-cli: non so cercare \"" << cerca << "\"\n" << uso;
        return 2;
    }
    std::string uscita;
    core::Scansione s;
    int trovati = 0;
    const bool letto =
        PerOgniVerso(1, core::NumeroCanti, [&](int g, int v, std::string_view testo) {
            core::Scandisci(testo, s);
            if (!Cercato(cerca, s))
                return;
            ++trovati;
            RigaSillabe(uscita, g, v, testo, s);
            Scrivi(uscita);
        });
    if (!letto)
        return 1;
    uscita.append(std::to_string(trovati)).append(" versi\n");
    Scrivi(uscita, true);
    // Finding no verse exits with 1 after printing the count of 0.
    return trovati == 0 ? 1 : 0;
}

} // namespace

int ComandoMetrica(int argc, char** argv)
{
    const auto a = LeggiArgomenti(argc, argv, {"--sillabe", "--statistiche"}, {"--cerca"});
    // Each bool adds 0 or 1, so modi counts how many of the three modes were given.
    const int modi =
        (a && a->Ha("--sillabe")) + (a && a->Ha("--statistiche")) + (a && a->Ha("--cerca"));
    // Rules: at most one mode. With no mode, exactly one word (the reference). --statistiche and
    // --cerca take no words. --sillabe takes up to two, such as "Inf 5".
    if (!a || modi > 1 || (modi == 0 && a->parole.size() != 1) ||
        ((a->Ha("--statistiche") || a->Ha("--cerca")) && !a->parole.empty()) ||
        (a->Ha("--sillabe") && a->parole.size() > 2)) {
        std::cerr << uso;
        return 2;
    }
    if (a->Ha("--sillabe"))
        return Sillabe(a->parole);
    if (a->Ha("--statistiche"))
        return Statistiche();
    if (a->Ha("--cerca"))
        return Cerca(a->opzioni.at("--cerca"));
    // With no mode, the single word is a verse reference shown in detail.
    return Dettaglio(a->parole[0]);
}

} // namespace orvanta::cli
