// The metre of a verse as a hendecasyllable: its metrical syllables, where its vowels join
// or stay apart, its stressed positions, its type and its ending. The verse is read as the
// poem file holds it (ISO 8859-1), and every syllable is a span of those bytes, so that a
// caller can mark the verse as it is written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::core {

// What happens where two vowels meet: between words they join in one syllable (sinalefe)
// or stay apart (dialefe); within a word a pair the language joins is parted (dieresi,
// also the one the text marks with ï, ü, ë) or a pair it keeps apart is joined (sineresi).
enum class Figura : std::uint8_t { Sinalefe, Dialefe, Dieresi, Sineresi };

// A maiore: the first half-line ends on the sixth position; a minore: on the fourth.
// Nessuno: neither is stressed.
enum class TipoVerso : std::uint8_t { AMaiore, AMinore, Nessuno };

// How many syllables follow the last stress: one (piana), none (tronca), two (sdrucciola).
enum class Uscita : std::uint8_t { Piana, Tronca, Sdrucciola };

struct SillabaMetrica {
    std::uint32_t inizio = 0; // first byte of the syllable in the verse
    std::uint32_t fine = 0;   // one past its last byte: the next syllable's start, or the end
    bool accentata = false;   // holds a stressed vowel
};

struct FiguraMetrica {
    Figura figura;
    std::uint32_t sillaba; // index of the syllable where it falls (the second vowel's)
    std::uint32_t dove;    // byte of the second vowel
};

struct Scansione {
    std::vector<SillabaMetrica> sillabe;
    std::vector<FiguraMetrica> figure; // in the order of the verse
    std::vector<int> accenti;          // stressed positions, from 1
    TipoVerso tipo = TipoVerso::Nessuno;
    Uscita uscita = Uscita::Piana;
    // The last stress on the tenth position and a stress on the fourth or the sixth; a
    // verse with no such reading keeps its most plausible one, flagged irregular.
    bool regolare = false;
};

// Scans one verse (ISO 8859-1 bytes, no line end). Any bytes are accepted: a line with no
// vowel has no syllables, and a line too long to be a verse gets its plain reading.
void Scandisci(std::string_view verso, Scansione& scansione);
Scansione Scandisci(std::string_view verso);

// The stressed positions joined by '-': "4-8-10".
std::string SchemaAccenti(const Scansione& scansione);

// The verse with '|' before each metrical syllable; the bytes are the verse's own.
std::string VersoSillabato(std::string_view verso, const Scansione& scansione);

// Names as the companion prints and reads them: "sinalefe", "a maiore", "piana".
std::string_view NomeFigura(Figura figura);
std::string_view NomeTipo(TipoVerso tipo);
std::string_view NomeUscita(Uscita uscita);

} // namespace orvanta::core
