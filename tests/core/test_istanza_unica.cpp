#include "ambiente_temporaneo.h"
#include "istanza_unica.h"

#include <gtest/gtest.h>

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
    ASSERT_EQ(::read(daFiglio[0], &esito, 1), 1);
    ASSERT_EQ(esito, 'y');
    orvanta::core::IstanzaUnica qui;
    EXPECT_FALSE(qui.Acquisisci());
    (void)!::write(aFiglio[1], "x", 1);
    ::waitpid(figlio, nullptr, 0);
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

} // namespace
