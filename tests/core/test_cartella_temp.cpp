/*
 * Tests the private temporary folder, the program's own folder, the file-existence check, and the
 * cleanup at quit and at start, each inside an AmbienteTemporaneo. CartellaTemp returns
 * XDG_RUNTIME_DIR/orvanta/, or TMPDIR/orvanta-<euid>/ without a usable runtime folder, and leaves
 * it at mode 0700. It throws std::runtime_error when a symlink, a file or another user's folder
 * stands there. Files registered with RicordaFileScritto are removed by CancellaTemporanei and
 * CancellaPdf. RipulisciAllAvvio clears non-regular entries under the program's names and leftover
 * .part- files.
 */
#include "core/sistema/avvio_automatico.h"
#include "core/sistema/cartella_temp.h"
#include "core/sistema/risorse.h"
#include "core/sistema/scrittura_atomica.h"
#include "support/ambiente_temporaneo.h"
#include "support/file_ostili.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace orvanta::test;

// lstat reads the entry itself, so a symlink's own mode is seen rather than its target's. The mask
// keeps the permission, setuid, setgid and sticky bits.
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
    // The trailing slash lets callers append a file name directly, as the "x" check below relies
    // on.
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
    // The effective uid keeps users apart in a shared folder: with euid 1000 the name would be
    // orvanta-1000/.
    EXPECT_EQ(cartella,
              (ambiente.Radice() / ("orvanta-" + std::to_string(::geteuid()))).string() + "/");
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
    // Once the folder belongs to a different uid, CartellaTemp refuses it instead of using it.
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
    // Here the link target is taken without canonicalizing, and the result has no trailing slash,
    // unlike CartellaTemp.
    EXPECT_EQ(cartella, fs::read_symlink("/proc/self/exe").parent_path().string());
    EXPECT_NE(cartella.back(), '/');
}

// Told from the entry alone: a FIFO makes it neither wait nor say yes.
TEST(EsisteFile, SoloUnFileNormaleLeggibile)
{
    AmbienteTemporaneo ambiente;
    const fs::path r = ambiente.Radice();
    ScriviFile(r / "c_e", "x");
    ScriviFile(r / "vuoto", "");
    fs::create_symlink(r / "c_e", r / "collegamento");
    fs::create_symlink(r / "manca", r / "rotto");
    ASSERT_EQ(::mkfifo((r / "fifo").c_str(), 0600), 0);
    // The lambda counts wrong answers, and the count that comes back through EsitoInUnFiglio must
    // be 0.
    EXPECT_EQ(EsitoInUnFiglio([&] {
                  const std::pair<const char*, bool> casi[] = {
                      {"c_e", true},    {"vuoto", true},  {"collegamento", true},
                      {"manca", false}, {"rotto", false}, {"fifo", false},
                  };
                  int sbagliati = 0;
                  for (const auto& [nome, atteso] : casi)
                      sbagliati += orvanta::core::EsisteFile((r / nome).string()) != atteso;
                  // The folder itself and the empty path must also give false; each bool adds 0 or
                  // 1.
                  sbagliati +=
                      orvanta::core::EsisteFile(r.string()) + orvanta::core::EsisteFile("");
                  return sbagliati;
              }),
              0);
}

// Quitting deletes what this run wrote under the program's names, as long as it is still
// there: a file the companion wrote since under the same name, and the files of other
// names, stay.
TEST(Pulizia, CancellaSoloIFileScrittiDaQuestaEsecuzione)
{
    AmbienteTemporaneo ambiente;
    const fs::path cartella = orvanta::core::CartellaTemp();
    // Program names. The altrui names lie outside the canto counts (Inferno 1 to 34, Purgatorio 1
    // to 33) or are other names, so no cleanup may touch them.
    const std::vector<std::string> nostri{
        "orvanta.plq",   "vorlano.plq",    "vorlano.gif",       "curva.gif",      "fregio.gif",
        "Inferno_1.pdf", "Inferno_34.pdf", "Purgatorio_33.pdf", "Paradiso_1.pdf", "vorlano.pdf",
        "numeri.pdf",    "inferno.pdf",    "purgatorio.pdf",    "paradiso.pdf",   "orvanta.pdf"};
    const std::vector<std::string> altrui{"Inferno_35.pdf", "Purgatorio_34.pdf", "mio.pdf",
                                          "Inferno_0.pdf", "orvanta.txt"};
    for (const auto& n : nostri) {
        ScriviFile(cartella / n, "x");
        // Registering marks each path as written by this run; the altrui files are written but
        // never registered.
        orvanta::core::RicordaFileScritto((cartella / n).string());
    }
    for (const auto& n : altrui)
        ScriviFile(cartella / n, "x");
    // The companion, another process, prints and extracts under two of the same names.
    const std::vector<std::string> delCompagno{"numeri.pdf", "vorlano.gif"};
    ASSERT_EQ(EsitoInUnFiglio([&] {
                  for (const auto& n : delCompagno)
                      orvanta::core::ScriviFileAtomico((cartella / n).string(), {});
                  return 0;
              }),
              0);
    orvanta::core::CancellaTemporanei();
    orvanta::core::CancellaPdf();
    for (const auto& n : nostri) {
        const bool compagno =
            std::find(delCompagno.begin(), delCompagno.end(), n) != delCompagno.end();
        EXPECT_EQ(fs::exists(cartella / n), compagno) << n;
    }
    for (const auto& n : altrui)
        EXPECT_TRUE(fs::exists(cartella / n)) << n;
    // Nothing to delete is no error.
    orvanta::core::CancellaTemporanei();
    orvanta::core::CancellaPdf();
}

// At start: what stands under the program's names and is no regular file goes, without
// being opened; so do the leftovers of killed writers in the three folders it writes to.
TEST(Pulizia, AllAvvioViaCioCheNonEUnFileNormale)
{
    AmbienteTemporaneo ambiente;
    const fs::path t = orvanta::core::CartellaTemp();
    // The user data folder, the parent of PercorsoTestoUtente, is one of the three folders checked
    // for leftovers.
    const fs::path dati = fs::path(orvanta::core::PercorsoTestoUtente()).parent_path();
    const fs::path avvio = orvanta::core::CartellaAvvioAutomatico();
    fs::create_directories(dati);
    fs::create_directories(avvio);
    // FIFOs, a link to /dev/zero and a dangling link under program names must all go. mio.pdf is a
    // FIFO under a foreign name, orvanta.pdf is a directory, and inferno.pdf is a regular file;
    // these three stay.
    ASSERT_EQ(::mkfifo((t / "vorlano.gif").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((t / "Paradiso_33.pdf").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", t / "orvanta.plq");
    fs::create_symlink(t / "altrove.pdf", t / "numeri.pdf");
    ASSERT_EQ(::mkfifo((t / "mio.pdf").c_str(), 0600), 0);
    fs::create_directory(t / "orvanta.pdf");
    ScriviFile(t / "inferno.pdf", "stampa");
    // One writer's leftover in each of the temp, data and autostart folders.
    for (const fs::path& cartella : {t, dati, avvio})
        ScriviFile(cartella / ".x.part-AbCdEf", "avanzo");
    EXPECT_EQ(EsitoInUnFiglio([] {
                  orvanta::core::RipulisciAllAvvio();
                  return 0;
              }),
              0);
    // symlink_status looks at the entry itself. numeri.pdf points to a missing altrove.pdf, so
    // plain exists() would already say false even while the link was still there.
    for (const char* via : {"vorlano.gif", "Paradiso_33.pdf", "orvanta.plq", "numeri.pdf"})
        EXPECT_FALSE(fs::exists(fs::symlink_status(t / via))) << via;
    EXPECT_EQ(fs::symlink_status(t / "mio.pdf").type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_directory(t / "orvanta.pdf"));
    EXPECT_EQ(LeggiFile(t / "inferno.pdf"), "stampa");
    for (const fs::path& cartella : {t, dati, avvio})
        EXPECT_FALSE(fs::exists(cartella / ".x.part-AbCdEf")) << cartella;
}

} // namespace
