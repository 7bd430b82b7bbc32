// The random tercet: a canto drawn at random, a verse of it drawn by the rule of the
// "Pillole di..." window, the three verses from there and their reference line.
#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace orvanta::core {

// Draws whole numbers; the window uses the uniform one, tests may put their own in place.
class GeneratoreCasuale {
public:
    virtual ~GeneratoreCasuale() = default;
    // A number from `minimo` to `massimo`, both included (minimo <= massimo).
    virtual int Estrai(int minimo, int massimo) = 0;
};

// Uniform draws from a generator seeded once, so that two draws within one clock tick
// differ as much as any two others.
class GeneratoreUniforme final : public GeneratoreCasuale {
public:
    GeneratoreUniforme(); // seeded from the system's entropy source
    explicit GeneratoreUniforme(std::uint32_t seme);
    int Estrai(int minimo, int massimo) override;

private:
    std::mt19937 motore_;
};

struct Terzina {
    int cantoCasuale = 0;           // global canto index drawn, 1 to 100
    std::string canticaScelta;      // book name
    int cantoScelto = 0;            // canto number within the book
    int versoScelto = 0;            // list index of the first verse shown (verse number - 1)
    std::vector<std::string> versi; // the verses of the canto drawn
    std::string testoTerzina;       // the three verses, each followed by CR LF
    std::string riferimento;        // "Inferno, Canto 3, versi 4-6" or "..., verso 136"
};

// True when the verse may open a tercet: its first character is "`" (code 96) or below,
// so a capital, a blank, a quotation mark or a parenthesis, never a lower-case or
// accented letter or a guillemet.
bool ApreTerzina(const std::string& verso);

// The tercet that starts at list index k of the canto's verses (verses past the end of
// the canto are empty) and its reference line.
Terzina TerzinaDa(int cantoCasuale, std::vector<std::string> versi, int k);

// Draws a canto from 1 to 100, reads it from the poem file, and draws a verse from the
// second to the last until one may open a tercet. No value when the file cannot be
// opened. A canto with no verse that may open a tercet (possible only in a text other
// than the poem's) shows from its first verse rather than drawing for ever.
std::optional<Terzina> SelezionaVersi(const std::string& percorsoPoema,
                                      GeneratoreCasuale& generatore);

} // namespace orvanta::core
