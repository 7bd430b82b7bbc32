#include "ambiente_temporaneo.h"
#include "cartella_temp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace orvanta::test;

mode_t Modo(const fs::path& p)
{
    struct stat st {};
    ::lstat(p.c_str(), &st);
    return st.st_mode & 07777;
}

TEST(CartellaTemp, CartellaPrivataNelRuntimeDellUtente)
{
    AmbienteTemporaneo ambiente;
    const std::string cartella = orvanta::core::CartellaTemp();
    EXPECT_EQ(cartella, (ambiente.Runtime() / "orvanta").string() + "/");
    EXPECT_TRUE(fs::is_directory(cartella));
    EXPECT_EQ(Modo(ambiente.Runtime() / "orvanta"), 0700u);
    // Looked up anew each time, always the same answer, exactly one "/" before a name.
    EXPECT_EQ(orvanta::core::CartellaTemp(), cartella);
    EXPECT_EQ((cartella + "x").find("//"), std::string::npos);
}

TEST(CartellaTemp, SenzaRuntimeUsaLaCartellaDiSistemaConLUid)
{
    AmbienteTemporaneo ambiente;
    ::unsetenv("XDG_RUNTIME_DIR");
    const char* tmpdir = std::getenv("TMPDIR");
    const std::string vecchio = tmpdir ? tmpdir : "";
    ::setenv("TMPDIR", ambiente.Radice().c_str(), 1);
    const std::string cartella = orvanta::core::CartellaTemp();
    if (tmpdir)
        ::setenv("TMPDIR", vecchio.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    EXPECT_EQ(cartella, (ambiente.Radice() / ("orvanta-" + std::to_string(::geteuid()))).string() + "/");
}

TEST(CartellaTemp, RuntimeInutilizzabileIgnorato)
{
    AmbienteTemporaneo ambiente;
    ::setenv("XDG_RUNTIME_DIR", "relativo", 1);
    EXPECT_EQ(orvanta::core::CartellaTemp().find("relativo"), std::string::npos);
}

TEST(CartellaTemp, RifiutaUnCollegamentoSimbolico)
{
    AmbienteTemporaneo ambiente;
    fs::create_directory(ambiente.Radice() / "altrove");
    fs::create_directory_symlink(ambiente.Radice() / "altrove", ambiente.Runtime() / "orvanta");
    EXPECT_THROW(orvanta::core::CartellaTemp(), std::runtime_error);
}

TEST(CartellaTemp, RifiutaUnFileAlPostoDellaCartella)
{
    AmbienteTemporaneo ambiente;
    ScriviFile(ambiente.Runtime() / "orvanta", "x");
    EXPECT_THROW(orvanta::core::CartellaTemp(), std::runtime_error);
}

TEST(CartellaTemp, RifiutaUnaCartellaDiAltri)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    AmbienteTemporaneo ambiente;
    fs::create_directory(ambiente.Runtime() / "orvanta");
    ASSERT_EQ(::chown((ambiente.Runtime() / "orvanta").c_str(), 65534, 65534), 0);
    EXPECT_THROW(orvanta::core::CartellaTemp(), std::runtime_error);
}

TEST(CartellaTemp, ChiudeUnaCartellaPropriaTroppoAperta)
{
    AmbienteTemporaneo ambiente;
    fs::create_directory(ambiente.Runtime() / "orvanta");
    ::chmod((ambiente.Runtime() / "orvanta").c_str(), 0777);
    orvanta::core::CartellaTemp();
    EXPECT_EQ(Modo(ambiente.Runtime() / "orvanta"), 0700u);
}

TEST(PercorsoApp, CartellaDelProgrammaSenzaBarraFinale)
{
    const std::string cartella = orvanta::core::PercorsoApp();
    EXPECT_EQ(cartella, fs::read_symlink("/proc/self/exe").parent_path().string());
    EXPECT_NE(cartella.back(), '/');
}

TEST(EsisteFile, SoloUnFileLeggibile)
{
    AmbienteTemporaneo ambiente;
    ScriviFile(ambiente.Radice() / "c_e", "x");
    ScriviFile(ambiente.Radice() / "vuoto", "");
    EXPECT_TRUE(orvanta::core::EsisteFile((ambiente.Radice() / "c_e").string()));
    EXPECT_TRUE(orvanta::core::EsisteFile((ambiente.Radice() / "vuoto").string()));
    EXPECT_FALSE(orvanta::core::EsisteFile((ambiente.Radice() / "manca").string()));
    EXPECT_FALSE(orvanta::core::EsisteFile(ambiente.Radice().string()));
    EXPECT_FALSE(orvanta::core::EsisteFile(""));
}

TEST(Pulizia, CancellaSoloIFileDelProgramma)
{
    AmbienteTemporaneo ambiente;
    const fs::path cartella = orvanta::core::CartellaTemp();
    const std::vector<std::string> nostri{
        "orvanta.plq", "vorlano.plq", "vorlano.gif", "curva.gif", "fregio.gif",
        "Inferno_1.pdf", "Inferno_34.pdf", "Purgatorio_33.pdf", "Paradiso_1.pdf",
        "vorlano.pdf", "numeri.pdf", "inferno.pdf", "purgatorio.pdf", "paradiso.pdf", "orvanta.pdf"};
    const std::vector<std::string> altrui{"Inferno_35.pdf", "Purgatorio_34.pdf", "mio.pdf",
                                          "Inferno_0.pdf", "orvanta.txt"};
    for (const auto& n : nostri)
        ScriviFile(cartella / n, "x");
    for (const auto& n : altrui)
        ScriviFile(cartella / n, "x");
    orvanta::core::CancellaTemporanei();
    orvanta::core::CancellaPdf();
    for (const auto& n : nostri)
        EXPECT_FALSE(fs::exists(cartella / n)) << n;
    for (const auto& n : altrui)
        EXPECT_TRUE(fs::exists(cartella / n)) << n;
    // Nothing to delete is no error.
    orvanta::core::CancellaTemporanei();
    orvanta::core::CancellaPdf();
}

} // namespace
