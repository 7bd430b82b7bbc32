// The companion's metrica command run as a user runs it: the syllables of a verse, a canto,
// a book and the whole poem as the core scans them, the search by figure, type and pattern,
// the counts per book, one verse in detail, and the usage errors.
#include "core/metrica/metrica.h"
#include "core/testo/cantiche.h"
#include "core/testo/citazioni.h"
#include "core/testo/latin1.h"
#include "core/testo/lettore_righe.h"
#include "core/testo/righe_opera.h"
#include "core/testo/testo_poema.h"
#include "support/ambiente_temporaneo.h"
#include "support/comando_cli.h"
#include "support/nomi_casi.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace orvanta::test;
namespace core = orvanta::core;

TEST(ComandoMetrica, UsoSbagliato)
{
    AmbienteTemporaneo ambiente;
    EXPECT_EQ(UsiNonRifiutati(
                  ambiente, {CasoUso{"metrica", "uso: orvanta-cli metrica"},
                             CasoUso{"metrica 'Inf 1 1' 'Inf 1 2'", "uso: orvanta-cli metrica"},
                             CasoUso{"metrica --sillabe --statistiche", "uso: orvanta-cli metrica"},
                             CasoUso{"metrica --statistiche Inferno", "uso: orvanta-cli metrica"},
                             CasoUso{"metrica --cerca", "orvanta-cli: manca il valore di --cerca"},
                             CasoUso{"metrica --cerca dialefe Inferno", "uso: orvanta-cli metrica"},
                             CasoUso{"metrica --sillabe Inferno 1 2", "uso: orvanta-cli metrica"},
                             CasoUso{"metrica --cerca sonetto", "orvanta-cli: non so cercare"},
                             CasoUso{"metrica --cerca 4--8", "orvanta-cli: non so cercare"},
                             CasoUso{"metrica --sillabe Limbo", "orvanta-cli: "},
                             CasoUso{"metrica 'Inf. 1'", "orvanta-cli: manca il verso"}}),
              std::vector<std::string>{});
}

// Each case runs the metrica command with these arguments in the environment's store, paired with
// text its refusal must contain: two verses at once, --sillabe with --statistiche, a book after
// --statistiche, --cerca with no value or with a book, a canto and two more numbers, an unknown
// search or a malformed pattern, an unknown book, and a canto with no verse. The test expects
// UsiNonRifiutati to return an empty list.
class MetricaSuOgniTesto : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        // TestoPerComandi yields an empty path when the reference text is absent; the test then
        // skips instead of comparing against nothing.
        testo_ = TestoPerComandi(ambiente_, GetParam());
        if (testo_.empty())
            GTEST_SKIP() << "the reference poem text (../shared/data/reference) is absent";
    }

    // What --sillabe writes for the verses of canti [primo, ultimo] the filter keeps: the
    // core's own scansion of the text.
    template <typename Filtro>
    std::string Attese(int primo, int ultimo, Filtro tieni) const
    {
        // Canti come through ScorriCanti numbered across the whole poem, so the range is global:
        // Purgatorio is 35 to 67, and Paradiso 3 is 67 + 3 = 70.
        core::LettoreRighe file(testo_.string());
        core::ScorriCanti canti(file);
        std::string attese;
        while (canti.Prossimo()) {
            // Canti outside the range are still read by Prossimo, only not scanned, so the
            // numbering of the later canti stays right.
            if (canti.Canto() < primo || canti.Canto() > ultimo)
                continue;
            // The verse counter restarts at each canto and is raised before the filter runs, so
            // the filter sees 1-based numbers: the second verse gets v = 2.
            int v = 0;
            for (const std::string& verso : canti.Versi()) {
                // Every verse is scanned, not only the kept ones, because the filter decides on
                // the Scansione itself.
                const core::Scansione s = core::Scandisci(verso);
                ++v;
                if (tieni(v, s))
                    attese += core::RiferimentoBreve(canti.Canto(), v) + "\t" +
                              core::DaLatin1(core::VersoSillabato(verso, s)) + "\n";
            }
        }
        return attese;
    }

    AmbienteTemporaneo ambiente_;
    std::filesystem::path testo_;
};

// --sillabe of the whole poem, a book, a canto and a verse: one line a verse, each the
// verse as written with its marks, in the poem's order.
TEST_P(MetricaSuOgniTesto, SillabeDellOperaDiUnLibroDiUnCantoDiUnVerso)
{
    struct Caso {
        const char* argomenti;
        int primo, ultimo, verso;
    };
    // In each case verso 0 keeps every verse of canti [primo, ultimo]; a nonzero verso keeps only
    // that verse, as in 'Inf. I 2' giving canto 1, verse 2.
    for (const auto& [argomenti, primo, ultimo, verso] :
         {Caso{"metrica --sillabe", 1, 100, 0}, Caso{"metrica --sillabe Purgatorio", 35, 67, 0},
          Caso{"metrica --sillabe Paradiso 3", 70, 70, 0},
          Caso{"metrica --sillabe 'Inf. V'", 5, 5, 0},
          Caso{"metrica --sillabe 'Inf. I 2'", 1, 1, 2}}) {
        const EsitoComando e = EseguiCli(ambiente_, argomenti);
        EXPECT_EQ(e.stato, 0) << argomenti << e.errori;
        const std::string attese = Attese(
            primo, ultimo, [&](int v, const core::Scansione&) { return verso == 0 || v == verso; });
        // Without this check, a range that matched no canto would give empty expectations, and an
        // empty output would pass.
        ASSERT_FALSE(attese.empty()) << argomenti;
        EXPECT_EQ(e.uscita, attese) << argomenti;
    }
    // Each line is the verse itself once the marks are taken out.
    const EsitoComando canto = EseguiCli(ambiente_, "metrica --sillabe 'Inf. 1'");
    const auto righe = Righe(canto.uscita);
    const auto versi = core::LeggiCanto(testo_.string(), 1).value();
    ASSERT_EQ(righe.size(), versi.size());
    for (std::size_t i = 0; i < righe.size(); ++i) {
        // Everything up to the first tab is dropped. On a line without a tab, npos + 1 wraps to 0,
        // so the whole line is kept and the comparison fails.
        std::string senza = righe[i].substr(righe[i].find('\t') + 1);
        std::erase(senza, '|');
        EXPECT_EQ(senza, versi[i]);
        // The prefix uses Arabic numerals and a 1-based verse number even though the argument
        // wrote the canto as a Roman numeral.
        EXPECT_TRUE(righe[i].starts_with("Inf. 1 " + std::to_string(i + 1) + "\t"));
    }
}

// --cerca finds exactly the verses whose scansion has the figure, type, ending or pattern.
TEST_P(MetricaSuOgniTesto, CercaPerFiguraTipoUscitaSchema)
{
    // Builds a filter that keeps a verse when any figure in its scansion is f.
    const auto figura = [](core::Figura f) {
        return [f](int, const core::Scansione& s) {
            return std::ranges::any_of(s.figure,
                                       [f](const core::FiguraMetrica& x) { return x.figura == f; });
        };
    };
    // The command ends with a count line; the count is the number of newlines in the expected
    // text, e.g. "12 versi\n" for twelve lines.
    const auto conti = [](const std::string& attese) {
        return std::to_string(std::ranges::count(attese, '\n')) + " versi\n";
    };
    const std::string dialefe = Attese(1, 100, figura(core::Figura::Dialefe));
    // Type, ending and accent pattern are searched only among regular verses; the irregular ones
    // form their own search.
    const std::string maiore = Attese(1, 100, [](int, const core::Scansione& s) {
        return s.regolare && s.tipo == core::TipoVerso::AMaiore;
    });
    const std::string tronche = Attese(1, 100, [](int, const core::Scansione& s) {
        return s.regolare && s.uscita == core::Uscita::Tronca;
    });
    const std::string schema = Attese(1, 100, [](int, const core::Scansione& s) {
        return s.regolare && core::SchemaAccenti(s) == "2-4-8-10";
    });
    const std::string irregolari =
        Attese(1, 100, [](int, const core::Scansione& s) { return !s.regolare; });
    struct Caso {
        const char* argomenti;
        const std::string& attese;
    };
    // "tronca" and "tronco" must find the same verses. A search with no result must still print "0
    // versi" and exit with status 1.
    for (const auto& [argomenti, attese] :
         {Caso{"metrica --cerca dialefe", dialefe}, Caso{"metrica --cerca a-maiore", maiore},
          Caso{"metrica --cerca tronca", tronche}, Caso{"metrica --cerca tronco", tronche},
          Caso{"metrica --cerca 2-4-8-10", schema},
          Caso{"metrica --cerca irregolare", irregolari}}) {
        const EsitoComando e = EseguiCli(ambiente_, argomenti);
        EXPECT_EQ(e.uscita, attese + conti(attese)) << argomenti;
        EXPECT_EQ(e.stato, attese.empty() ? 1 : 0) << argomenti;
    }
    // Guards against both searches passing trivially by finding nothing on either side.
    EXPECT_FALSE(dialefe.empty());
    EXPECT_FALSE(maiore.empty());
}

// --statistiche: per book the verses and the counts of the core's scansion.
TEST_P(MetricaSuOgniTesto, StatistichePerLibro)
{
    // Indexed by book, 0 to 2, taken from RiferimentoCanto of the global canto number.
    std::array<int, 3> versi{}, dialefe{}, maiore{};
    core::LettoreRighe file(testo_.string());
    core::ScorriCanti canti(file);
    while (canti.Prossimo())
        for (const std::string& verso : canti.Versi()) {
            const auto l = static_cast<std::size_t>(core::RiferimentoCanto(canti.Canto()).libro);
            const core::Scansione s = core::Scandisci(verso);
            ++versi[l];
            dialefe[l] += static_cast<int>(std::ranges::count_if(
                s.figure, [](const auto& f) { return f.figura == core::Figura::Dialefe; }));
            // The bool adds 0 or 1.
            maiore[l] += s.regolare && s.tipo == core::TipoVerso::AMaiore;
        }
    const EsitoComando e = EseguiCli(ambiente_, "metrica --statistiche");
    ASSERT_EQ(e.stato, 0) << e.errori;
    for (std::size_t l = 0; l < 3; ++l) {
        const std::string nome(core::Cantiche[l].nome);
        // The book's line must start with its name and the exact verse count, so a wrong count
        // fails here.
        const auto inizio = e.uscita.find(nome + ": " + std::to_string(versi[l]) + " versi, ");
        ASSERT_NE(inizio, std::string::npos) << nome << "\n" << e.uscita;
        // Takes the text from the book's name up to the first newline found at least 200
        // characters later, or to the end of the output. The counts are searched within that span.
        const std::string libro =
            e.uscita.substr(inizio, e.uscita.find("\n", inizio + 200) - inizio);
        // The trailing space stops a count that is only a prefix of the printed one from matching,
        // e.g. 12 against 123.
        EXPECT_NE(libro.find("a maiore " + std::to_string(maiore[l]) + " "), std::string::npos)
            << libro;
        EXPECT_NE(libro.find("dialefe " + std::to_string(dialefe[l]) + " "), std::string::npos)
            << libro;
    }
}

// One verse in detail: every syllable numbered with its text, the stressed ones marked,
// the verse marked and the summary line.
TEST_P(MetricaSuOgniTesto, UnVersoNelDettaglio)
{
    core::LettoreRighe file(testo_.string());
    // Index 1 of canto 1 is the verse the command is asked for as 'Inf. I 2'.
    const std::string verso = core::VersiDelCanto(file, 1)[1];
    const core::Scansione s = core::Scandisci(verso);
    const EsitoComando e = EseguiCli(ambiente_, "metrica 'Inf. I 2'");
    ASSERT_EQ(e.stato, 0) << e.errori;
    const auto righe = Righe(e.uscita);
    const std::size_t n = s.sillabe.size();
    // The layout is a header, one unchecked line, one line per syllable, another unchecked line,
    // the marked verse, and the summary. Eleven syllables give 11 + 5 = 16 lines.
    ASSERT_EQ(righe.size(), n + 5);
    EXPECT_EQ(righe[0], "Inf. 1 2  " + core::DaLatin1(verso));
    for (std::size_t i = 0; i < n; ++i) {
        const auto& sillaba = s.sillabe[i];
        std::string testo =
            core::DaLatin1(verso.substr(sillaba.inizio, sillaba.fine - sillaba.inizio));
        // A syllable's span can include the space after it, which the printed line does not show.
        while (!testo.empty() && testo.back() == ' ')
            testo.pop_back();
        const std::string& riga = righe[i + 2];
        // A stressed syllable is printed with " * " after its number, any other with three spaces.
        EXPECT_TRUE(riga.find(std::to_string(i + 1) + (sillaba.accentata ? " * " : "   ") +
                              testo) != std::string::npos)
            << riga;
    }
    EXPECT_EQ(righe[n + 3], core::DaLatin1(core::VersoSillabato(verso, s)));
    EXPECT_TRUE(righe[n + 4].starts_with(std::to_string(n) + " sillabe, accenti " +
                                         core::SchemaAccenti(s) + ", "))
        << righe[n + 4];
}

// Every test runs once on the built-in text and once on the reference text; NomeDelTesto names the
// cases.
INSTANTIATE_TEST_SUITE_P(Testi, MetricaSuOgniTesto, testing::Values("incorporato", "riferimento"),
                         orvanta::test::NomeDelTesto());

} // namespace
