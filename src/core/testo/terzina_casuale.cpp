// Drawing the random tercet and composing what the window shows of it.
#include "core/testo/terzina_casuale.h"

#include "core/testo/cantiche.h"
#include "core/testo/testo_poema.h"

#include <algorithm>

namespace orvanta::core {

// Seeds the Mersenne Twister once, from four draws of the system's entropy source that
// std::seed_seq spreads over the whole engine state, so that each GeneratoreUniforme starts at its
// own place in the sequence.
GeneratoreUniforme::GeneratoreUniforme()
    : motore_([] {
          std::random_device entropia;
          std::seed_seq seme{entropia(), entropia(), entropia(), entropia()};
          return std::mt19937(seme);
      }())
{
}

// A fixed seed gives the same sequence of draws on every run, which makes draws repeatable.
GeneratoreUniforme::GeneratoreUniforme(std::uint32_t seme) : motore_(seme) {}

int GeneratoreUniforme::Estrai(int minimo, int massimo)
{
    // A new distribution is built for each call, so it keeps no state between draws; both bounds
    // can come out, and minimo must not exceed massimo.
    return std::uniform_int_distribution<int>(minimo, massimo)(motore_);
}

bool ApreTerzina(const std::string& verso)
{
    // UTF-8 leaves ASCII as it is and starts every other character with a byte above 127,
    // so the first byte decides as the ISO 8859-1 character would.
    return !verso.empty() && static_cast<unsigned char>(verso.front()) <= 96;
}

Terzina TerzinaDa(int cantoCasuale, std::vector<std::string> versi, int k)
{
    Terzina t;
    t.cantoCasuale = cantoCasuale;
    const Riferimento rif = RiferimentoCanto(cantoCasuale);
    t.canticaScelta = std::string(Cantiche[static_cast<std::size_t>(rif.libro)].nome);
    t.cantoScelto = rif.canto;
    t.versoScelto = k;
    // An index outside the canto gives an empty line instead of reading past the vector, so a
    // tercet near the end is padded.
    const auto verso = [&](int i) {
        return i >= 0 && static_cast<std::size_t>(i) < versi.size()
                   ? versi[static_cast<std::size_t>(i)]
                   : std::string();
    };
    for (int i = k; i < k + 3; ++i)
        t.testoTerzina += verso(i) + "\r\n";
    t.riferimento = t.canticaScelta + ", Canto " + std::to_string(t.cantoScelto);
    // For a 136-verse canto and k = 135, verso(136) is empty, so the line reads "..., verso 136"
    // and the text carries verse 136 and two empty lines.
    if (verso(k + 1).empty())
        t.riferimento += ", verso " + std::to_string(k + 1);
    else
        t.riferimento += ", versi " + std::to_string(k + 1) + "-" + std::to_string(k + 3);
    // The verses are moved only after the lambda above has read them by reference for the last
    // time.
    t.versi = std::move(versi);
    return t;
}

std::optional<Terzina> SelezionaVersi(const std::string& percorsoPoema,
                                      GeneratoreCasuale& generatore)
{
    const int cantoCasuale = generatore.Estrai(1, NumeroCanti);
    std::optional<std::vector<std::string>> versi = LeggiCanto(percorsoPoema, cantoCasuale);
    if (!versi)
        return std::nullopt;
    const int n = static_cast<int>(versi->size());
    int k = 0;
    // Starting at min(n, 1) skips index 0 without stepping past the end of an empty canto. When
    // any_of finds a verse, n is at least 2, so Estrai(1, n - 1) has a valid range and the loop
    // ends; otherwise k stays 0.
    if (std::any_of(versi->begin() + std::min(n, 1), versi->end(), ApreTerzina)) {
        do
            k = generatore.Estrai(1, n - 1);
        while (!ApreTerzina((*versi)[static_cast<std::size_t>(k)]));
    }
    return TerzinaDa(cantoCasuale, std::move(*versi), k);
}

} // namespace orvanta::core
