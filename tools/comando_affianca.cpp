// orvanta-cli affianca FILE [--nome NOME] [--lingua CODICE] | --elenco | --rimuovi NOME: the
// second texts set beside the poem; and orvanta-cli varianti NOME [LIBRO [CANTO]]
// [--ignora-grafia]: where an Italian edition kept so reads otherwise than the poem.
#include "argomenti.h"
#include "comandi.h"
#include "core/fronte/allineamento.h"
#include "core/fronte/archivio_fronte.h"
#include "core/fronte/importa_fronte.h"
#include "core/fronte/varianti.h"
#include "core/sistema/motivi_errore.h"
#include "core/testo/cantiche.h"
#include "core/testo/citazioni.h"
#include "core/testo/latin1.h"
#include "core/testo/righe_opera.h"

#include <array>
#include <iostream>

namespace orvanta::cli {

namespace {

// A second text's language when none is given: "und", undetermined.
constexpr std::string_view LinguaIgnota = "und";

// Prints the three forms of the command on standard error and returns 2, the status that
// ComandoAffianca passes on unchanged for any wrong arrangement of arguments.
int UsoAffianca()
{
    std::cerr << "uso: orvanta-cli affianca FILE [--nome NOME] [--lingua CODICE]   mette il testo "
                 "del FILE (una traduzione, un'altra edizione) a fronte del poema\n"
                 "     orvanta-cli affianca --elenco   i testi a fronte salvati\n"
                 "     orvanta-cli affianca --rimuovi NOME   rimuove il testo a fronte NOME\n";
    return 2;
}

// How many cantos of the text stand line beside line with the poem in use; -1 without it.
int CantiRigaPerRiga(const core::TestoAFronte& testo)
{
    // Without the poem's text there is nothing to align against, so -1 tells Importa to print no
    // alignment summary at all.
    auto file = TestoDelPoema();
    if (!file)
        return -1;
    int canti = 0;
    core::ScorriCanti scorri(*file);
    while (scorri.Prossimo()) {
        // Canto() is the 1-based global index over the whole poem, so it is lowered by one to
        // index testo.canti; the text must hold an entry for every canto the scan yields.
        const auto& canto = testo.canti[static_cast<std::size_t>(scorri.Canto() - 1)];
        // The comparison is a bool, so each canto adds 1 when AllineaCanto chooses RigaPerRiga for
        // it and 0 otherwise.
        canti +=
            core::AllineaCanto(static_cast<int>(scorri.Versi().size()), canto.righe, canto.strofe)
                .modo == core::ModoAllineamento::RigaPerRiga;
    }
    return canti;
}

int Importa(const std::string& file, const Argomenti& a)
{
    // Without --nome the name is derived from the file by NomeAFronteDalFile; without --lingua the
    // language is "und".
    const std::string nome =
        a.Ha("--nome") ? a.opzioni.at("--nome") : core::NomeAFronteDalFile(file);
    const std::string lingua =
        a.Ha("--lingua") ? a.opzioni.at("--lingua") : std::string(LinguaIgnota);
    // ImportaAFronte may throw ErroreImportazione, which ComandoAffianca catches. The left-out
    // parts it reports go to standard error, each prefixed by the file, before the summary.
    const auto importato = core::ImportaAFronte(file, nome, lingua);
    for (const auto& scarto : importato.scarti)
        std::cerr << file << ": " << scarto.descrizione << "\n";
    std::size_t righe = 0;
    for (const auto& canto : importato.testo.canti)
        righe += canto.righe.size();
    std::cout << "Testo a fronte \"" << nome << "\" (lingua " << lingua << ") salvato in "
              << importato.destinazione << ": 100 canti, " << righe
              << (importato.prosa ? " paragrafi di prosa" : " righe");
    // Three cases: every canto aligned line by line prints "tutti"; 0 to 99 prints the count and
    // how the rest were aligned (for example 97 gives "; 97 canti riga per riga, gli altri
    // allineati per terzine"); -1, with no poem text, adds nothing before the final period.
    if (const int pari = CantiRigaPerRiga(importato.testo); pari == core::NumeroCanti)
        std::cout << "; tutti i canti riga per riga";
    else if (pari >= 0)
        std::cout << "; " << pari << " canti riga per riga, gli altri allineati "
                  << (importato.prosa ? "in proporzione" : "per terzine");
    std::cout << ".\n";
    return 0;
}

} // namespace

int ComandoAffianca(int argc, char** argv)
{
    // --elenco is a bare flag, while --nome, --lingua and --rimuovi each take a value.
    const auto a = LeggiArgomenti(argc, argv, {"--elenco"}, {"--nome", "--lingua", "--rimuovi"});
    if (!a)
        return UsoAffianca();
    const bool elenco = a->Ha("--elenco"), rimuovi = a->Ha("--rimuovi");
    // Importing is chosen only when neither --elenco nor --rimuovi is present and there is exactly
    // one word, the file.
    const bool importa = !elenco && !rimuovi && a->parole.size() == 1;
    // Exactly one mode must hold, and the listing and removal modes take no words and no --nome or
    // --lingua. For example, "affianca FILE --elenco" sets only elenco, but the word FILE is left
    // over, so usage is printed; a bare "affianca" has no mode and is refused as well.
    if (elenco + rimuovi + importa != 1 ||
        (!importa && (!a->parole.empty() || a->Ha("--nome") || a->Ha("--lingua"))))
        return UsoAffianca();
    try {
        if (elenco) {
            const auto voci = core::ElencoTestiAFronte();
            for (const auto& voce : voci)
                std::cout << voce.nome << '\t' << voce.lingua << '\n';
            if (voci.empty())
                std::cerr << "Nessun testo a fronte: se ne aggiunge uno con orvanta-cli affianca "
                             "FILE.\n";
            // An empty store exits with 1, so a script can tell that nothing is listed.
            return voci.empty() ? 1 : 0;
        }
        if (rimuovi) {
            const std::string& nome = a->opzioni.at("--rimuovi");
            // A false result means that no saved text has this name; nothing is removed.
            if (!core::RimuoviTestoAFronte(nome)) {
                std::cerr << "orvanta-cli: nessun testo a fronte si chiama \"" << nome << "\".\n";
                return 1;
            }
            std::cout << "Testo a fronte \"" << nome << "\" rimosso.\n";
            return 0;
        }
        return Importa(a->parole[0], *a);
    } catch (const core::ErroreImportazione& e) {
        // Errors during import are prefixed with the file and say that nothing was saved; errors
        // in the other modes are prefixed with the program's name.
        std::cerr << (importa ? a->parole[0] : std::string("orvanta-cli")) << ": " << e.what()
                  << (importa ? "; il testo a fronte non è stato salvato.\n" : ".\n");
    } catch (const std::exception& e) {
        std::cerr << "orvanta-cli: " << core::SpiegaErrore(e)
                  << (importa ? "; il testo a fronte non è stato salvato.\n" : ".\n");
    }
    // Both catch branches fall through to here, so every error exits with 1.
    return 1;
}

int ComandoVarianti(int argc, char** argv)
{
    // The only flag is --ignora-grafia; the words are NOME followed by at most a LIBRO and a
    // CANTO.
    const auto a = LeggiArgomenti(argc, argv, {"--ignora-grafia"});
    if (!a || a->parole.empty() || a->parole.size() > 3) {
        std::cerr << "uso: orvanta-cli varianti NOME [LIBRO [CANTO]] [--ignora-grafia]   i versi "
                     "che l'edizione NOME legge altrimenti (--ignora-grafia: non contano "
                     "maiuscole, punteggiatura e spazi dopo l'apostrofo)\n";
        return 2;
    }
    int esito = 0;
    // LeggiAmbito reads the scope from the words after NOME. It gives global canto bounds primo
    // and ultimo, and verso, where 0 means every verse. When it gives nothing, esito holds the
    // status to return.
    const auto ambito = LeggiAmbito({a->parole.begin() + 1, a->parole.end()}, esito);
    if (!ambito)
        return esito;
    const auto testo = LeggiAFronte(a->parole[0]);
    if (!testo)
        return 1;
    // Only an undetermined language, "it" or an "it-" subtag is compared. For example "it-CH"
    // passes and "en" is refused; "und" passes because it is the default of an import without
    // --lingua.
    if (testo->lingua != LinguaIgnota && testo->lingua != "it" &&
        !testo->lingua.starts_with("it-")) {
        std::cerr << "orvanta-cli: \"" << testo->nome << "\" è in lingua " << testo->lingua
                  << ": le varianti si cercano fra edizioni italiane del poema\n";
        return 1;
    }
    auto file = TestoDelPoema();
    if (!file)
        return 1;
    const core::OpzioniVarianti opzioni{a->Ha("--ignora-grafia")};
    std::array<int, 3> perLibro{};
    int altrimenti = 0; // cantos not line beside line, whose verses are not compared
    std::string uscita;
    std::vector<std::string> versi;
    core::ScorriCanti canti(*file);
    while (canti.Prossimo()) {
        const int g = canti.Canto();
        if (g < ambito->primo || g > ambito->ultimo)
            continue;
        versi.clear();
        // The poem's lines are ISO 8859-1; they are turned into UTF-8 before ConfrontaCanto
        // compares them with the second text.
        for (const std::string& verso : canti.Versi())
            versi.push_back(core::DaLatin1(verso));
        const auto varianti =
            core::ConfrontaCanto(versi, testo->canti[static_cast<std::size_t>(g - 1)], opzioni);
        const core::Riferimento r = core::RiferimentoCanto(g);
        std::string canto = std::string(core::Cantiche[static_cast<std::size_t>(r.libro)].nome) +
                            " " + std::to_string(r.canto);
        // A canto whose lines are not aligned line by line is counted in altrimenti and named, but
        // not compared verse by verse.
        if (!varianti.rigaPerRiga) {
            ++altrimenti;
            uscita += canto + ": righe in numero diverso dai versi, non confrontato\n";
            continue;
        }
        int contati = 0;
        for (const auto& v : varianti.versi) {
            // v.verso is 0-based while the requested verso is 1-based, hence the +1 on both the
            // filter and the printed reference.
            if (ambito->verso != 0 && v.verso + 1 != ambito->verso)
                continue;
            ++contati;
            uscita += core::RiferimentoBreve(g, v.verso + 1) + '\t';
            // The differing stretches are joined by "; ", each as "poem" -> "other"; two stretches
            // print "a" -> "b"; "c" -> "d".
            for (std::size_t t = 0; t < v.tratti.size(); ++t)
                uscita += (t > 0 ? "; " : "") + ("\"" + v.tratti[t].poema + "\" -> \"") +
                          v.tratti[t].altra + "\"";
            uscita += '\n';
        }
        if (contati > 0)
            uscita += canto + ": " + Conteggio(contati, "verso", "versi") + " con varianti\n";
        perLibro[static_cast<std::size_t>(r.libro)] += contati;
        Scrivi(uscita);
    }
    int totale = 0;
    for (std::size_t l = 0; l < perLibro.size(); ++l) {
        const auto& cantica = core::Cantiche[l];
        // A book spans the global cantos primoIndice through primoIndice+canti-1 and gets a total
        // only if that span overlaps the scope. A scope of only Purgatorio therefore prints no
        // Inferno or Paradiso line.
        if (cantica.primoIndice + cantica.canti - 1 < ambito->primo ||
            cantica.primoIndice > ambito->ultimo)
            continue;
        uscita += std::string(cantica.nome) + ": " + Conteggio(perLibro[l], "verso", "versi") +
                  " con varianti\n";
        totale += perLibro[l];
    }
    uscita += "Totale: " + Conteggio(totale, "verso", "versi") + " con varianti";
    if (altrimenti > 0)
        uscita += "; " + Conteggio(altrimenti, "canto non confrontato", "canti non confrontati") +
                  " (le varianti verso per verso si danno solo dove le righe "
                  "stanno riga per riga accanto ai versi)";
    uscita += '\n';
    Scrivi(uscita, true);
    // The exit status is 0 only when at least one verse with variants was found in the scope.
    return totale > 0 ? 0 : 1;
}

} // namespace orvanta::cli
