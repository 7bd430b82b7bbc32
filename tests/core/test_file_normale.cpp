// The readers of the poem, the biography, the settings and the user's text take only a
// regular file of sensible size: whatever else stands at the name is refused at once,
// without waiting on it and without reading it.
#include "core/sistema/cartella_temp.h"
#include "core/sistema/file_normale.h"
#include "core/sistema/impostazioni.h"
#include "core/sistema/risorse.h"
#include "core/testo/biografia.h"
#include "core/testo/lettore_righe.h"
#include "core/testo/terzina_casuale.h"
#include "core/testo/testo_poema.h"
#include "support/ambiente_temporaneo.h"
#include "support/file_ostili.h"
#include "support/nomi_casi.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace orvanta::test;
namespace core = orvanta::core;

TEST(ApriFileNormale, UnFileNormaleFinoAlLimiteSiLegge)
{
    AmbienteTemporaneo ambiente;
    const fs::path file = ambiente.Radice() / "poema.plq";
    const fs::path collegamento = ambiente.Radice() / "collegamento.plq";
    ScriviFile(file, "\r\nverso\r\n");
    fs::create_symlink(file, collegamento);
    for (const fs::path& p : {file, collegamento}) {
        const int fd = core::ApriFileNormale(p.string());
        EXPECT_GE(fd, 0) << p;
        ::close(fd);
        EXPECT_EQ(core::LeggiFileNormale(p.string()), "\r\nverso\r\n");
    }
    fs::resize_file(file, core::DimensioneMassimaTesto);
    EXPECT_EQ(core::LeggiFileNormale(file.string())->size(), core::DimensioneMassimaTesto);
    // The limit is the caller's to choose.
    errno = 0;
    EXPECT_FALSE(core::LeggiFileNormale(file.string(), 1000));
    EXPECT_EQ(errno, EFBIG);
    EXPECT_EQ(core::ApriFileNormale((ambiente.Radice() / "manca").string()), -1);
    EXPECT_EQ(errno, ENOENT);
}

class LettoriDavantiAFileOstili : public testing::TestWithParam<FileOstile> {};

// Each reader, in a child that is killed if it waits: all refuse, none blocks.
TEST_P(LettoriDavantiAFileOstili, RifiutanoSenzaAttendere)
{
    AmbienteTemporaneo ambiente;
    const FileOstile& ostile = GetParam();
    const std::string percorso = (ambiente.Radice() / "testo.plq").string();
    ostile.crea(percorso);
    EXPECT_EQ(EsitoInUnFiglio([&] {
                  errno = 0;
                  const int fd = core::ApriFileNormale(percorso);
                  return fd == -1 && errno == ostile.errore ? 0 : 1;
              }),
              0);
    const std::pair<const char*, std::function<bool()>> lettori[] = {
        {"LettoreRighe", [&] { return core::LettoreRighe(percorso).Aperto(); }},
        {"LeggiFileNormale", [&] { return core::LeggiFileNormale(percorso).has_value(); }},
        {"LeggiCanto", [&] { return core::LeggiCanto(percorso, 1).has_value(); }},
        {"ListaOpera", [&] { return core::ListaOpera(percorso).has_value(); }},
        {"TabellaOpera", [&] { return core::TabellaOpera(percorso).has_value(); }},
        {"LeggiTestoIni", [&] { return core::LeggiTestoIni(percorso).has_value(); }},
        {"SelezionaVersi",
         [&] {
             core::GeneratoreUniforme generatore(7);
             return core::SelezionaVersi(percorso, generatore).has_value();
         }},
    };
    for (const auto& lettore : lettori)
        EXPECT_EQ(EsitoInUnFiglio([&] { return lettore.second() ? 1 : 0; }), 0)
            << lettore.first << " (-1: it blocked, 1: it read)";
}

// The text installed by the user and the settings file are read at every start: in their
// place the built-in text and the default settings serve, at once.
TEST_P(LettoriDavantiAFileOstili, IlTestoDellUtenteELeImpostazioniCedonoIlPasso)
{
    AmbienteTemporaneo ambiente;
    const FileOstile& ostile = GetParam();
    fs::create_directories(fs::path(core::PercorsoTestoUtente()).parent_path());
    fs::create_directories(fs::path(core::PercorsoImpostazioni()).parent_path());
    ostile.crea(core::PercorsoTestoUtente());
    ostile.crea(core::PercorsoImpostazioni());
    EXPECT_EQ(EsitoInUnFiglio([] {
                  if (!core::EstraiRisorsa("orvanta.plq", core::RisorsaPoema))
                      return 1;
                  const auto incorporata = core::DatiRisorsa(core::RisorsaPoema);
                  const std::string scritta = LeggiFile(core::CartellaTemp() + "orvanta.plq");
                  if (scritta != std::string(reinterpret_cast<const char*>(incorporata.data()),
                                             incorporata.size()))
                      return 2;
                  return core::LeggiImpostazioni().rigaCrediti == core::Impostazioni{}.rigaCrediti
                             ? 0
                             : 3;
              }),
              0);
}

INSTANTIATE_TEST_SUITE_P(Ostili, LettoriDavantiAFileOstili, testing::ValuesIn(FileOstili()),
                         NomeDalCampo<&FileOstile::nome>());

} // namespace
