// The canto and verse prints with --metrica: each verse read back from the file with its
// syllables parted, its joins and dialefe marked, its stressed syllables in a bold face,
// and a long verse still narrowed to its column.
#include "stampa_fixture.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>

namespace {

using namespace orvanta::test;
namespace pt = orvanta::pdf::test;

class StampaMetrica : public StampaTest {};

// Scanned by hand from the rules (as the scansion's own marks are checked).
TEST_F(StampaMetrica, VersiConSillabeGiunzioniEAccenti)
{
    const std::vector<std::string> versi{
        "mi ritrovai per una selva oscura,",
        "colei che è più bella d'ogni cosa",
        "con la soave armonïa del canto",
    };
    const auto lavoro = Lavoro("versi.pdf");
    orvanta::print::Stampe::StampaVersi(lavoro, "Inferno", 1, 0, 2, versi, true);
    ASSERT_EQ(PagineVerificate(lavoro.file), 1);
    const std::string testo = TestoPagine(lavoro.file).at(0);
    for (const char* atteso :
         {"mi ri·tro·vai per u·na sel·va‿o·scu·ra,", "co·lei che |è più bel·la d'o·gni co·sa",
          "con la so·a·ve‿ar·mo·nï·a del can·to"})
        EXPECT_NE(testo.find(atteso), std::string::npos) << atteso << "\n" << testo;
    // The verses in two faces of one family: the stressed syllables in the other.
    const std::string contenuto = pt::PageContents(lavoro.file).at(0);
    const std::regex selezione(R"((/\S+) 8 Tf)");
    std::set<std::string> facce;
    for (auto i = std::sregex_iterator(contenuto.begin(), contenuto.end(), selezione);
         i != std::sregex_iterator(); ++i)
        facce.insert((*i)[1]);
    EXPECT_GE(facce.size(), 2u) << contenuto;
}

// A verse wider than its column ends before the next column's numbers with its marks too.
TEST_F(StampaMetrica, UnVersoLungoSiStringeNellaSuaColonna)
{
    std::vector<std::string> versi;
    for (int v = 1; v <= 136; ++v)
        versi.push_back("r" + std::to_string(v));
    versi[11] = "lunghissimo verso " + std::string(6, ' ') +
                "che canta e canta e canta e "
                "canta e canta e canta e canta e canta ancora";
    const auto lavoro = Lavoro("lungo.pdf");
    orvanta::print::Stampe::StampaCanto(lavoro, "Purgatorio", 7, versi, true);
    ASSERT_EQ(PagineVerificate(lavoro.file), 1);
    const auto parole = pt::WordBoxes(lavoro.file);
    const WordBox numero = Parola(parole, "72");
    // The verse's words: on the number's row and starting before it.
    double fine = 0;
    for (const WordBox& p : parole)
        if (std::abs(p.YMax - numero.YMax) < Punti(0.1) && p.XMin < numero.XMin)
            fine = std::max(fine, p.XMax);
    EXPECT_LT(fine, numero.XMin);
    EXPECT_GT(fine, numero.XMin - Punti(0.2)); // narrowed to its room, not beyond it
    EXPECT_NE(TestoPagine(lavoro.file).at(0).find("can·ta‿an·co·ra"), std::string::npos);
}

} // namespace
