// orvanta-cli cerca: the companion's whole-work search, run as a user runs it.
#include "ambiente_temporaneo.h"
#include "nomi_casi.h"
#include "ricerca_testo.h"
#include "testo_poema.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;
using namespace orvanta::test;

struct Esito {
    int stato;
    std::string uscita, errori;
};

// Runs the companion with the shell-quoted arguments, its two streams kept apart.
Esito Cerca(const AmbienteTemporaneo& ambiente, const std::string& argomenti)
{
    const fs::path uscita = ambiente.Radice() / "uscita.txt", errori = ambiente.Radice() / "errori.txt";
    const std::string comando = std::string(ORVANTA_CLI) + " " + argomenti + " >" + uscita.string() +
                                " 2>" + errori.string();
    const int stato = std::system(comando.c_str());
    return {WEXITSTATUS(stato), LeggiFile(uscita), LeggiFile(errori)};
}

TEST(ComandoCerca, UsoSbagliato)
{
    AmbienteTemporaneo ambiente;
    for (const char* argomenti : {"cerca", "cerca amore guerra", "cerca ''"}) {
        const Esito e = Cerca(ambiente, argomenti);
        EXPECT_EQ(e.stato, 2) << argomenti;
        EXPECT_EQ(e.uscita, "") << argomenti;
        EXPECT_EQ(e.errori, "uso: orvanta-cli cerca TESTO\n") << argomenti;
    }
}

TEST(ComandoCerca, NessunRisultato)
{
    AmbienteTemporaneo ambiente;
    const Esito e = Cerca(ambiente, "cerca 'zqx w\xC3\xA8'");
    EXPECT_EQ(e.stato, 1);
    EXPECT_EQ(e.uscita, "ZQX W\xC3\x88 non trovato!\n0 risultati\n");
}

// The text as one shell word, whatever quotes it holds.
std::string Parola(const std::string& testo)
{
    std::string quotato = "'";
    for (const char c : testo)
        quotato += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quotato + "'";
}

// The lines expected for a text, worked out from the list itself: each occurrence in the
// capitals of a verse is one line, with the book and canto of its tag and its verse number.
std::string Attesa(const std::vector<orvanta::core::VoceOpera>& lista, const std::string& testo)
{
    static const char* const libri[] = {"Inferno", "Purgatorio", "Paradiso"};
    const std::string cercato = orvanta::core::Maiuscole(testo);
    std::string attesa;
    int n = 0;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const std::string riga = orvanta::core::Maiuscole(lista[i].testo);
        const int t = lista[i].canto;
        const int libro = t > 67 ? 2 : t > 34 ? 1 : 0;
        const int canto = t - (libro == 2 ? 67 : libro == 1 ? 34 : 0);
        for (auto at = riga.find(cercato); at != std::string::npos; at = riga.find(cercato, at + cercato.size()), ++n)
            attesa += std::string(libri[libro]) + " " + std::to_string(canto) + " " +
                      std::to_string(orvanta::core::NumeroVersoOpera(lista, i)) + ": " + lista[i].testo + "\n";
    }
    if (n == 0)
        attesa = cercato + " non trovato!\n";
    return attesa + std::to_string(n) + " risultati\n";
}

// The built-in text, and the real one installed as the user's text, which the program
// then writes to the temporary folder in its place.
class CercaNelTesto : public testing::TestWithParam<const char*> {};

TEST_P(CercaNelTesto, UnaRigaPerOgniColpoEIlTotale)
{
    AmbienteTemporaneo ambiente;
    fs::path testo = ORVANTA_POEM_FILE;
    if (std::string(GetParam()) == "riferimento") {
        testo = TestoRiferimento();
        if (testo.empty())
            GTEST_SKIP() << "the reference poem text (../shared/data/reference) is absent";
        fs::create_directories(ambiente.Dati() / "orvanta");
        fs::copy_file(testo, ambiente.Dati() / "orvanta" / "orvanta.plq");
    }
    const auto lista = orvanta::core::ListaOpera(testo.string());
    ASSERT_TRUE(lista.has_value());
    // A word of the first verse, one of the last verse, an accented word typed in capitals.
    const std::string primo = lista->front().testo.substr(0, lista->front().testo.find(' '));
    const std::string& ultimo = (*lista)[lista->size() - 4].testo;
    for (const std::string& parola :
         {primo, ultimo.substr(ultimo.rfind(' ') + 1), std::string("CITT\xC3\x80"), std::string("\xC2\xAB")}) {
        const Esito e = Cerca(ambiente, "cerca " + Parola(parola));
        const std::string attesa = Attesa(*lista, parola);
        EXPECT_EQ(e.stato, attesa.ends_with("\n0 risultati\n") ? 1 : 0) << parola;
        EXPECT_EQ(e.uscita, attesa) << parola;
    }
    // The first and the last verse are among the hits of their own words.
    const Esito e = Cerca(ambiente, "cerca " + Parola(primo));
    EXPECT_EQ(Cerca(ambiente, "cerca " + Parola(ultimo)).stato, 0);
    EXPECT_TRUE(e.uscita.starts_with("Inferno 1 1: " + lista->front().testo + "\n")) << e.uscita;
}

INSTANTIATE_TEST_SUITE_P(Testi, CercaNelTesto, testing::Values("incorporato", "riferimento"),
                         orvanta::test::NomeDelTesto());

} // namespace
