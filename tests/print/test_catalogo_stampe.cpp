// The catalogue of print jobs against what the companion offers and does: every job it
// lists is one the companion's usage names and runs, under the catalogue's file name, with
// no picture beyond the ones the catalogue writes for it.
#include "print/catalogo_stampe.h"
#include "stampa_fixture.h"
#include "support/comando_cli.h"
#include "support/nomi_casi.h"

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

namespace {

using namespace orvanta::test;
namespace fs = std::filesystem;
namespace Stampe = orvanta::print::Stampe;

// An argument of each kind, as a user gives it.
const std::pair<Stampe::Argomento, const char*> esempi[] = {
    {Stampe::Argomento::Libro, "Paradiso"}, {Stampe::Argomento::Canto, "33"},
    {Stampe::Argomento::PrimoVerso, "4"},   {Stampe::Argomento::UltimoVerso, "9"},
    {Stampe::Argomento::Sezione, "2"},
};

class CatalogoStampe : public StampaTest,
                       public ::testing::WithParamInterface<Stampe::VoceCatalogo> {};

// The job given every argument it takes, in a temporary folder without any picture.
TEST_P(CatalogoStampe, IlCompagnoLoStampaConLeSoleFigureDelCatalogo)
{
    const Stampe::VoceCatalogo& voce = GetParam();
    for (const auto& voceCartella : fs::directory_iterator(cartella_))
        if (voceCartella.path().extension() == ".gif")
            fs::remove(voceCartella.path());
    std::string argomenti(voce.nome);
    for (const Stampe::Argomento argomento : voce.argomenti)
        for (const auto& [tipo, esempio] : esempi)
            if (tipo == argomento)
                argomenti += std::string(" ") + esempio;
    Stampe::Richiesta richiesta;
    richiesta.libro = "Paradiso";
    richiesta.canto = 33;
    const std::string file = cartella_ + voce.file(richiesta);
    fs::remove(file);

    const EsitoComando e = EseguiCli(*ambiente_, "stampa " + argomenti);
    ASSERT_EQ(e.stato, 0) << argomenti << ": " << e.errori;
    EXPECT_EQ(e.uscita, file + "\n");
    EXPECT_GE(PagineVerificate(file), 1);
    for (const Stampe::Figura& figura : voce.figure)
        EXPECT_TRUE(fs::exists(cartella_ + std::string(figura.file))) << figura.file;
}

INSTANTIATE_TEST_SUITE_P(Lavori, CatalogoStampe, ::testing::ValuesIn(Stampe::Catalogo),
                         NomeDalCampo<&Stampe::VoceCatalogo::nome>());

class UsoDiStampa : public StampaTest {};

// The usage lists the jobs by hand, with the shape of their arguments: the same jobs as
// the catalogue, each once.
TEST_F(UsoDiStampa, NominaILavoriDelCatalogo)
{
    const EsitoComando e = EseguiCli(*ambiente_, "stampa");
    ASSERT_EQ(e.stato, 2);
    std::multiset<std::string> nellUso;
    std::istringstream righe(e.errori);
    for (std::string riga; std::getline(righe, riga);) {
        if (riga.rfind("  ", 0) != 0)
            continue;
        // The first word of the line and of each alternative after "|", outside <...>.
        std::istringstream alternative(std::regex_replace(riga, std::regex("<[^>]*>"), ""));
        for (std::string alternativa; std::getline(alternative, alternativa, '|');) {
            std::istringstream parole(alternativa);
            if (std::string parola; parole >> parola)
                nellUso.insert(parola);
        }
    }
    std::multiset<std::string> nelCatalogo;
    for (const Stampe::VoceCatalogo& voce : Stampe::Catalogo)
        nelCatalogo.insert(std::string(voce.nome));
    EXPECT_EQ(nellUso, nelCatalogo);
}

} // namespace
