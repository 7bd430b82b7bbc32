// The canto and verse prints with a second text beside them (--a-fronte): read back with
// pdftotext -bbox, the verses in the left column and the second text's lines in the right
// one, every line of both present, Greek and Cyrillic letters back as they were; line beside
// line on one baseline where the counts agree, else a block's lines from its first verse's
// baseline and no block cut by a page break; the companion's option and its refusals.
#include "core/fronte/allineamento.h"
#include "core/fronte/archivio_fronte.h"
#include "core/testo/cantiche.h"
#include "print/catalogo_stampe.h"
#include "stampa_fixture.h"
#include "support/comando_cli.h"
#include "support/edizioni/edizioni_di_prova.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using namespace orvanta::test;
namespace pt = orvanta::pdf::test;
namespace core = orvanta::core;
namespace Stampe = orvanta::print::Stampe;

// Where the columns begin, in centimetres from the left edge.
constexpr double XVersi = 2.8;
constexpr double XFronte = 11;

const std::string greco = "\xCE\xBF\xCE\xBC\xCE\xB2\xCF\x81\xCE\xB1"; // ομβρα
const std::string russo = "\xD0\xB6\xD0\xB8\xD0\xB7\xD0\xBD\xD1\x8C"; // жизнь

// The stand-in's canto `g`, and a "translation" of it: a Greek word before every line, a
// Russian one after every other, and `meno` lines fewer.
std::vector<std::string> Canto(int g)
{
    const auto righe = pt::ReadWholeFile(TestoDelPoema("sostitutivo"));
    return LeggiOpera(righe).at(static_cast<std::size_t>(g - 1));
}

core::CantoAFronte Traduzione(const std::vector<std::string>& versi, std::size_t meno)
{
    core::CantoAFronte canto;
    for (std::size_t v = 0; v + meno < versi.size(); ++v)
        canto.righe.push_back(greco + " " + versi[v] + (v % 2 == 1 ? " " + russo : ""));
    return canto;
}

// The page and the word box of the first word of each line of `righe`, found in order
// through the pages' words from column `x`.
struct Posto {
    int pagina;
    WordBox parola;
};
std::vector<Posto> Cerca(const std::vector<std::vector<WordBox>>& pagine,
                         const std::vector<std::string>& righe, double x)
{
    std::vector<Posto> posti;
    std::size_t pagina = 0, dopo = 0;
    for (const std::string& riga : righe) {
        const std::size_t inizio = riga.find_first_not_of(' ');
        const std::string prima = riga.substr(inizio, riga.find(' ', inizio) - inizio);
        bool trovata = false;
        for (; pagina < pagine.size() && !trovata; ++pagina, dopo = 0) {
            const auto& parole = pagine[pagina];
            for (std::size_t i = dopo; i < parole.size(); ++i)
                if (parole[i].Text == prima && std::abs(parole[i].XMin - Punti(x)) < Punti(0.5)) {
                    posti.push_back({static_cast<int>(pagina) + 1, parole[i]});
                    dopo = i + 1;
                    trovata = true;
                    break;
                }
            if (trovata)
                break;
        }
        EXPECT_TRUE(trovata) << riga;
        if (!trovata)
            return posti;
    }
    return posti;
}

std::string TuttoIlTesto(const std::string& file)
{
    std::string tutto;
    for (const std::string& pagina : TestoPagine(file))
        tutto += pagina + " ";
    return tutto;
}

class StampaAFronte : public StampaTest {};

// Canto 1 line beside line: each verse at the left column's edge, its line on the same
// baseline at the right column's; every word back, the Greek and Russian ones too.
TEST_F(StampaAFronte, RigaPerRigaSullaStessaLinea)
{
    const auto versi = Canto(1);
    const Stampe::AFronte fronte{"greco (el)", Traduzione(versi, 0)};
    const auto lavoro = Lavoro("fronte.pdf");
    Stampe::StampaCantoAFronte(lavoro, "Inferno", 1, versi, fronte);
    const int pagine = PagineVerificate(lavoro.file);
    EXPECT_GE(pagine, 2);
    const auto parole = pt::WordBoxesOfPages(lavoro.file);
    const auto sinistra = Cerca(parole, versi, XVersi);
    const auto destra = Cerca(parole, fronte.canto.righe, XFronte);
    ASSERT_EQ(sinistra.size(), versi.size());
    ASSERT_EQ(destra.size(), versi.size());
    for (std::size_t v = 0; v < versi.size(); ++v) {
        EXPECT_EQ(sinistra[v].pagina, destra[v].pagina) << v;
        EXPECT_NEAR(sinistra[v].parola.YMax, destra[v].parola.YMax, Punti(0.05)) << v;
    }
    const std::string testo = Normalizzato(TuttoIlTesto(lavoro.file));
    for (std::size_t v = 0; v < versi.size(); ++v)
        EXPECT_NE(testo.find(Normalizzato(fronte.canto.righe[v])), std::string::npos)
            << fronte.canto.righe[v];
    EXPECT_NE(testo.find("greco (el)"), std::string::npos);
    // A tercet is never parted from itself by a page break.
    for (std::size_t v = 0; v + 1 < versi.size(); ++v) {
        if (!core::FineTerzina(static_cast<int>(v) + 1)) {
            EXPECT_EQ(sinistra[v].pagina, sinistra[v + 1].pagina) << v;
        }
    }
}

// Canto 2 with two lines fewer: aligned by blocks, each block's first line on its first
// verse's baseline, its lines all on its verses' page, and the lines in order.
TEST_F(StampaAFronte, PerBlocchiSenzaSpezzarli)
{
    const auto versi = Canto(2);
    const Stampe::AFronte fronte{"greco (el)", Traduzione(versi, 2)};
    const auto allineamento =
        core::AllineaCanto(static_cast<int>(versi.size()), fronte.canto.righe);
    ASSERT_NE(allineamento.modo, core::ModoAllineamento::RigaPerRiga);
    const auto lavoro = Lavoro("blocchi.pdf");
    Stampe::StampaCantoAFronte(lavoro, "Inferno", 2, versi, fronte);
    PagineVerificate(lavoro.file);
    const auto parole = pt::WordBoxesOfPages(lavoro.file);
    const auto sinistra = Cerca(parole, versi, XVersi);
    const auto destra = Cerca(parole, fronte.canto.righe, XFronte);
    ASSERT_EQ(sinistra.size(), versi.size());
    ASSERT_EQ(destra.size(), fronte.canto.righe.size());
    for (const core::BloccoAllineato& b : allineamento.blocchi) {
        if (b.righe == 0)
            continue;
        const auto p = static_cast<std::size_t>(b.primoVerso),
                   r = static_cast<std::size_t>(b.primaRiga);
        EXPECT_NEAR(sinistra[p].parola.YMax, destra[r].parola.YMax, Punti(0.05)) << b.primoVerso;
        for (int k = 0; k < b.versi; ++k)
            EXPECT_EQ(sinistra[p + static_cast<std::size_t>(k)].pagina, sinistra[p].pagina);
        for (int k = 0; k < b.righe; ++k)
            EXPECT_EQ(destra[r + static_cast<std::size_t>(k)].pagina, sinistra[p].pagina);
    }
}

// A selection takes the whole blocks it touches, under "Versi A - B" naming them.
TEST_F(StampaAFronte, UnaSelezionePrendeIBlocchiInteri)
{
    const auto versi = Canto(2);
    const Stampe::AFronte fronte{"greco (el)", Traduzione(versi, 2)};
    const auto allineamento =
        core::AllineaCanto(static_cast<int>(versi.size()), fronte.canto.righe);
    const core::BloccoAllineato* blocco = core::BloccoDelVerso(allineamento, 10);
    ASSERT_NE(blocco, nullptr);
    const auto lavoro = Lavoro("selezione.pdf");
    Stampe::StampaVersiAFronte(lavoro, "Inferno", 2, 10, 10, versi, fronte);
    EXPECT_EQ(PagineVerificate(lavoro.file), 1);
    const std::string testo = Normalizzato(TuttoIlTesto(lavoro.file));
    const int primo = blocco->primoVerso + 1, ultimo = blocco->primoVerso + blocco->versi;
    EXPECT_NE(testo.find(primo == ultimo
                             ? "Verso " + std::to_string(primo)
                             : "Versi " + std::to_string(primo) + " - " + std::to_string(ultimo)),
              std::string::npos)
        << testo;
    // Every word of the block's lines, which a long line may carry on below.
    const auto parole = pt::WordBoxes(lavoro.file);
    for (int r = blocco->primaRiga; r < blocco->primaRiga + blocco->righe; ++r) {
        const std::string& riga = fronte.canto.righe[static_cast<std::size_t>(r)];
        for (std::size_t p = 0, fine = 0; p < riga.size(); p = fine + 1) {
            fine = std::min(riga.find(' ', p), riga.size());
            if (fine > p)
                Parola(parole, riga.substr(p, fine - p));
        }
    }
    EXPECT_EQ(testo.find(Normalizzato(versi[static_cast<std::size_t>(ultimo + 3)])),
              std::string::npos);
}

// The companion: --a-fronte with a text kept in the store; refused for other jobs, with
// --metrica, and for a name no text has.
TEST_F(StampaAFronte, DallaRigaDiComando)
{
    core::TestoAFronte testo{"greco", "el", {}};
    for (int g = 1; g <= 100; ++g)
        testo.canti.push_back(g == 1 ? Traduzione(Canto(1), 0) : core::CantoAFronte{{"x"}, {}});
    core::SalvaTestoAFronte(testo);
    const std::string file = cartella_ + "cli.pdf";
    const EsitoComando e =
        EseguiCli(*ambiente_, "stampa canto Inferno 1 --a-fronte greco -o " + ParolaShell(file));
    ASSERT_EQ(e.stato, 0) << e.errori;
    PagineVerificate(file);
    const std::string tutto = TuttoIlTesto(file);
    EXPECT_NE(tutto.find(greco), std::string::npos);
    EXPECT_NE(tutto.find(russo), std::string::npos);
    EXPECT_NEAR(Parola(pt::WordBoxes(file), greco).XMin, Punti(XFronte), Punti(0.05));

    struct Rifiuto {
        const char* argomenti;
        int stato;
        const char* messaggio;
    };
    for (const Rifiuto& r : {
             Rifiuto{"opera --a-fronte greco", 2, "--a-fronte vale solo per canto e versi"},
             Rifiuto{"canto Inferno 1 --a-fronte greco --metrica", 2, "non vanno insieme"},
             Rifiuto{"canto Inferno 1 --a-fronte", 2, "--a-fronte vuole un solo NOME"},
             Rifiuto{"canto Inferno 1 --a-fronte nessuno", 1, "nessuno"},
         }) {
        const EsitoComando rifiuto = EseguiCli(*ambiente_, std::string("stampa ") + r.argomenti);
        EXPECT_EQ(rifiuto.stato, r.stato) << r.argomenti;
        EXPECT_NE(rifiuto.errori.find(r.messaggio), std::string::npos) << rifiuto.errori;
    }
}

} // namespace
