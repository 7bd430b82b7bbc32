// The companion's study commands run as a user runs them: cerca with its options,
// concordanza, frequenze, rime and verso, their output and their exit statuses.
#include "core/studio/ricerca_testo.h"
#include "core/studio/rime.h"
#include "core/testo/cantiche.h"
#include "core/testo/citazioni.h"
#include "core/testo/latin1.h"
#include "core/testo/testo_poema.h"
#include "support/ambiente_temporaneo.h"
#include "support/comando_cli.h"
#include "support/nomi_casi.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace orvanta::test;
using orvanta::core::Cantiche;

TEST(ComandiStudio, UsoSbagliato)
{
    AmbienteTemporaneo ambiente;
    EXPECT_EQ(
        UsiNonRifiutati(
            ambiente,
            {CasoUso{"concordanza", "uso: orvanta-cli concordanza"},
             CasoUso{"concordanza a b", "uso: orvanta-cli concordanza"},
             CasoUso{"concordanza --tutte a",
                     "orvanta-cli: opzione sconosciuta: --tutte\nuso: orvanta-cli concordanza"},
             CasoUso{"concordanza ''", "uso: orvanta-cli concordanza"},
             CasoUso{"frequenze parola", "uso: orvanta-cli frequenze"},
             CasoUso{"frequenze --primi",
                     "orvanta-cli: manca il valore di --primi\nuso: orvanta-cli frequenze"},
             CasoUso{"frequenze --primi 0", "uso: orvanta-cli frequenze"},
             CasoUso{"frequenze --primi -3", "uso: orvanta-cli frequenze"},
             CasoUso{"frequenze --primi 3x", "uso: orvanta-cli frequenze"},
             CasoUso{"rime", "uso: orvanta-cli rime"},
             CasoUso{"rime ura ira", "uso: orvanta-cli rime"},
             CasoUso{"rime --verso",
                     "orvanta-cli: manca il valore di --verso\nuso: orvanta-cli rime"},
             CasoUso{"rime --verso 'Inf 1 1' ura", "uso: orvanta-cli rime"},
             CasoUso{"rime 'u ra'", "orvanta-cli: la desinenza"},
             CasoUso{"rime -", "orvanta-cli: la desinenza"},
             CasoUso{"verso", "uso: orvanta-cli verso"},
             CasoUso{"verso 'Inf 1 1' 'Inf 1 2'", "uso: orvanta-cli verso"},
             CasoUso{"verso --tre 'Inf 1 1'",
                     "orvanta-cli: opzione sconosciuta: --tre\nuso: orvanta-cli verso"}}),
        std::vector<std::string>{});
}

// The two texts every command runs on: the built-in one, and the real one installed as
// the user's text.
class SuOgniTesto : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        testo_ = TestoPerComandi(ambiente_, GetParam());
        if (testo_.empty())
            GTEST_SKIP() << "the reference poem text (../shared/data/reference) is absent";
        lista_ = orvanta::core::ListaOpera(testo_.string()).value();
    }

    std::vector<std::string> Canto(int g) const
    {
        return orvanta::core::LeggiCanto(testo_.string(), g).value();
    }

    AmbienteTemporaneo ambiente_;
    fs::path testo_;
    std::vector<orvanta::core::VoceOpera> lista_;
};

// cerca with its options gives the hits of the search view's functions with the same
// options, in the same order, the options in any place.
TEST_P(SuOgniTesto, CercaConLeOpzioni)
{
    struct Caso {
        const char* argomenti;
        const char* parola;
        orvanta::core::OpzioniRicerca opzioni;
    };
    for (const auto& [argomenti, parola, opzioni] :
         {Caso{"cerca --senza-accenti perche", "perche", {true, false}},
          Caso{"cerca --parola amor", "amor", {false, true}},
          Caso{"cerca citta --parola --senza-accenti", "citta", {true, true}},
          Caso{"cerca -- --parola", "--parola", {}}}) {
        std::string attesa;
        const auto colpi = orvanta::core::CercaTuttiOpera(lista_, parola, opzioni);
        for (const int i : colpi) {
            const auto riga = static_cast<std::size_t>(i);
            attesa += orvanta::core::RiferimentoBreve(
                          lista_[riga].canto, orvanta::core::NumeroVersoOpera(lista_, riga)) +
                      ": " + lista_[riga].testo + "\n";
        }
        if (colpi.empty())
            attesa = orvanta::core::Maiuscole(parola) + " non trovato!\n";
        attesa +=
            std::to_string(colpi.size()) + (colpi.size() == 1 ? " risultato\n" : " risultati\n");
        const EsitoComando e = EseguiCli(ambiente_, argomenti);
        EXPECT_EQ(e.uscita, attesa) << argomenti;
        EXPECT_EQ(e.stato, colpi.empty() ? 1 : 0) << argomenti;
    }
}

// The concordance: one line per hit of cerca, the word at one column on every line (a line
// whose verse holds it twice has it at that column too), no line over 100 columns, then
// the counts per book of those same hits.
TEST_P(SuOgniTesto, ConcordanzaAllineataEContata)
{
    const std::string parola =
        orvanta::core::Maiuscole(lista_[10].testo.substr(0, lista_[10].testo.find(' ')));
    const EsitoComando cerca = EseguiCli(ambiente_, "cerca --parola " + ParolaShell(parola));
    const EsitoComando e = EseguiCli(ambiente_, "concordanza --parola " + ParolaShell(parola));
    ASSERT_EQ(e.stato, 0) << e.errori;
    const auto colpi = Righe(cerca.uscita);
    const auto righe = Righe(e.uscita);
    const std::size_t n = colpi.size() - 1;
    ASSERT_EQ(righe.size(), n + 5);
    std::array<int, 3> perLibro{};
    std::set<std::size_t> colonne; // where the word stands on every line so far
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& riga = righe[i];
        // The reference, written as cerca writes it for the same hit, then the word (in any
        // case) at its column; columns count characters.
        const std::string riferimento = colpi[i].substr(0, colpi[i].find(':'));
        const orvanta::core::LetturaCitazione letto = orvanta::core::LeggiCitazione(riferimento);
        ASSERT_EQ(letto.esito, orvanta::core::EsitoCitazione::Valida) << colpi[i];
        ++perLibro[static_cast<std::size_t>(letto.citazione.libro)];
        EXPECT_TRUE(riga.starts_with(riferimento + " ")) << riga;
        const std::string maiuscola = orvanta::core::Maiuscole(riga);
        std::set<std::size_t> qui;
        for (std::size_t at = maiuscola.find(parola, 14); at != std::string::npos;
             at = maiuscola.find(parola, at + 1))
            qui.insert(static_cast<std::size_t>(
                std::count_if(riga.begin(), riga.begin() + static_cast<long>(at),
                              [](char c) { return (c & 0xC0) != 0x80; })));
        if (i == 0)
            colonne = qui;
        std::erase_if(colonne, [&](std::size_t c) { return !qui.contains(c); });
        ASSERT_FALSE(colonne.empty()) << riga;
        std::size_t tutte = 0;
        for (const char c : riga)
            tutte += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        EXPECT_LE(tutte, 100u) << riga;
    }
    EXPECT_EQ(righe[n], "");
    for (std::size_t l = 0; l < 3; ++l)
        EXPECT_EQ(righe[n + 1 + l],
                  std::string(Cantiche[l].nome) + ": " + std::to_string(perLibro[l]));
    EXPECT_EQ(righe[n + 4], "In tutto: " + std::to_string(n));

    const EsitoComando nulla = EseguiCli(ambiente_, "concordanza zqxw");
    EXPECT_EQ(nulla.stato, 1);
    EXPECT_EQ(nulla.uscita,
              "ZQXW non trovato!\n\nInferno: 0\nPurgatorio: 0\nParadiso: 0\nIn tutto: 0\n");
}

// The frequency table: a heading, the forms by frequency with the three books adding up
// to the total, and the number of forms and words; --primi keeps the first rows.
TEST_P(SuOgniTesto, FrequenzeEPrimi)
{
    const EsitoComando tutte = EseguiCli(ambiente_, "frequenze");
    const EsitoComando prime = EseguiCli(ambiente_, "frequenze --primi 5");
    ASSERT_EQ(tutte.stato, 0);
    ASSERT_EQ(prime.stato, 0);
    const auto righe = Righe(tutte.uscita), poche = Righe(prime.uscita);
    ASSERT_EQ(poche.size(), 7u);
    EXPECT_EQ(poche.back(), righe.back());
    const std::size_t forme = righe.size() - 2;
    EXPECT_TRUE(righe.back().starts_with(std::to_string(forme) + " forme, ")) << righe.back();
    EXPECT_TRUE(righe.front().starts_with("forma")) << righe.front();
    long parole = 0, prima = 0;
    for (std::size_t i = 1; i <= forme; ++i) {
        std::istringstream campi(righe[i]);
        std::string forma;
        long totale = 0, a = 0, b = 0, c = 0;
        campi >> forma >> totale >> a >> b >> c;
        ASSERT_EQ(totale, a + b + c) << righe[i];
        if (i > 1) {
            ASSERT_LE(totale, prima) << righe[i];
        }
        prima = totale;
        parole += totale;
        // The first rows are the same, however many are asked for, only the form column's
        // width set by the rows shown.
        if (i <= 5) {
            std::istringstream stesse(poche[i]);
            std::string f;
            long t = 0;
            stesse >> f >> t;
            EXPECT_EQ(f + " " + std::to_string(t), forma + " " + std::to_string(totale));
        }
    }
    EXPECT_EQ(righe.back(),
              std::to_string(forme) + " forme, " + std::to_string(parole) + " parole");
}

std::string Crediti()
{
    const std::time_t adesso = std::time(nullptr);
    std::tm locale{};
    localtime_r(&adesso, &locale);
    return "Ostrana Orvanta - Vorlano Belmurri - \xC2\xA9 " +
           std::to_string(locale.tm_year + 1900) + "\n";
}

// verso: the verse, its tercet or its canto, with the copy command's reference line;
// 1 for a verse the text lacks, 2 for a citation that does not read.
TEST_P(SuOgniTesto, VersoComeLoCopiaIlLettore)
{
    const auto inf5 = Canto(5);
    const auto inf1 = Canto(1);
    struct Caso {
        std::string argomenti, attesa;
    };
    const std::vector<Caso> casi{
        {"verso 'Inf. V 100'",
         inf5[99] + "\n\n\nOstrana Orvanta - Inferno, Canto V, Verso 100\n\n" + Crediti()},
        {"verso --terzina 'Inferno 5, 101'",
         inf5[99] + "\n" + inf5[100] + "\n" + inf5[101] +
             "\n\n\nOstrana Orvanta - Inferno, Canto V, Versi 100 - 102\n\n" + Crediti()},
        {"verso 'If I 136' --terzina",
         inf1[135] + "\n\n\nOstrana Orvanta - Inferno, Canto I, Verso 136\n\n" + Crediti()},
    };
    for (const auto& [argomenti, attesa] : casi) {
        const EsitoComando e = EseguiCli(ambiente_, argomenti);
        EXPECT_EQ(e.stato, 0) << argomenti << e.errori;
        EXPECT_EQ(e.uscita, attesa) << argomenti;
    }
    // The whole canto, as the copy command in canto mode.
    const EsitoComando canto = EseguiCli(ambiente_, "verso 'Pd 33'");
    const auto par33 = Canto(100);
    EXPECT_TRUE(canto.uscita.starts_with(par33[0] + "\n" + par33[1] + "\n")) << canto.uscita;
    EXPECT_TRUE(canto.uscita.ends_with(
        par33.back() + "\n\n\nOstrana Orvanta - Paradiso, Canto XXXIII\n\n" + Crediti()));

    struct CasoErrore {
        const char* argomenti;
        int stato;
        const char* errore;
    };
    for (const auto& [argomenti, stato, errore] :
         {CasoErrore{"verso 'Inferno 35, 1'", 1,
                     "orvanta-cli: L'Inferno ha 34 canti: il canto 35 non esiste\n"},
          CasoErrore{
              "verso 'Inf. V 200'", 1,
              "orvanta-cli: Il canto V dell'Inferno ha 142 versi: il verso 200 non esiste\n"},
          CasoErrore{"verso 'Inx 5'", 2, "orvanta-cli: Cantica sconosciuta: \xC2\xABInx\xC2\xBB"},
          CasoErrore{"verso 'Inf. IIII 3'", 2, "orvanta-cli: Numero del canto non valido"},
          CasoErrore{"rime --verso 'Inf. V 200'", 1,
                     "orvanta-cli: Il canto V dell'Inferno ha 142 versi"},
          CasoErrore{"rime --verso 'Inf. V'", 2, "orvanta-cli: manca il verso"},
          CasoErrore{"rime --verso 'Purgatorio'", 2, "orvanta-cli: Manca il numero del canto"}}) {
        const EsitoComando e = EseguiCli(ambiente_, argomenti);
        EXPECT_EQ(e.stato, stato) << argomenti;
        EXPECT_EQ(e.uscita, "") << argomenti;
        EXPECT_TRUE(e.errori.starts_with(errore)) << argomenti << ": " << e.errori;
    }
}

// rime --verso: the verse, its rhyme, and the other verses of its group.
TEST_P(SuOgniTesto, RimeDiUnVerso)
{
    const auto inf1 = Canto(1);
    const EsitoComando e = EseguiCli(ambiente_, "rime --verso 'Inf. I 5'");
    ASSERT_EQ(e.stato, 0) << e.errori;
    const auto righe = Righe(e.uscita);
    ASSERT_EQ(righe.size(), 4u) << e.uscita;
    EXPECT_EQ(righe[0], "Inf. 1 5: " + inf1[4]);
    EXPECT_TRUE(righe[1].starts_with("rima in -") && righe[1].ends_with(" con:")) << righe[1];
    EXPECT_EQ(righe[2], "Inf. 1 7: " + inf1[6]);
    EXPECT_EQ(righe[3], "Inf. 1 9: " + inf1[8]);
    // The first verse of a canto has one partner.
    const auto ultima = Righe(EseguiCli(ambiente_, "rime --verso 'Par 33 1'").uscita);
    ASSERT_EQ(ultima.size(), 3u);
    EXPECT_EQ(ultima[2], "Par. 33 3: " + Canto(100)[2]);
}

// rime DESINENZA: every group listed has the ending, each word is the final word of the
// verse it cites, and the count closes the list. The ending is taken from the rhyme that
// rime --verso gives a verse, whose group must then be in the list.
TEST_P(SuOgniTesto, RimeInUnaDesinenza)
{
    // The last two letters of the first rhyme of two letters or more among the first verses,
    // else the last letter of the first one (the stand-in's made-up verses rhyme by chance).
    int verso = 0;
    std::string desinenza;
    for (const std::size_t lettere : {2u, 1u})
        for (int v = 1; v <= 20 && desinenza.empty(); ++v) {
            const auto righe = Righe(
                EseguiCli(ambiente_, "rime --verso 'Inf. 1 " + std::to_string(v) + "'").uscita);
            ASSERT_GE(righe.size(), 2u);
            const std::string rima =
                righe[1].substr(9, righe[1].size() - 9 - 5); // "rima in -" ... " con:"
            if (rima.size() >= lettere &&
                std::all_of(rima.end() - static_cast<long>(lettere), rima.end(), [](char c) {
                    return std::isalpha(static_cast<unsigned char>(c)) != 0;
                })) {
                verso = v;
                desinenza = rima.substr(rima.size() - lettere);
            }
        }
    ASSERT_FALSE(desinenza.empty());
    std::map<int, std::vector<std::string>> canti;
    const EsitoComando e = EseguiCli(ambiente_, "rime -" + desinenza);
    ASSERT_EQ(e.stato, 0) << e.errori;
    const auto righe = Righe(e.uscita);
    ASSERT_EQ(righe.back(),
              std::to_string(righe.size() - 1) + (righe.size() == 2 ? " gruppo" : " gruppi"));
    bool trovato = false;
    for (std::size_t i = 0; i + 1 < righe.size(); ++i) {
        const std::string& riga = righe[i];
        const std::string rima = riga.substr(1, riga.find(':') - 1);
        // The label keeps the accents the ending was searched without.
        ASSERT_TRUE(orvanta::core::PiegaDesinenza(rima).value_or("").ends_with(desinenza)) << riga;
        // "-rima: parola (Inf. 1 2), parola (Inf. 1 4), ..."
        std::istringstream membri(riga.substr(riga.find(':') + 1));
        for (std::string membro; std::getline(membri, membro, ',');) {
            std::istringstream campi(membro);
            std::string parola, libro;
            int canto = 0, numero = 0;
            campi >> parola >> libro >> canto >> numero;
            const int l = libro == "(Inf." ? 0 : libro == "(Purg." ? 1 : 2;
            const int g = orvanta::core::IndiceGlobale(l, canto);
            if (!canti.contains(g))
                canti[g] = Canto(g);
            const auto& versi = canti[g];
            ASSERT_GE(numero, 1) << membro;
            EXPECT_NE(versi[static_cast<std::size_t>(numero - 1)].rfind(parola), std::string::npos)
                << membro;
            trovato = trovato || (l == 0 && canto == 1 && numero == verso);
        }
    }
    EXPECT_TRUE(trovato) << "Inf. 1 " << verso << " rhymes in -" << desinenza;
    const EsitoComando nulla = EseguiCli(ambiente_, "rime zzqx");
    EXPECT_EQ(nulla.stato, 1);
    EXPECT_EQ(nulla.uscita, "Nessuna rima in -zzqx\n0 gruppi\n");
}

INSTANTIATE_TEST_SUITE_P(Testi, SuOgniTesto, testing::Values("incorporato", "riferimento"),
                         orvanta::test::NomeDelTesto());

} // namespace
