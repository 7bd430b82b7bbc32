// Running the companion as a user does, from a shell, with its output and errors kept apart.
#pragma once

#include "ambiente_temporaneo.h"

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <vector>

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

// The lines of a command's output, without their line ends.
inline std::vector<std::string> Righe(const std::string& testo)
{
    std::vector<std::string> righe;
    std::istringstream in(testo);
    for (std::string r; std::getline(in, r);)
        righe.push_back(r);
    return righe;
}

// A usage error: the arguments and how the companion's message begins.
struct CasoUso {
    const char* argomenti;
    const char* errore;
};

// The cases the companion does not refuse as a usage error (status 2, nothing on its
// standard output, its message beginning as given), each with what it did instead.
inline std::vector<std::string> UsiNonRifiutati(const AmbienteTemporaneo& ambiente,
                                                std::initializer_list<CasoUso> casi)
{
    std::vector<std::string> sbagliati;
    for (const auto& [argomenti, errore] : casi) {
        const EsitoComando e = EseguiCli(ambiente, argomenti);
        if (e.stato != 2 || !e.uscita.empty() || !e.errori.starts_with(errore))
            sbagliati.push_back(std::string(argomenti) + ": stato " + std::to_string(e.stato) +
                                ", uscita \"" + e.uscita + "\", errori \"" + e.errori + "\"");
    }
    return sbagliati;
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
