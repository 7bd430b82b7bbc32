// A file the user names for a command to write, held open by another program (a viewer
// showing the last print), is left as it is: the command says so on one line and fails,
// and writes once the file is let go. The print, the notes' export and both charts ask.
#include "support/ambiente_temporaneo.h"
#include "support/comando_cli.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace orvanta::test;

TEST(FileAperto, OgniComandoCheScriveLasciaStareIlFileTenutoAperto)
{
    AmbienteTemporaneo ambiente;
    ASSERT_EQ(EseguiCli(ambiente, "note aggiungi 'Inf. 1 1' 'una nota'").stato, 0);
    const std::string avviso = "orvanta-cli: Il file è già aperto e in uso. Chiudere il file "
                               "aperto e rilanciare la stampa.\n";
    for (const char* argomenti :
         {"stampa canto Inferno 1 -o FILE.pdf", "note esporta -o FILE.pdf",
          "metrica --statistiche --grafico FILE.svg", "concordanza giglio --grafico FILE.pdf"}) {
        const fs::path file = ambiente.Radice() / "tenuto";
        const std::string riga = std::regex_replace(argomenti, std::regex("FILE"), file.string());
        const fs::path bersaglio = file.string() + fs::path(riga.substr(riga.rfind('.'))).string();
        std::ofstream(bersaglio) << "la stampa di prima";
        const int tenuto = open(bersaglio.c_str(), O_RDONLY);
        ASSERT_GE(tenuto, 0);
        const EsitoComando rifiutato = EseguiCli(ambiente, riga);
        close(tenuto);
        EXPECT_EQ(rifiutato.stato, 1) << riga;
        EXPECT_TRUE(rifiutato.errori.ends_with(avviso)) << riga << ": " << rifiutato.errori;
        EXPECT_EQ(LeggiFile(bersaglio), "la stampa di prima") << riga;
        // Let go, the same command writes.
        EXPECT_EQ(EseguiCli(ambiente, riga).stato, 0) << riga;
        EXPECT_NE(LeggiFile(bersaglio), "la stampa di prima") << riga;
        fs::remove(bersaglio);
    }
}

} // namespace
