// The poem's bytes walked without decoding: the whole-work list line by line and in runs
// of whole lines, canto by canto, and the search over bytes, each against the readers
// and search functions the views use.
#include "core/studio/ricerca_opera.h"
#include "core/studio/ricerca_testo.h"
#include "core/testo/latin1.h"
#include "core/testo/lettore_righe.h"
#include "core/testo/righe_opera.h"
#include "core/testo/testo_poema.h"
#include "support/ambiente_temporaneo.h"
#include "support/nomi_casi.h"

#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace orvanta::core;
namespace fs = std::filesystem;

fs::path Testo(const std::string& nome)
{
    return nome == "sostitutivo" ? orvanta::test::TestoSostitutivo()
                                 : orvanta::test::TestoRiferimento();
}

// Lines of every length with line ends of every kind chosen at random, across several of
// the reader's chunks (a CR LF straddling two of them, a line longer than a chunk, runs
// of one kind of line end long enough that the other kind lies chunks away): from a file
// and from memory, the lines are those a plain split of the whole text gives.
TEST(LettoreRighe, RigheConOgniFineRigaAttraversoIBlocchi)
{
    const auto spezza = [](const std::string& t) {
        std::vector<std::string> righe;
        std::string riga;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i] != '\r' && t[i] != '\n') {
                riga += t[i];
                continue;
            }
            if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n')
                ++i;
            righe.push_back(std::exchange(riga, {}));
        }
        if (!riga.empty())
            righe.push_back(riga);
        return righe;
    };
    std::mt19937 caso(11);
    std::string testo;
    const std::array<const char*, 3> fini{"\r\n", "\r", "\n"};
    for (int tratto = 0; testo.size() < 400000; ++tratto) {
        // Stretches with one kind of line end, then stretches of all kinds mixed.
        const int tipo = static_cast<int>(caso() % 4);
        for (int k = 0; k < 2000; ++k) {
            testo += std::string(caso() % 90, static_cast<char>('a' + k % 26));
            testo += fini[static_cast<std::size_t>(tipo == 3 ? caso() % 3
                                                             : static_cast<unsigned>(tipo))];
        }
        if (tratto == 1)
            testo += std::string(70000, 'L') + "\r\n";
    }
    testo += "ultima";
    const auto attese = spezza(testo);
    orvanta::test::AmbienteTemporaneo ambiente;
    const fs::path percorso = ambiente.Radice() / "testo.plq";
    orvanta::test::ScriviFile(percorso, testo);
    for (const bool daFile : {false, true}) {
        LettoreRighe file =
            daFile ? LettoreRighe(percorso.string()) : LettoreRighe(std::string_view(testo));
        std::vector<std::string> lette;
        for (std::string riga; file.Riga(riga);)
            lette.push_back(riga);
        ASSERT_EQ(lette.size(), attese.size()) << daFile;
        EXPECT_TRUE(lette == attese) << daFile;
        // The rest in memory at once, from the start or after some lines: the same lines.
        for (const std::size_t gia : {std::size_t{0}, std::size_t{3}, attese.size() / 2}) {
            LettoreRighe di =
                daFile ? LettoreRighe(percorso.string()) : LettoreRighe(std::string_view(testo));
            std::string riga;
            for (std::size_t k = 0; k < gia; ++k)
                ASSERT_TRUE(di.Riga(riga));
            std::shared_ptr<char[]> proprio;
            const std::string_view resto = di.Resto(proprio);
            if (gia == 0) {
                EXPECT_EQ(resto, testo) << daFile;
            }
            std::vector<std::string> dopo;
            for (LettoreRighe r(resto); r.Riga(riga);)
                dopo.push_back(riga);
            EXPECT_TRUE(std::equal(dopo.begin(), dopo.end(),
                                   attese.begin() + static_cast<std::ptrdiff_t>(gia), attese.end()))
                << daFile << " " << gia;
            EXPECT_FALSE(di.Riga(riga)) << "nothing is left to the reader";
        }
    }
}

// Runs of whole lines: put together they are the text, and none ends inside a CR LF,
// even where a CR LF straddles the reader's 64 KiB chunks; a line longer than a chunk
// comes whole.
TEST(LettoreRighe, BlocchiDiRigheIntere)
{
    std::string testo;
    while (testo.size() < 65535 - 3)
        testo += "ab\r\n";
    testo.resize(65535, 'x'); // the CR of the next CR LF is the chunk's last byte
    testo += "\r\n" + std::string(70000, 'y') + "\r" + "z\n\nfine";
    for (const bool daFile : {false, true}) {
        orvanta::test::AmbienteTemporaneo ambiente;
        const fs::path percorso = ambiente.Radice() / "testo.plq";
        orvanta::test::ScriviFile(percorso, testo);
        LettoreRighe file =
            daFile ? LettoreRighe(percorso.string()) : LettoreRighe(std::string_view(testo));
        std::string insieme;
        for (std::string_view b = file.Blocco(); !b.empty(); b = file.Blocco()) {
            ASSERT_TRUE(b.back() == '\n' || b.back() == '\r' ||
                        insieme.size() + b.size() == testo.size())
                << daFile;
            if (!insieme.empty() && insieme.back() == '\r') {
                EXPECT_NE(b.front(), '\n') << "a CR LF cut in two, at byte " << insieme.size();
            }
            insieme += b;
        }
        EXPECT_EQ(insieme, testo) << daFile;
        EXPECT_TRUE(file.Blocco().empty());
    }
    LettoreRighe nessuno(std::string("/nessuna/cartella/testo.plq"));
    EXPECT_FALSE(nessuno.Aperto());
    EXPECT_TRUE(nessuno.Blocco().empty());
}

class SulTesto : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        percorso_ = Testo(GetParam());
        if (percorso_.empty())
            GTEST_SKIP() << "the reference poem text (../shared/data/reference) is absent";
        lista_ = ListaOpera(percorso_.string()).value();
    }
    fs::path percorso_;
    std::vector<VoceOpera> lista_;
};

// Line by line, the items of the whole-work list with their tags and verse numbers.
TEST_P(SulTesto, LeRigheComeLaListaDellOpera)
{
    LettoreRighe file(percorso_.string());
    ScorriRighe righe(file);
    RigaOpera r{};
    std::size_t i = 0;
    while (righe.Prossima(r)) {
        ASSERT_LT(i, lista_.size());
        EXPECT_EQ(r.indice, static_cast<int>(i));
        EXPECT_EQ(r.canto, lista_[i].canto) << i;
        EXPECT_EQ(DaLatin1(righe.Testo()), lista_[i].testo) << i;
        EXPECT_EQ(r.verso, lista_[i].testo.empty() ? 0 : NumeroVersoOpera(lista_, i)) << i;
        ++i;
    }
    EXPECT_EQ(i, lista_.size());
}

// Canto by canto, the verses LeggiCanto reads.
TEST_P(SulTesto, ICantiComeLiLeggeIlLettore)
{
    LettoreRighe file(percorso_.string());
    ScorriCanti canti(file);
    int atteso = 1;
    while (canti.Prossimo()) {
        ASSERT_EQ(canti.Canto(), atteso);
        const auto versi = LeggiCanto(percorso_.string(), atteso).value();
        ASSERT_EQ(canti.Versi().size(), versi.size()) << atteso;
        for (std::size_t v = 0; v < versi.size(); ++v)
            ASSERT_EQ(DaLatin1(canti.Versi()[v]), versi[v]) << atteso << " " << v;
        ++atteso;
    }
    EXPECT_EQ(atteso, 101);
    for (const int g : {1, 35, 100}) {
        LettoreRighe di(percorso_.string());
        const auto versi = VersiDelCanto(di, g);
        EXPECT_EQ(versi.size(), LeggiCanto(percorso_.string(), g)->size()) << g;
    }
    LettoreRighe oltre(percorso_.string());
    EXPECT_TRUE(VersiDelCanto(oltre, 101).empty());
}

// The search over bytes finds what the search view finds, hit for hit, with each option.
TEST_P(SulTesto, LaRicercaSuiByteComeQuellaDellaVista)
{
    const std::vector<std::pair<const char*, OpzioniRicerca>> casi{{"amor", {}},
                                                                   {"AMOR", {false, true}},
                                                                   {"perche", {true, false}},
                                                                   {"ch\xC3\xA9", {}},
                                                                   {"e", {false, true}},
                                                                   {"\xC2\xAB", {}},
                                                                   {"citta", {true, true}},
                                                                   {"l'", {false, true}}};
    std::size_t conColpi = 0;
    for (const auto& [parola, opzioni] : casi) {
        std::vector<std::tuple<int, int, int>> attesi;
        StatoApplicazione s;
        for (auto i = CercaPrimoOpera(s, lista_, parola, opzioni); i;
             i = CercaSuccessivoOpera(s, lista_))
            attesi.emplace_back(*i, s.UltimaPosizione, *i - s.RigaInizioCanto);
        LettoreRighe file(percorso_.string());
        std::vector<std::tuple<int, int, int>> trovati;
        CercaOccorrenze(file, parola, opzioni, [&](const Occorrenza& o) {
            trovati.emplace_back(o.riga.indice, static_cast<int>(o.posizione) + 1, o.riga.verso);
        });
        conColpi += !attesi.empty();
        EXPECT_EQ(trovati, attesi) << parola << " " << opzioni.senzaAccenti << opzioni.parolaIntera;
    }
    EXPECT_GE(conColpi, casi.size() - 2); // the stand-in's made-up words may lack one or two
}

INSTANTIATE_TEST_SUITE_P(Testi, SulTesto, testing::Values("sostitutivo", "riferimento"),
                         orvanta::test::NomeDelTesto());

// Line ends of every kind, a first line that is a verse, a text that ends with a line
// end, and a searched text that holds a line end.
TEST(RigheOpera, FineRigaDiOgniTipo)
{
    const std::string testo =
        "prima amor\r\rcanto uno amor\namor due\r\n\r\namor\ramor\namor tre\r\r\namor";
    orvanta::test::AmbienteTemporaneo ambiente;
    const fs::path percorso = ambiente.Radice() / "testo.plq";
    orvanta::test::ScriviFile(percorso, testo);
    const auto lista = ListaOpera(percorso.string()).value();
    ASSERT_EQ(lista.size(), 9u);
    StatoApplicazione s;
    std::vector<std::pair<int, int>> attesi;
    for (auto i = CercaPrimoOpera(s, lista, "amor"); i; i = CercaSuccessivoOpera(s, lista))
        attesi.emplace_back(*i, s.UltimaPosizione);
    LettoreRighe file{std::string_view(testo)};
    std::vector<std::pair<int, int>> trovati;
    CercaOccorrenze(file, "amor", {}, [&](const Occorrenza& o) {
        trovati.emplace_back(o.riga.indice, static_cast<int>(o.posizione) + 1);
        EXPECT_EQ(o.riga.canto, lista[static_cast<std::size_t>(o.riga.indice)].canto);
    });
    EXPECT_EQ(trovati, attesi);
    EXPECT_EQ(attesi.size(), 6u); // the first line's hit is not an item of the list
    for (const char* aCapo : {"amor\nl", "amor\rl", "\n"}) {
        LettoreRighe ancora{std::string_view(testo)};
        EXPECT_EQ(CercaOccorrenze(ancora, aCapo, {}, [](const Occorrenza&) {}), 0) << aCapo;
    }
}

// The stand-in poem with its line ends made all LF, all CR, or each one chosen at random
// among CR LF, CR and LF: the search over bytes still finds what the search view finds in
// the list of the same file.
TEST(RigheOpera, LaRicercaConOgniFineRigaComeLaVista)
{
    const std::string originale = orvanta::test::LeggiFile(orvanta::test::TestoSostitutivo());
    std::vector<std::string> righe;
    for (LettoreRighe file{std::string_view(originale)};;) {
        std::string riga;
        if (!file.Riga(riga))
            break;
        righe.push_back(riga);
    }
    std::mt19937 caso(7);
    const std::vector<std::pair<const char*, std::function<std::string()>>> fini{
        {"LF", [] { return std::string("\n"); }},
        {"CR", [] { return std::string("\r"); }},
        {"misto", [&] {
             return std::string(std::array<const char*, 3>{"\r\n", "\r", "\n"}[caso() % 3]);
         }}};
    for (const auto& [nome, fine] : fini) {
        std::string testo;
        for (const auto& r : righe)
            testo += r + fine();
        orvanta::test::AmbienteTemporaneo ambiente;
        const fs::path percorso = ambiente.Radice() / "testo.plq";
        orvanta::test::ScriviFile(percorso, testo);
        const auto lista = ListaOpera(percorso.string()).value();
        for (const OpzioniRicerca opzioni : {OpzioniRicerca{}, OpzioniRicerca{true, false}})
            for (const char* parola : {"amor", "e", "che"}) {
                std::vector<std::tuple<int, int, int>> attesi;
                StatoApplicazione s;
                for (auto i = CercaPrimoOpera(s, lista, parola, opzioni); i;
                     i = CercaSuccessivoOpera(s, lista))
                    attesi.emplace_back(*i, s.UltimaPosizione,
                                        lista[static_cast<std::size_t>(*i)].canto);
                LettoreRighe file(percorso.string());
                std::vector<std::tuple<int, int, int>> trovati;
                CercaOccorrenze(file, parola, opzioni, [&](const Occorrenza& o) {
                    trovati.emplace_back(o.riga.indice, static_cast<int>(o.posizione) + 1,
                                         o.riga.canto);
                });
                EXPECT_FALSE(attesi.empty()) << nome << " " << parola;
                EXPECT_EQ(trovati, attesi) << nome << " " << parola << " " << opzioni.senzaAccenti;
            }
    }
}

} // namespace
