// The reader's preferences: what is written is read back, and whatever the file holds
// reads as a valid value.
#include "core/sistema/preferenze.h"
#include "support/ambiente_temporaneo.h"

#include <climits>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <system_error>

namespace {

using orvanta::core::LeggiPreferenze;
using orvanta::core::PercorsoPreferenze;
using orvanta::core::Preferenze;
using namespace orvanta::test;

TEST(Preferenze, CioCheSiScriveSiRilegge)
{
    // While ambiente lives, PercorsoPreferenze resolves under its root, as the next check shows,
    // so the file written here lands there.
    AmbienteTemporaneo ambiente;
    EXPECT_EQ(PercorsoPreferenze(),
              (ambiente.Radice() / "config" / "orvanta" / "lettura.conf").string());
    Preferenze scritte;
    scritte.Imposta("zoom", 20);
    scritte.Imposta("finestra.x", -1200);
    scritte.ImpostaVeroFalso("finestra.massimizzata", true);
    scritte.Imposta("ricerca", std::string(" amor \"che\" move "));
    scritte.Imposta("font", std::string("DejaVu Serif\nseconda riga"));
    orvanta::core::ScriviPreferenze(scritte);

    const Preferenze lette = LeggiPreferenze();
    EXPECT_EQ(lette.Intero("zoom", 10, 8, 48), 20);
    // The range is the whole int range, so no clamping applies and the negative value comes back
    // unchanged.
    EXPECT_EQ(lette.Intero("finestra.x", 0, INT_MIN, INT_MAX), -1200);
    EXPECT_TRUE(lette.VeroFalso("finestra.massimizzata", false));
    // Reading keeps the leading and trailing blanks and the inner quotes of the value.
    EXPECT_EQ(lette.Testo("ricerca"), " amor \"che\" move ");    // blanks and quotes kept
    EXPECT_EQ(lette.Testo("font"), "DejaVu Serif seconda riga"); // no line end in the file
    EXPECT_EQ(lette.Testo("mai scritta", "predefinita"), "predefinita");
    struct stat info {};
    ASSERT_EQ(stat(PercorsoPreferenze().c_str(), &info), 0);
    // The mask 0777 drops the file-type bits, leaving only the permissions: read and write for the
    // owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Whatever a hand or another version left in the file reads as a valid value.
TEST(Preferenze, OgniValoreFuoriPostoDiventaIlPiuVicinoValido)
{
    AmbienteTemporaneo ambiente;
    std::filesystem::create_directories(std::filesystem::path(PercorsoPreferenze()).parent_path());
    // The file is written by hand, bypassing ScriviPreferenze: spaces around '=', a CR LF ending,
    // values too large for an int, text, an empty value, a line without '=' and a line starting
    // with '#'.
    ScriviFile(PercorsoPreferenze(), "zoom = 500\n"
                                     "piccolo=-3\r\n"
                                     "enorme = 99999999999999999999\n"
                                     "negativo = -99999999999999999999\n"
                                     "parola = dodici\n"
                                     "misto = 12abc\n"
                                     "vuoto =\n"
                                     "vero = forse\n"
                                     "riga senza uguale\n"
                                     "# zoom = 9\n");
    const Preferenze lette = LeggiPreferenze();
    struct Caso {
        const char* chiave;
        int atteso;
    };
    // With default 10 and range 8..48, 500 clamps to 48 and -3 to 8. The huge positive value
    // clamps to 48 and the huge negative one to 8. Text, trailing letters, an empty value and a
    // missing key give 10. The '#' line leaves zoom at 48.
    for (const Caso& caso :
         {Caso{"zoom", 48}, Caso{"piccolo", 8}, Caso{"enorme", 48}, Caso{"negativo", 8},
          Caso{"parola", 10}, Caso{"misto", 10}, Caso{"vuoto", 10}, Caso{"mancante", 10}})
        EXPECT_EQ(lette.Intero(caso.chiave, 10, 8, 48), caso.atteso) << caso.chiave;
    // "forse" is neither true nor false, so whichever default is passed comes back.
    EXPECT_TRUE(lette.VeroFalso("vero", true));
    EXPECT_FALSE(lette.VeroFalso("vero", false));
}

TEST(Preferenze, UnFileCheNonSiLeggeDaIValoriPredefiniti)
{
    AmbienteTemporaneo ambiente;
    std::filesystem::create_directories(PercorsoPreferenze()); // a folder in its place
    // Reading a folder does not throw; it gives no entries.
    EXPECT_TRUE(LeggiPreferenze().Voci().empty());
    Preferenze preferenze;
    preferenze.Imposta("zoom", 12);
    // Writing, unlike reading, reports the failure as std::system_error.
    EXPECT_THROW(orvanta::core::ScriviPreferenze(preferenze), std::system_error);
}

} // namespace
