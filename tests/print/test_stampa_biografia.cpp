// The biography print: every section on a page of its own, or one section alone; the
// eighth section's list one item a line. Expected texts come from the view's own reader.
#include "core/testo/biografia.h"
#include "stampa_fixture.h"

#include <filesystem>

namespace {

using namespace orvanta::test;
namespace pt = orvanta::pdf::test;

// The words below the two title lines, where the section begins on its first page.
std::vector<WordBox> SottoIlTitolo(std::vector<WordBox> parole)
{
    std::erase_if(parole, [](const WordBox& w) { return w.YMax < Punti(2.8); });
    return parole;
}

class StampaBiografia : public StampaTest {
protected:
    void SetUp() override
    {
        StampaTest::SetUp();
        const auto testo = orvanta::core::LeggiTestoIni(cartella_ + "vorlano.plq");
        ASSERT_TRUE(testo.has_value());
        testo_ = *testo;
        sezioni_ = orvanta::core::SezioniIni(testo_);
        ASSERT_EQ(sezioni_.size(), 8u);
        righe_ =
            orvanta::print::Stampe::CaricaBiografia(cartella_).value_or(std::vector<std::string>{});
    }

    std::string Testo(int k) const
    {
        return *orvanta::core::TestoSezioneIni(testo_, sezioni_[static_cast<std::size_t>(k - 1)]);
    }

    std::string File() const { return cartella_ + "vorlano.pdf"; }

    // The items of the eighth section, one a line from y 4 at x 2, 0.5 apart.
    void Elenco(int pagina) const
    {
        const auto parole = pt::WordBoxes(File(), pagina);
        const std::string lista = Testo(8);
        double yPrecedente = 0;
        std::size_t inizio = 0;
        for (int n = 0;; ++n) {
            const std::size_t fine = lista.find(';', inizio);
            const std::string voce = Normalizzato(lista.substr(inizio, fine - inizio));
            if (!voce.empty()) {
                const WordBox w = InizioFrase(parole, voce);
                EXPECT_NEAR(w.XMin, Punti(2), Tolleranza) << voce;
                if (n > 0) {
                    EXPECT_NEAR(w.YMin - yPrecedente, Punti(0.5), Tolleranza) << voce;
                }
                yPrecedente = w.YMin;
            }
            if (fine == std::string::npos)
                break;
            inizio = fine + 1;
        }
    }

    std::string testo_;
    std::vector<std::string> sezioni_;
    std::vector<std::string> righe_;
};

TEST_F(StampaBiografia, CaricaBiografiaDivideAlleFiniRiga)
{
    // Three lines a section, the line of NUL characters and the empty piece after the last
    // line end.
    ASSERT_EQ(righe_.size(), 3 * 8 + 1u);
    for (int k = 1; k <= 8; ++k) {
        const auto h = static_cast<std::size_t>(orvanta::print::Stampe::RigaSezione(k));
        EXPECT_EQ(righe_[h], "[" + sezioni_[static_cast<std::size_t>(k - 1)] + "]");
        EXPECT_EQ(righe_[h + 1], Testo(k));
    }
    EXPECT_EQ(righe_.back(), "");
    EXPECT_FALSE(orvanta::print::Stampe::CaricaBiografia(cartella_ + "manca/").has_value());
}

TEST_F(StampaBiografia, TutteLeSezioniUnaPerPagina)
{
    orvanta::print::Stampe::StampaBiografia(Lavoro("vorlano.pdf"), righe_, 0);
    ASSERT_EQ(PagineVerificate(File()), 8);
    const auto pagine = TestoPagine(File());
    ASSERT_EQ(pagine.size(), 8u);
    for (int k = 1; k <= 8; ++k) {
        const std::string& pagina = pagine[static_cast<std::size_t>(k - 1)];
        const std::string testa = "pag. " + std::to_string(k) + " " + CreditiAttesi() + " di 8 " +
                                  (k == 1 ? "Vorlano Belmurri La vita e le opere " : "") +
                                  sezioni_[k - 1] + " ";
        EXPECT_EQ(pagina.rfind(testa, 0), 0u) << pagina.substr(0, 120);
        // The paragraph starts right under its header.
        const std::string inizio = Normalizzato(Testo(k)).substr(0, 40);
        EXPECT_NE(pagina.find(inizio.substr(0, inizio.rfind(' '))), std::string::npos) << k;
    }
    // The first header under the title lines at y 3.5, the others at the top at y 2.
    const double y1 = InizioFrase(SottoIlTitolo(pt::WordBoxes(File(), 1)), sezioni_[0]).YMin;
    const double y2 = InizioFrase(pt::WordBoxes(File(), 2), sezioni_[1]).YMin;
    EXPECT_NEAR(y1 - y2, Punti(1.5), Tolleranza);
    Elenco(8);

    // One outline entry per section, opening its page; the pages numbered 1 to 8.
    std::vector<pt::OutlineEntry> voci = {{0, "Ostrana Orvanta", 1}};
    for (int k = 1; k <= 8; ++k)
        voci.push_back({1, sezioni_[static_cast<std::size_t>(k - 1)], k});
    EXPECT_EQ(pt::MupdfOutline(File()), voci);
    EXPECT_EQ(pt::PopplerOutline(File()), voci);
    EXPECT_EQ(pt::PageLabels(File()),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
}

TEST_F(StampaBiografia, UnaSezioneSola)
{
    for (int k = 1; k <= 8; ++k) {
        orvanta::print::Stampe::StampaBiografia(Lavoro("vorlano.pdf"), righe_, k);
        ASSERT_EQ(PagineVerificate(File()), 1) << k;
        const std::string pagina = TestoPagine(File()).at(0);
        EXPECT_EQ(pagina.rfind("pag. 1 " + CreditiAttesi() +
                                   " di 1 Vorlano Belmurri La vita e le opere " +
                                   sezioni_[static_cast<std::size_t>(k - 1)] + " ",
                               0),
                  0u)
            << pagina.substr(0, 120);
        const auto parole = SottoIlTitolo(pt::WordBoxes(File()));
        const WordBox primo = InizioFrase(parole, sezioni_[static_cast<std::size_t>(k - 1)]);
        const WordBox ultimo = FineFrase(parole, sezioni_[static_cast<std::size_t>(k - 1)]);
        EXPECT_NEAR((primo.XMin + ultimo.XMax) / 2, Punti(10.5), Tolleranza) << k;
        if (k == 8)
            Elenco(1);
        const std::vector<pt::OutlineEntry> voci = {
            {0, "Ostrana Orvanta", 1}, {1, sezioni_[static_cast<std::size_t>(k - 1)], 1}};
        EXPECT_EQ(pt::MupdfOutline(File()), voci) << k;
        EXPECT_EQ(pt::PopplerOutline(File()), voci) << k;
    }
}

} // namespace
