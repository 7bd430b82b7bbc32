// orvanta-cli cerca: the companion's whole-work search, run as a user runs it.
#include "core/studio/ricerca_testo.h"
#include "core/testo/testo_poema.h"
#include "support/ambiente_temporaneo.h"
#include "support/comando_cli.h"
#include "support/nomi_casi.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace orvanta::test;

TEST(ComandoCerca, UsoSbagliato)
{
    AmbienteTemporaneo ambiente;
    const std::string uso = "uso: orvanta-cli cerca [--senza-accenti] [--parola] TESTO\n";
    for (const auto& [argomenti, prima] :
         {std::pair<const char*, const char*>{"cerca", ""},
          {"cerca amore guerra", ""},
          {"cerca ''", ""},
          {"cerca --intera amore", "orvanta-cli: opzione sconosciuta: --intera\n"},
          {"cerca --parola", ""}}) {
        const EsitoComando e = EseguiCli(ambiente, argomenti);
        EXPECT_EQ(e.stato, 2) << argomenti;
        EXPECT_EQ(e.uscita, "") << argomenti;
        EXPECT_EQ(e.errori, prima + uso) << argomenti;
    }
}

TEST(ComandoCerca, NessunRisultato)
{
    AmbienteTemporaneo ambiente;
    const EsitoComando e = EseguiCli(ambiente, "cerca 'zqx w\xC3\xA8'");
    EXPECT_EQ(e.stato, 1);
    EXPECT_EQ(e.uscita, "ZQX W\xC3\x88 non trovato!\n0 risultati\n");
}

// The lines expected for a text, worked out from the list itself: each occurrence in the
// capitals of a verse is one line, with the book's short name and the canto of its tag and
// its verse number, as every list of the program writes a place.
std::string Attesa(const std::vector<orvanta::core::VoceOpera>& lista, const std::string& testo)
{
    static const char* const libri[] = {"Inf.", "Purg.", "Par."};
    const std::string cercato = orvanta::core::Maiuscole(testo);
    std::string attesa;
    int n = 0;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const std::string riga = orvanta::core::Maiuscole(lista[i].testo);
        const int t = lista[i].canto;
        const int libro = t > 67 ? 2 : t > 34 ? 1 : 0;
        const int canto = t - (libro == 2 ? 67 : libro == 1 ? 34 : 0);
        for (auto at = riga.find(cercato); at != std::string::npos;
             at = riga.find(cercato, at + cercato.size()), ++n)
            attesa += std::string(libri[libro]) + " " + std::to_string(canto) + " " +
                      std::to_string(orvanta::core::NumeroVersoOpera(lista, i)) + ": " +
                      lista[i].testo + "\n";
    }
    if (n == 0)
        attesa = cercato + " non trovato!\n";
    return attesa + std::to_string(n) + (n == 1 ? " risultato\n" : " risultati\n");
}

// The built-in text, and the real one installed as the user's text.
class CercaNelTesto : public testing::TestWithParam<const char*> {};

TEST_P(CercaNelTesto, UnaRigaPerOgniColpoEIlTotale)
{
    AmbienteTemporaneo ambiente;
    const fs::path testo = TestoPerComandi(ambiente, GetParam());
    if (testo.empty())
        GTEST_SKIP() << "the reference poem text (../shared/data/reference) is absent";
    const auto lista = orvanta::core::ListaOpera(testo.string());
    ASSERT_TRUE(lista.has_value());
    // A word of the first verse, one of the last verse, an accented word typed in capitals.
    const std::string primo = lista->front().testo.substr(0, lista->front().testo.find(' '));
    const std::string& ultimo = (*lista)[lista->size() - 4].testo;
    for (const std::string& parola : {primo, ultimo.substr(ultimo.rfind(' ') + 1),
                                      std::string("CITT\xC3\x80"), std::string("\xC2\xAB")}) {
        const EsitoComando e = EseguiCli(ambiente, "cerca " + ParolaShell(parola));
        const std::string attesa = Attesa(*lista, parola);
        EXPECT_EQ(e.stato, attesa.ends_with("\n0 risultati\n") ? 1 : 0) << parola;
        EXPECT_EQ(e.uscita, attesa) << parola;
    }
    // The first and the last verse are among the hits of their own words.
    const EsitoComando e = EseguiCli(ambiente, "cerca " + ParolaShell(primo));
    EXPECT_EQ(EseguiCli(ambiente, "cerca " + ParolaShell(ultimo)).stato, 0);
    EXPECT_TRUE(e.uscita.starts_with("Inf. 1 1: " + lista->front().testo + "\n")) << e.uscita;
}

INSTANTIATE_TEST_SUITE_P(Testi, CercaNelTesto, testing::Values("incorporato", "riferimento"),
                         orvanta::test::NomeDelTesto());

// A count of one takes the singular; an option the command does not know is named. On the
// built-in text, where the first verse is found once and one group rhymes in -ta.
TEST(Conteggi, UnoAlSingolareEOpzioneSconosciutaNominata)
{
    AmbienteTemporaneo ambiente;
    const auto lista = orvanta::core::ListaOpera(ORVANTA_POEM_FILE);
    ASSERT_TRUE(lista.has_value());
    const EsitoComando uno = EseguiCli(ambiente, "cerca " + ParolaShell(lista->front().testo));
    EXPECT_TRUE(uno.uscita.ends_with("\n1 risultato\n")) << uno.uscita;
    const EsitoComando gruppo = EseguiCli(ambiente, "rime ta");
    EXPECT_TRUE(gruppo.uscita.ends_with("\n1 gruppo\n")) << gruppo.uscita;
    for (const char* comando : {"cerca --boh amore", "concordanza --boh amore", "rime --boh ta"}) {
        const EsitoComando e = EseguiCli(ambiente, comando);
        EXPECT_EQ(e.stato, 2) << comando;
        EXPECT_TRUE(e.errori.starts_with("orvanta-cli: opzione sconosciuta: --boh\nuso: "))
            << comando << "\n"
            << e.errori;
    }
}

} // namespace
