// The whole-work print: 103 pages, the cover and the book title pages, every canto on its
// page with the page number and the total, on the poem texts and on a text the user
// installed whose cantos lie elsewhere.
#include "core/testo/cantiche.h"
#include "core/testo/numero_romano.h"
#include "core/testo/testo_poema.h"
#include "stampa_fixture.h"
#include "support/nomi_casi.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

using namespace orvanta::test;
namespace fs = std::filesystem;
namespace pt = orvanta::pdf::test;

constexpr int PagineOpera = 103;

// Page of canto g (1 to 100): after the cover, and after a title page for each later book.
int PaginaDelCanto(int g)
{
    return g + 1 + (g >= 35) + (g >= 68);
}

std::string Intestazione(int g)
{
    const orvanta::core::Riferimento r = orvanta::core::RiferimentoCanto(g);
    return std::string(orvanta::core::Cantiche[static_cast<std::size_t>(r.libro)].nome) +
           " - Canto " + orvanta::core::NumeroRomano(r.canto);
}

class StampaOpera : public StampaTest {
protected:
    // Prints the text at `testo` as the program does: copied to the temporary folder,
    // loaded from there.
    std::vector<std::string> Stampa(const fs::path& testo)
    {
        fs::copy_file(testo, cartella_ + "orvanta.plq", fs::copy_options::overwrite_existing);
        const auto righe = orvanta::print::Stampe::CaricaOpera(cartella_);
        EXPECT_TRUE(righe.has_value());
        orvanta::print::Stampe::StampaOpera(Lavoro("orvanta.pdf"),
                                            righe.value_or(orvanta::core::TabellaRighe{}));
        EXPECT_EQ(PagineVerificate(File()), PagineOpera);
        return TestoPagine(File());
    }

    std::string File() const { return cartella_ + "orvanta.pdf"; }

    // Each canto of the text on its own page with its heading, page number and total, and
    // its verses in order; the cover and title pages carry the book and no number.
    void OgniCantoSullaSuaPagina(const std::vector<std::string>& pagine, const fs::path& testo)
    {
        ASSERT_EQ(pagine.size(), static_cast<std::size_t>(PagineOpera));
        for (const auto& [pagina, libro] :
             {std::pair{1, "Inferno"}, {36, "Purgatorio"}, {70, "Paradiso"}}) {
            const std::string& t = pagine[pagina - 1];
            EXPECT_EQ(t, "Vorlano Belmurri Ostrana Orvanta " + std::string(libro) + " " +
                             CreditiAttesi())
                << pagina;
        }
        for (int g = 1; g <= orvanta::core::NumeroCanti; ++g) {
            const int p = PaginaDelCanto(g);
            const std::string& pagina = pagine[static_cast<std::size_t>(p - 1)];
            // In drawing order: the page number, the footer template, the heading.
            const std::string testa = "pag. " + std::to_string(p) + " " + CreditiAttesi() +
                                      " di 103 " + Intestazione(g) + " ";
            EXPECT_EQ(pagina.rfind(testa, 0), 0u) << "page " << p << ": " << pagina.substr(0, 80);
            const auto versi = orvanta::core::LeggiCanto(testo.string(), g);
            ASSERT_TRUE(versi.has_value());
            std::size_t dopo = 0;
            for (std::size_t i = 0; i < versi->size(); ++i) {
                const std::string verso = Normalizzato((*versi)[i]);
                const std::size_t at = pagina.find(verso, dopo);
                ASSERT_NE(at, std::string::npos) << "canto " << g << " verse " << i + 1;
                dopo = at + verso.size();
            }
        }
    }
};

class StampaOperaDelPoema : public StampaOpera,
                            public ::testing::WithParamInterface<std::string> {};

TEST_P(StampaOperaDelPoema, CentotrePagine)
{
    const fs::path testo = TestoDelPoema(GetParam());
    if (testo.empty())
        GTEST_SKIP() << "the reference text ../shared/data/reference/orvanta.plq is absent";
    OgniCantoSullaSuaPagina(Stampa(testo), testo);

    // Columns of the longest canto start at 2.5, 8.5 and 14.5 on the row of verse 1, which
    // lies 0.3 cm above the first row of a canto print.
    int lungo = 1;
    std::size_t massimo = 0;
    for (int g = 1; g <= orvanta::core::NumeroCanti; ++g)
        if (const auto n = orvanta::core::LeggiCanto(testo.string(), g)->size(); n > massimo)
            massimo = n, lungo = g;
    ASSERT_GT(massimo, 120u);
    const auto versi = *orvanta::core::LeggiCanto(testo.string(), lungo);
    const auto parole = pt::WordBoxes(File(), PaginaDelCanto(lungo));
    const WordBox primo = InizioFrase(parole, versi[0]);
    for (const auto& [indice, x] : {std::pair{0, 2.5}, {60, 8.5}, {120, 14.5}}) {
        const WordBox verso = InizioFrase(parole, versi[static_cast<std::size_t>(indice)]);
        EXPECT_NEAR(verso.XMin, Punti(x), Tolleranza) << indice;
        EXPECT_NEAR(verso.YMin, primo.YMin, Tolleranza) << indice;
    }
    orvanta::print::Stampe::StampaCanto(Lavoro("canto.pdf"), "Inferno", 1, versi);
    EXPECT_NEAR(InizioFrase(pt::WordBoxes(cartella_ + "canto.pdf"), versi[0]).YMin - primo.YMin,
                Punti(0.3), Tolleranza);
    EXPECT_NEAR(FineFrase(parole, "pag. " + std::to_string(PaginaDelCanto(lungo))).XMax,
                Punti(18.4), Tolleranza);
    EXPECT_NEAR(FineFrase(parole, "di 103").XMax, Punti(19), Tolleranza);
}

// No text runs into another: on every page no word's box overlaps another's. A verse too
// wide for its column is narrowed to it, at its font size; on the real text one such is
// verse 12 of Purgatorio 7, beside the number 72 of the next column.
TEST_P(StampaOperaDelPoema, NessunTestoSopraUnAltro)
{
    const fs::path testo = TestoDelPoema(GetParam());
    if (testo.empty())
        GTEST_SKIP() << "the reference text ../shared/data/reference/orvanta.plq is absent";
    Stampa(testo);
    const auto pagine = pt::WordBoxesOfPages(File());
    ASSERT_EQ(pagine.size(), static_cast<std::size_t>(PagineOpera));
    for (std::size_t p = 0; p < pagine.size(); ++p) {
        const auto& parole = pagine[p];
        for (std::size_t i = 0; i < parole.size(); ++i)
            for (std::size_t j = i + 1; j < parole.size(); ++j) {
                const WordBox& a = parole[i];
                const WordBox& b = parole[j];
                const double larghezza = std::min(a.XMax, b.XMax) - std::max(a.XMin, b.XMin);
                const double altezza = std::min(a.YMax, b.YMax) - std::max(a.YMin, b.YMin);
                EXPECT_FALSE(larghezza > 0.05 && altezza > 0.05)
                    << "page " << p + 1 << ": \"" << a.Text << "\" over \"" << b.Text << "\"";
            }
    }
    // Narrowed verses keep the 8 points of every verse.
    const std::regex verso(R"(([-\d.]+) Tz\r?\nBT\r?\n/_FNT_\d+ ([-\d.]+) Tf)");
    int stretti = 0;
    for (const std::string& contenuto : pt::PageContents(File()))
        for (auto it = std::sregex_iterator(contenuto.begin(), contenuto.end(), verso);
             it != std::sregex_iterator(); ++it)
            if (std::stod((*it)[1]) < 100) {
                ++stretti;
                EXPECT_EQ(std::stod((*it)[2]), 8);
            }
    if (GetParam() == "riferimento") {
        EXPECT_GT(stretti, 0);
        const auto& pagina = pagine[static_cast<std::size_t>(PaginaDelCanto(41) - 1)];
        const WordBox numero = Parola(pagina, "72");
        const auto versi = *orvanta::core::LeggiCanto(testo.string(), 41);
        EXPECT_LT(FineFrase(pagina, versi[11]).XMax, numero.XMin);
    }
}

INSTANTIATE_TEST_SUITE_P(Testi, StampaOperaDelPoema, TestiDelPoema, orvanta::test::NomeDelTesto());

// The outline: the document, each book opening at its title page (the cover for the
// first), each canto under its book at its page; as mupdf and poppler read it. Viewers
// number the pages 1 to 103, as the footers do.
TEST_F(StampaOpera, SegnalibriEPagineNumerate)
{
    Stampa(TestoSostitutivo());
    std::vector<pt::OutlineEntry> attesi = {{0, "Ostrana Orvanta", 1}};
    for (int g = 1; g <= orvanta::core::NumeroCanti; ++g) {
        const orvanta::core::Riferimento r = orvanta::core::RiferimentoCanto(g);
        if (r.canto == 1)
            attesi.push_back(
                {1, std::string(orvanta::core::Cantiche[static_cast<std::size_t>(r.libro)].nome),
                 PaginaDelCanto(g) - 1});
        attesi.push_back({2, "Canto " + orvanta::core::NumeroRomano(r.canto), PaginaDelCanto(g)});
    }
    EXPECT_EQ(pt::MupdfOutline(File()), attesi);
    EXPECT_EQ(pt::PopplerOutline(File()), attesi);
    std::vector<std::string> numeri;
    for (int p = 1; p <= PagineOpera; ++p)
        numeri.push_back(std::to_string(p));
    EXPECT_EQ(pt::PageLabels(File()), numeri);
}

// A text of the right format whose cantos are all three verses long: the empty lines,
// not fixed line numbers, decide where cantos and books begin. With and without the empty
// line after the last verse.
TEST_F(StampaOpera, UnTestoInstallatoConCantiDiversi)
{
    for (const bool rigaFinale : {true, false}) {
        std::ostringstream testo;
        for (int g = 1; g <= orvanta::core::NumeroCanti; ++g) {
            testo << "\r\n";
            for (int v = 1; v <= 3; ++v)
                testo << "canto " << g << " verso " << v << "\r\n";
        }
        if (rigaFinale)
            testo << "\r\n";
        const fs::path file = ambiente_->Radice() / "installato.plq";
        std::ofstream(file, std::ios::binary) << testo.str();
        OgniCantoSullaSuaPagina(Stampa(file), file);
    }
}

// The pictures show on the rendered cover, and each is embedded once for its three pages.
TEST_F(StampaOpera, ImmaginiSullaCopertinaUnaVoltaSola)
{
    Stampa(TestoSostitutivo());
    const pt::CommandResult elenco = pt::RunCommand("pdfimages -list " + pt::Quote(File()), false);
    ASSERT_EQ(elenco.ExitCode, 0);
    std::istringstream righe(elenco.Output);
    std::set<std::string> oggetti;
    int disegni = 0;
    for (std::string riga; std::getline(righe, riga);) {
        std::istringstream campi(riga);
        std::vector<std::string> c;
        for (std::string x; campi >> x;)
            c.push_back(x);
        if (c.size() > 10 && c[2] == "image") {
            ++disegni;
            oggetti.insert(c[10]);
        }
    }
    EXPECT_EQ(disegni, 12); // four drawings on each of the three decorated pages
    EXPECT_EQ(oggetti.size(), 3u);

    // The cover at 1 pixel a millimetre, in grey: the pictures' areas are not blank, the
    // space between them is.
    const std::string base = (ambiente_->Radice() / "copertina").string();
    ASSERT_EQ(pt::RunCommand("pdftoppm -f 1 -l 1 -r 25.4 -gray " + pt::Quote(File()) + " " +
                             pt::Quote(base))
                  .ExitCode,
              0);
    std::string pgm;
    for (const auto& voce : fs::directory_iterator(ambiente_->Radice()))
        if (voce.path().extension() == ".pgm")
            pgm = pt::ReadWholeFile(voce.path());
    std::istringstream in(pgm);
    std::string magico;
    int w = 0, h = 0, massimo = 0;
    in >> magico >> w >> h >> massimo;
    in.get();
    ASSERT_EQ(magico, "P5");
    const std::string pixel = pgm.substr(static_cast<std::size_t>(in.tellg()));
    ASSERT_EQ(pixel.size(), static_cast<std::size_t>(w * h));
    // Share of dark pixels in a rectangle given in centimetres.
    const auto scuri = [&](double x0, double y0, double x1, double y1) {
        int n = 0, tot = 0;
        for (int y = static_cast<int>(y0 * 10); y < static_cast<int>(y1 * 10); ++y)
            for (int x = static_cast<int>(x0 * 10); x < static_cast<int>(x1 * 10); ++x, ++tot)
                n += static_cast<unsigned char>(pixel[static_cast<std::size_t>(y * w + x)]) < 200;
        return static_cast<double>(n) / tot;
    };
    EXPECT_GT(scuri(3, 5, 6.6, 8.5), 0.05) << "corner";
    EXPECT_GT(scuri(6.7, 5, 16.7, 6), 0.05) << "top frieze";
    EXPECT_GT(scuri(3.05, 8.5, 4.05, 18.5), 0.05) << "left frieze";
    EXPECT_GT(scuri(9.5, 11, 11.5, 13.2), 0.05) << "portrait";
    EXPECT_EQ(scuri(12, 11, 18, 13.2), 0) << "beside the portrait";
}

} // namespace

namespace {

// The cut into cantos: lines before the first empty line belong to none, a canto ends at
// the next empty line or at the end, and no more than 100 cantos are taken.
TEST(CantiOpera, TagliatiAlleRigheVuote)
{
    using Righe = std::vector<std::string>;
    const auto Taglio = [](const Righe& righe) {
        std::string byte;
        for (const auto& r : righe)
            byte += r + "\n";
        orvanta::core::LettoreRighe file{std::string_view(byte)};
        const orvanta::core::TabellaRighe tabella(file);
        std::vector<Righe> canti;
        for (const auto canto : orvanta::print::Stampe::CantiOpera(tabella))
            canti.emplace_back(canto.begin(), canto.end());
        return canti;
    };
    EXPECT_EQ(Taglio({}), std::vector<Righe>{});
    EXPECT_EQ(Taglio({"prima", "", "a", "b", "", "c"}), (std::vector<Righe>{{"a", "b"}, {"c"}}));
    EXPECT_EQ(Taglio({"", "a", ""}), (std::vector<Righe>{{"a"}}));
    EXPECT_EQ(Taglio({"", "", "a"}), (std::vector<Righe>{{}, {"a"}}));
    Righe lunghe;
    for (int g = 1; g <= 102; ++g)
        lunghe.insert(lunghe.end(), {"", std::to_string(g)});
    const auto canti = Taglio(lunghe);
    ASSERT_EQ(canti.size(), 100u);
    EXPECT_EQ(canti.back(), Righe{"100"});
}

} // namespace
