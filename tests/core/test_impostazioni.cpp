/*
 * Checks where the settings are read from and how a settings file overrides the program's
 * defaults. With no file, every field compared keeps its default value, and the path resolves to
 * config/orvanta/impostazioni.conf under the temporary environment's root. With a file, only the
 * keys it names change.
 */
#include "core/sistema/impostazioni.h"
#include "support/ambiente_temporaneo.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace orvanta::test;

TEST(Impostazioni, SenzaFileIValoriDelProgramma)
{
    AmbienteTemporaneo ambiente;
    const orvanta::core::Impostazioni lette = orvanta::core::LeggiImpostazioni();
    const orvanta::core::Impostazioni predefinite;
    EXPECT_EQ(lette.rigaCrediti, predefinite.rigaCrediti);
    EXPECT_EQ(lette.email, predefinite.email);
    EXPECT_EQ(orvanta::core::PercorsoImpostazioni(),
              (ambiente.Radice() / "config" / "orvanta" / "impostazioni.conf").string());
}

TEST(Impostazioni, IlFileSostituisceSoloLeChiaviCheNomina)
{
    AmbienteTemporaneo ambiente;
    std::filesystem::create_directories(ambiente.Radice() / "config" / "orvanta");
    // The file mixes a comment line, a quoted value, a CRLF line ending, an unknown key, a line
    // without "=", and a key with nothing after "=". None of these stops the reading.
    ScriviFile(orvanta::core::PercorsoImpostazioni(), "# crediti della scuola\n"
                                                      "riga_crediti = \"Liceo Belmurri - \"\n"
                                                      "email=segreteria@example.org\r\n"
                                                      "sconosciuta = x\n"
                                                      "riga senza uguale\n"
                                                      "sito =\n");
    const orvanta::core::Impostazioni lette = orvanta::core::LeggiImpostazioni();
    EXPECT_EQ(lette.rigaCrediti, "Liceo Belmurri - "); // quoted: the trailing blank stays
    // The "\r" of the CRLF line does not end up in the value.
    EXPECT_EQ(lette.email, "segreteria@example.org");
    // "sito =" with nothing after it sets an empty string rather than being skipped.
    EXPECT_EQ(lette.sito, "");
    EXPECT_EQ(lette.creatore, orvanta::core::Impostazioni().creatore);
}

} // namespace
