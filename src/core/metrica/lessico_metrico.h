// The two word lists the scansion needs beside its rules: the words whose stress the rules
// would place wrong (proparoxytones, and a few words whose stressed vowel stands beside
// another), and the words that carry no stress of their own (articles, prepositions,
// unstressed pronouns, conjunctions).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvanta::core {

// The index of the stressed letter of a word written in small letters (ISO 8859-1) when
// the word is one of the exceptions.
std::optional<std::size_t> AccentoEccezione(std::string_view parola);

// Whether a word written in small letters (ISO 8859-1) leans on the next one, unstressed;
// a word cut short keeps its apostrophe ("de'" is unstressed, "se'" is not).
bool ParolaAtona(std::string_view parola);

// What the ending of a word written in small letters says of its stress, beyond the rule
// (the next-to-last syllable, or the last of a word that lost its final vowel).
enum class Terminazione : std::uint8_t {
    Regola,          // nothing: the rule holds
    Sdrucciola,      // the third syllable from the end: "-abile", "-issimo", "-gine"
    ForseSdrucciola, // maybe the third from the end: "-ano" (parlano, piano), "-olo"
    PenultimaTronca, // a word cut short whose stress stays before its last syllable:
                     // "tornavan", "furon", "esser", "orribil"
};
Terminazione TerminazioneParola(std::string_view parola);

} // namespace orvanta::core
