// Running the companion as a user does, from a shell, with its output and errors kept apart.
#pragma once

#include "ambiente_temporaneo.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/wait.h>

namespace orvanta::test {

struct EsitoComando {
    int stato;
    std::string uscita, errori;
};

// The text as one shell word, whatever quotes it holds.
inline std::string ParolaShell(const std::string& testo)
{
    std::string quotato = "'";
    for (const char c : testo)
        quotato += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quotato + "'";
}

// Runs a shell command line with its output and errors kept in the environment's folder.
inline EsitoComando EseguiShell(const AmbienteTemporaneo& ambiente, const std::string& comando)
{
    const auto uscita = ambiente.Radice() / "uscita.txt", errori = ambiente.Radice() / "errori.txt";
    const std::string riga = "{ " + comando + "; } >" + ParolaShell(uscita.string()) + " 2>" +
                             ParolaShell(errori.string());
    const int stato = std::system(riga.c_str());
    return {WEXITSTATUS(stato), LeggiFile(uscita), LeggiFile(errori)};
}

// Runs orvanta-cli with the arguments as a shell writes them, in the environment's folder.
inline EsitoComando EseguiCli(const AmbienteTemporaneo& ambiente, const std::string& argomenti)
{
    return EseguiShell(ambiente, std::string(ORVANTA_CLI) + " " + argomenti);
}

// The text a command runs on: the built-in one ("incorporato"), or the real one
// ("riferimento") installed as the user's text, which the companion then reads in its
// place. Empty when the real one is absent.
inline std::filesystem::path TestoPerComandi(const AmbienteTemporaneo& ambiente,
                                             std::string_view nome)
{
    if (nome != "riferimento")
        return ORVANTA_POEM_FILE;
    const std::filesystem::path testo = TestoRiferimento();
    if (!testo.empty()) {
        std::filesystem::create_directories(ambiente.Dati() / "orvanta");
        std::filesystem::copy_file(testo, ambiente.Dati() / "orvanta" / "orvanta.plq");
    }
    return testo;
}

} // namespace orvanta::test
