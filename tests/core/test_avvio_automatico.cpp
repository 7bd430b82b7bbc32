// The log-on registration as a desktop autostart entry, in a private XDG_CONFIG_HOME.
#include "core/sistema/avvio_automatico.h"
#include "support/ambiente_temporaneo.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace orvanta::test;
using orvanta::core::VoceAvvio;

// Members are built in declaration order, so ambiente_ must stay above cartella_. The folder is
// then looked up once the temporary environment exists, and CartellaSottoXdgConfigHome expects it
// under ambiente_.Radice().
class AvvioAutomatico : public testing::Test {
protected:
    // The entry file that the registry calls read and write: orvanta.desktop inside the autostart
    // folder.
    fs::path Voce() const { return fs::path(cartella_) / "orvanta.desktop"; }
    AmbienteTemporaneo ambiente_;
    std::string cartella_ = orvanta::core::CartellaAvvioAutomatico();
};

TEST_F(AvvioAutomatico, CartellaSottoXdgConfigHome)
{
    EXPECT_EQ(fs::path(cartella_), ambiente_.Radice() / "config" / "autostart");
}

TEST_F(AvvioAutomatico, ScrittaLettaCancellata)
{
    // A missing entry reads as an empty string, not as an error.
    EXPECT_EQ(orvanta::core::LeggiValoreRegistro(cartella_, VoceAvvio), "");
    ASSERT_TRUE(orvanta::core::ScriviValoreRegistro(cartella_, VoceAvvio, "/opt/orvanta/orvanta"));
    // The value read back is the Exec command, the program path followed by " /t", not the bare
    // path that was written.
    EXPECT_EQ(orvanta::core::LeggiValoreRegistro(cartella_, VoceAvvio), "/opt/orvanta/orvanta /t");
    const std::string voce = LeggiFile(Voce());
    // rfind from position 0 can only match at the start, so the entry must open with its group
    // header.
    EXPECT_EQ(voce.rfind("[Desktop Entry]\n", 0), 0u);
    EXPECT_NE(voce.find("\nType=Application\n"), std::string::npos);
    // Each key is searched with a newline on both sides so only a whole line matches. Without the
    // leading newline, "Exec=" would also match inside "TryExec=".
    EXPECT_NE(voce.find("\nExec=/opt/orvanta/orvanta /t\n"), std::string::npos);
    // A session skips the entry once the program it starts is gone.
    EXPECT_NE(voce.find("\nTryExec=/opt/orvanta/orvanta\n"), std::string::npos);
    // Rewriting replaces the entry.
    ASSERT_TRUE(orvanta::core::ScriviValoreRegistro(cartella_, VoceAvvio, "/usr/bin/orvanta"));
    EXPECT_EQ(orvanta::core::LeggiValoreRegistro(cartella_, VoceAvvio), "/usr/bin/orvanta /t");
    orvanta::core::CancellaValoreRegistro(cartella_, VoceAvvio);
    EXPECT_FALSE(fs::exists(Voce()));
    EXPECT_EQ(orvanta::core::LeggiValoreRegistro(cartella_, VoceAvvio), "");
    // A second delete, with the file already gone, must go through quietly; there is no result to
    // check.
    orvanta::core::CancellaValoreRegistro(cartella_, VoceAvvio); // nothing left to delete
}

// A symlink standing where the entry goes must be replaced, not written through. The target keeps
// "intatto" and the entry ends up as a plain file.
TEST_F(AvvioAutomatico, UnCollegamentoAlPostoDellaVoceNonVieneSeguito)
{
    fs::create_directories(cartella_);
    const fs::path bersaglio = ambiente_.Radice() / "bersaglio";
    ScriviFile(bersaglio, "intatto");
    fs::create_symlink(bersaglio, Voce());
    ASSERT_TRUE(orvanta::core::ScriviValoreRegistro(cartella_, VoceAvvio, "/opt/orvanta/orvanta"));
    EXPECT_EQ(LeggiFile(bersaglio), "intatto");
    EXPECT_FALSE(fs::is_symlink(Voce()));
}

TEST_F(AvvioAutomatico, ScritturaImpossibileRestituisceFalso)
{
    // The autostart folder cannot be made: a file stands where it should be.
    fs::create_directories(fs::path(cartella_).parent_path());
    ScriviFile(cartella_, "");
    // With a regular file at the folder's path the write cannot happen, and the failure comes back
    // as false rather than as an exception.
    EXPECT_FALSE(orvanta::core::ScriviValoreRegistro(cartella_, VoceAvvio, "/opt/orvanta/orvanta"));
}

struct CasoLettura {
    const char* nome;
    // A std::string so a case can hold a NUL byte. NulNelValore passes length 30, which keeps the
    // NUL, "anta" and the final newline, and reading stops at the NUL, giving "orv".
    std::string voce;
    const char* valore;
};

class LetturaVoce : public testing::TestWithParam<CasoLettura> {};

// The cases show the reading rules. Spaces around = and at the line end are trimmed, CR LF ends
// count as plain ends, and an empty Exec reads as "". Only Exec inside [Desktop Entry] counts, and
// TryExec is not taken for Exec.
TEST_P(LetturaVoce, ValoreDiExec)
{
    AmbienteTemporaneo ambiente;
    const std::string cartella = orvanta::core::CartellaAvvioAutomatico();
    fs::create_directories(cartella);
    ScriviFile(fs::path(cartella) / "orvanta.desktop", GetParam().voce);
    EXPECT_EQ(orvanta::core::LeggiValoreRegistro(cartella, VoceAvvio), GetParam().valore);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Casi, LetturaVoce,
    testing::Values(
        CasoLettura{"Semplice", "[Desktop Entry]\nExec=orvanta /t\n", "orvanta /t"},
        CasoLettura{"SpaziAttornoAllUguale", "[Desktop Entry]\nExec = orvanta /t \n", "orvanta /t"},
        CasoLettura{"FineRigaCrLf", "[Desktop Entry]\r\nExec=orvanta\r\n", "orvanta"},
        CasoLettura{"ExecVuoto", "[Desktop Entry]\nExec=\n", ""},
        CasoLettura{"SenzaExec", "[Desktop Entry]\nName=Orvanta\n", ""},
        CasoLettura{"ExecInUnAltroGruppo",
                    "[Desktop Entry]\nName=Orvanta\n[Desktop Action Nuova]\nExec=orvanta\n", ""},
        CasoLettura{"ExecXPrefisso", "[Desktop Entry]\nTryExec=orvanta\n", ""},
        CasoLettura{"NulNelValore", std::string("[Desktop Entry]\nExec=orv\0anta\n", 30), "orv"}),
    [](const auto& info) { return std::string(info.param.nome); });
// clang-format on

struct CasoComando {
    const char* nome;
    const char* programma;
    const char* exec;    // the Exec argument list
    // The entry's string escaping goes on top: each backslash is doubled and a newline is written
    // as \n. So "/opt/\$x/orvanta" /t appears in the file as "/opt/\\$x/orvanta" /t.
    const char* nelFile; // the same as written in the entry
};

class Comando : public testing::TestWithParam<CasoComando> {};

TEST_P(Comando, VirgoletteEdEscape)
{
    // Both levels are checked: first the returned argument list, then the Exec line as written to
    // a real entry.
    EXPECT_EQ(orvanta::core::ComandoAvvio(GetParam().programma), GetParam().exec);
    AmbienteTemporaneo ambiente;
    const std::string cartella = orvanta::core::CartellaAvvioAutomatico();
    ASSERT_TRUE(orvanta::core::ScriviValoreRegistro(cartella, VoceAvvio, GetParam().programma));
    EXPECT_NE(LeggiFile(fs::path(cartella) / "orvanta.desktop")
                  .find(std::string("\nExec=") + GetParam().nelFile + "\n"),
              std::string::npos);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Casi, Comando,
    testing::Values(
        CasoComando{"Semplice", "/usr/bin/orvanta", "/usr/bin/orvanta /t", "/usr/bin/orvanta /t"},
        CasoComando{"Spazio", "/opt/Ostrana Orvanta/orvanta", "\"/opt/Ostrana Orvanta/orvanta\" /t",
                    "\"/opt/Ostrana Orvanta/orvanta\" /t"},
        CasoComando{"Dollaro", "/opt/$x/orvanta", "\"/opt/\\$x/orvanta\" /t",
                    "\"/opt/\\\\$x/orvanta\" /t"},
        CasoComando{"Percento", "/opt/100%/orvanta", "/opt/100%%/orvanta /t",
                    "/opt/100%%/orvanta /t"},
        CasoComando{"Barra", "/opt/a\\b/orvanta", "\"/opt/a\\\\b/orvanta\" /t",
                    "\"/opt/a\\\\\\\\b/orvanta\" /t"},
        CasoComando{"Virgolette", "/opt/\"x\"/orvanta", "\"/opt/\\\"x\\\"/orvanta\" /t",
                    "\"/opt/\\\\\"x\\\\\"/orvanta\" /t"},
        CasoComando{"ACapo", "/opt/a\nb/orvanta", "\"/opt/a\nb/orvanta\" /t",
                    "\"/opt/a\\nb/orvanta\" /t"}),
    [](const auto& info) { return std::string(info.param.nome); });
// clang-format on

TEST(ProgrammaDaAvviare, NellaCartellaDelProgramma)
{
    const std::string programma = orvanta::core::ProgrammaDaAvviare();
    EXPECT_EQ(programma.front(), '/');
    EXPECT_TRUE(programma.ends_with("/orvanta"));
    // The path is absolute, ends in /orvanta, and sits in the folder of the running executable as
    // resolved through /proc/self/exe.
    EXPECT_EQ(fs::path(programma).parent_path(), fs::canonical("/proc/self/exe").parent_path());
}

} // namespace
