// orvanta-cli affianca, verso --a-fronte and varianti as a user runs them, on second texts
// made at test time from the built-in text: an Italian edition with known changes and a
// canto of other length, kept, listed, shown beside verses, compared and removed.
#include "support/ambiente_temporaneo.h"
#include "support/comando_cli.h"
#include "support/edizioni/edizioni_di_prova.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace orvanta::test;

TEST(Affianca, SalvaElencaAffiancaConfrontaERimuove)
{
    AmbienteTemporaneo ambiente;
    Opera opera = LeggiOpera(LeggiFile(ORVANTA_POEM_FILE));
    // Two known readings in the first canto, one in the second, a line fewer in the third.
    opera[0][1] = "ecco " + opera[0][1];
    opera[0][4] += " ancora";
    opera[1][0] = "ecco " + opera[1][0];
    opera[2].pop_back();
    Impaginazione impaginazione;
    impaginazione.intestazione = IntestazioneVaria;
    impaginazione.materiaIniziale = impaginazione.frontespizio = true;
    const fs::path file = ambiente.Radice() / "edizione 1921.txt";
    ScriviFile(file, Edizione(opera, impaginazione));

    const auto salvato =
        EseguiCli(ambiente, "affianca " + ParolaShell(file.string()) + " --lingua it");
    ASSERT_EQ(salvato.stato, 0) << salvato.errori;
    EXPECT_NE(salvato.uscita.find("Testo a fronte \"edizione_1921\" (lingua it)"),
              std::string::npos)
        << salvato.uscita;
    EXPECT_NE(salvato.uscita.find("99 canti riga per riga"), std::string::npos) << salvato.uscita;
    EXPECT_NE(salvato.errori.find("prima del canto 1 dell'Inferno"), std::string::npos)
        << salvato.errori;
    EXPECT_TRUE(fs::is_regular_file(ambiente.Dati() / "orvanta" / "fronte" / "edizione_1921.txt"));

    struct Caso {
        std::string argomenti;
        int stato;
        std::string atteso; // in the output, or in the errors when the status is not 0
    };
    const Caso casi[] = {
        {"affianca --elenco", 0, "edizione_1921\tit\n"},
        {"verso 'Inf. I 2' --a-fronte edizione_1921", 0,
         "\n\necco " + opera[0][1].substr(5) + "\n[edizione_1921, riga per riga]\n"},
        {"verso --terzina 'Inf. III 1' --a-fronte edizione_1921", 0,
         "[edizione_1921, per terzine: accanto ai versi 1-3]\n"},
        {"varianti edizione_1921 Inferno 1", 0,
         "Inf. 1 2\t\"\" -> \"ecco\"\nInf. 1 5\t\"\" -> \"ancora\"\nInferno 1: 2 versi con "
         "varianti\n"},
        {"varianti edizione_1921 Inferno", 0,
         "Inferno 3: righe in numero diverso dai versi, non confrontato\n"},
        {"varianti edizione_1921 --ignora-grafia", 0, "Totale: 3 versi con varianti; 1 canto"},
        {"varianti edizione_1921 Purgatorio 4", 1, ""},
        {"verso 'Inf. I 2' --a-fronte altro", 1, "nessun testo a fronte si chiama \"altro\""},
        {"affianca --rimuovi ../orvanta.plq", 1, "non può cominciare con"},
        {"affianca " + ParolaShell(file.string()) + " --nome 'a/b'", 1, "può contenere soltanto"},
        {"affianca " + ParolaShell(file.string()) + " --lingua 'it/..'", 1, "codice di lingua"},
        {"affianca", 2, "uso: orvanta-cli affianca"},
        {"affianca --elenco x", 2, "uso: orvanta-cli affianca"},
        {"varianti", 2, "uso: orvanta-cli varianti"},
        {"varianti edizione_1921 Paradiso 34", 1, ""},
        {"affianca --rimuovi edizione_1921", 0, "rimosso"},
        {"affianca --elenco", 1, "Nessun testo a fronte"},
    };
    for (const auto& caso : casi) {
        const auto esito = EseguiCli(ambiente, caso.argomenti);
        EXPECT_EQ(esito.stato, caso.stato) << caso.argomenti << "\n" << esito.errori;
        const std::string& dove = caso.stato == 0 ? esito.uscita : esito.errori;
        EXPECT_NE(dove.find(caso.atteso), std::string::npos) << caso.argomenti << ":\n"
                                                             << esito.uscita << esito.errori;
    }
    EXPECT_TRUE(fs::is_empty(ambiente.Dati() / "orvanta" / "fronte"));
}

} // namespace
