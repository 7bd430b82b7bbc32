/*
 * Tests the single-instance lock across objects and processes. A second IstanzaUnica fails to
 * acquire the lock while the first holds it, and succeeds once the holder is destroyed or its
 * process has exited, even without running destructors. Another living process blocks acquisition.
 * Anything other than a regular file at the lock's path makes Acquisisci throw a runtime_error
 * naming that path. These checks run in a child, so a call that waits is cut off.
 */
#include "core/sistema/cartella_temp.h"
#include "core/sistema/istanza_unica.h"
#include "support/ambiente_temporaneo.h"
#include "support/file_ostili.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace orvanta::test;

TEST(IstanzaUnica, LaSecondaNonParteFinchéLaPrimaVive)
{
    AmbienteTemporaneo ambiente;
    {
        orvanta::core::IstanzaUnica prima;
        ASSERT_TRUE(prima.Acquisisci());
        orvanta::core::IstanzaUnica seconda;
        EXPECT_FALSE(seconda.Acquisisci());
    }
    orvanta::core::IstanzaUnica dopo;
    EXPECT_TRUE(dopo.Acquisisci());
}

TEST(IstanzaUnica, UnAltroProcessoViveEBlocca)
{
    AmbienteTemporaneo ambiente;
    // The daFiglio pipe carries the child's result to the parent. The aFiglio pipe keeps the child
    // alive, holding the lock, until the parent writes to it.
    int daFiglio[2], aFiglio[2];
    ASSERT_EQ(::pipe(daFiglio), 0);
    ASSERT_EQ(::pipe(aFiglio), 0);
    const pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        orvanta::core::IstanzaUnica istanza;
        const char esito = istanza.Acquisisci() ? 'y' : 'n';
        (void)!::write(daFiglio[1], &esito, 1);
        char c;
        (void)!::read(aFiglio[0], &c, 1); // holds the lock until the parent says so
        ::_exit(0);
    }
    char esito = 0;
    // Blocking on this read ensures the child has already tried the lock before the parent tries
    // it here.
    ASSERT_EQ(::read(daFiglio[0], &esito, 1), 1);
    ASSERT_EQ(esito, 'y');
    orvanta::core::IstanzaUnica qui;
    EXPECT_FALSE(qui.Acquisisci());
    (void)!::write(aFiglio[1], "x", 1);
    ::waitpid(figlio, nullptr, 0);
    // Once the child has been reaped its lock is gone, and the same object that failed before now
    // succeeds.
    EXPECT_TRUE(qui.Acquisisci());
    for (int fd : {daFiglio[0], daFiglio[1], aFiglio[0], aFiglio[1]})
        ::close(fd);
}

TEST(IstanzaUnica, UnProcessoMortoNonBlocca)
{
    AmbienteTemporaneo ambiente;
    const pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        orvanta::core::IstanzaUnica istanza;
        istanza.Acquisisci();
        ::_exit(istanza.Acquisisci() ? 0 : 1); // dies holding the lock: no destructor runs
    }
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    ASSERT_EQ(WEXITSTATUS(stato), 0);
    orvanta::core::IstanzaUnica dopo;
    EXPECT_TRUE(dopo.Acquisisci());
}

// Whatever stands at the lock's name instead of a regular file is reported, naming the file,
// never waited on and never mistaken for another running instance.
TEST(IstanzaUnica, UnBloccoInutilizzabileVieneDetto)
{
    const std::pair<const char*, void (*)(const std::filesystem::path&)> casi[] = {
        {"cartella", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
        {"collegamento",
         [](const std::filesystem::path& p) {
             // The link points to a ".vero" name that is never created, so it dangles.
             std::filesystem::create_symlink(p.string() + ".vero", p);
         }},
        {"fifo", [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0600); }},
    };
    for (const auto& [nome, crea] : casi) {
        // A fresh environment for each case keeps the previous case's lock path from interfering.
        AmbienteTemporaneo ambiente;
        const std::string blocco = orvanta::core::CartellaTemp() + "orvanta.lock";
        crea(blocco);
        EXPECT_EQ(EsitoInUnFiglio([&] {
                      orvanta::core::IstanzaUnica istanza;
                      try {
                          istanza.Acquisisci();
                      } catch (const std::runtime_error& e) {
                          return std::string(e.what()).find(blocco) != std::string::npos ? 0 : 2;
                      }
                      // Returning 1 means no exception was thrown. Returning 2 means the
                      // exception's message does not contain the lock's path.
                      return 1;
                  }),
                  0)
            << nome;
    }
}

} // namespace
