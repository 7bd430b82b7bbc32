// The exceptions to the stress rules and the unstressed words, as tables: a word of the
// first table has its stressed vowel in capitals.
#include "lessico_metrico.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orvanta::core {

namespace {

// clang-format off
// Proparoxytones (the rule stresses the next-to-last syllable) and words whose stressed i or
// u stands beside another vowel, which the rule would join with it. The capital opens the
// stressed syllable.
constexpr std::array eccezioni{
    "Abito", "Agile", "Alito", "Angelo", "Angeli", "Angoli", "Angolo", "Anima",
    "Anime", "Animo", "Animi", "Arbitro", "Arbore", "Ardere", "Aspide", "Attimo",
    "Aquila", "Aquile", "Avido", "Balsamo", "Cantico", "Cardine", "Cenere", "Cerbero", "Cesare", "Dedalo", "Ecuba", "Ercole", "Ettore", "Vescovo",
    "Cerchio", "Circolo", "Credere", "Debito", "Debile", "Dicono", "Dissero",
    "Diavolo", "Dubbio", "Ebbero", "Edera", "Empio", "Essere", "Facile", "Fecero",
    "Femmina", "Femmine", "Fiaccola", "Fulmine", "Furono", "Giovane", "Giovani", "Giudice",
    "Gloria", "Grazia", "Gocciola", "Gomito", "Gondola", "Imagine", "Imagini", "Isola",
    "Lagrima", "Lagrime", "Lacrima", "Lacrime", "Lampade", "Lampada", "Lettera", "Limite",
    "Lucido", "Macchina", "Maggio", "Margine", "Medico", "Memoria", "Merito", "Meriti",
    "Misero", "Misera", "Miseri", "Mobile", "Monaco", "Monaci", "Mormora", "Murmure",
    "Nascere", "Nascono", "Nobile", "Nobili", "Numero", "Numeri", "Nuvola", "Nuvole",
    "Ordine", "Ordini", "Origine", "Ottimo", "Pagina", "Palpebre", "Parlano", "Pascolo",
    "Pecora", "Pecore", "Pelago", "Pentola", "Perdere", "Piangere", "Piccolo", "Popolo",
    "Popoli", "Povero", "Povera", "Poveri", "Povere", "Principe", "Prossimo", "Pubblico",
    "Rapido", "Redine", "Regola", "Rendere", "Ridere", "Ripido", "Rompere", "Rondine",
    "Sabato", "Scendere", "Scrivere", "Secolo", "Secoli", "Sedici", "Semplice",
    "Spirito", "Spiriti", "Stomaco", "Subito", "Tavola", "Tenebre", "Tenero", "Tenera",
    "Termine", "Termini", "Titolo", "Torbido", "Torbida", "Tremito", "Ultimo", "Ultima",
    "Ultime", "Ultimi", "Umile", "Umili", "Unico", "Unica", "Utile", "Vedova", "Vendere",
    "Vergine", "Vincere", "Vipera", "Vipere", "Vivere", "Volgere", "Volgono", "Vomere",
    "aIta", "aIuto", "caIna", "mbedUe", "amendUe", "Eccomi", "laUde", "paUra", "paUre", "reIna", "ruIna", "ruIne",
    "ambedUe", 
};

// Articles, prepositions (with the article), unstressed pronouns, conjunctions.
constexpr std::array atone{
    "a", "a'", "ad", "agli", "ai", "al", "alla", "alle", "allo", "ch\xE9", "che", "ci", "co", "co'", "coi",
    "col", "con", "da", "da'", "dagli", "dai", "dal", "dalla", "dalle", "dallo", "de", "de'", "degli",
    "dei", "del", "della", "delle", "dello", "di", "e", "e'", "ed", "fra", "gli", "i", "il", "in",
    "l", "la", "le", "li", "lo", "ma", "mi", "n\xE9", "ne", "ne'", "negli", "nei", "nel", "nella",
    "nelle", "nello", "non", "o", "od", "pe", "pe'", "pel", "per", "que'", "se", "si", "su", "su'", "sul", "sulla",
    "ti", "tra", "un", "una", "uno", "vi",
};
// Endings, the most specific first.
struct Finale {
    // A suffix compared with the end of the word, byte for byte and case-sensitively, so it only
    // matches words in small letters.
    std::string_view finale;
    // Returned as soon as the suffix matches.
    Terminazione terminazione;
};
// Order decides ties: of the endings sharing a last letter, the first that matches wins. For
// example, "bellissimo" reaches "issimo" before "imo" and gets Sdrucciola rather than
// ForseSdrucciola.
constexpr std::array finali{
    Finale{"abile", Terminazione::Sdrucciola}, Finale{"abili", Terminazione::Sdrucciola},
    Finale{"ibile", Terminazione::Sdrucciola}, Finale{"ibili", Terminazione::Sdrucciola},
    Finale{"evole", Terminazione::Sdrucciola}, Finale{"evoli", Terminazione::Sdrucciola},
    Finale{"issimo", Terminazione::Sdrucciola}, Finale{"issima", Terminazione::Sdrucciola},
    Finale{"issimi", Terminazione::Sdrucciola}, Finale{"issime", Terminazione::Sdrucciola},
    Finale{"gine", Terminazione::Sdrucciola}, Finale{"gini", Terminazione::Sdrucciola},
    Finale{"udine", Terminazione::Sdrucciola}, Finale{"udini", Terminazione::Sdrucciola},
    Finale{"rdine", Terminazione::Sdrucciola}, Finale{"rdini", Terminazione::Sdrucciola},
    Finale{"ndine", Terminazione::Sdrucciola}, Finale{"ndini", Terminazione::Sdrucciola},
    Finale{"acolo", Terminazione::Sdrucciola}, Finale{"acoli", Terminazione::Sdrucciola},
    Finale{"icolo", Terminazione::Sdrucciola}, Finale{"icoli", Terminazione::Sdrucciola},
    Finale{"ssero", Terminazione::Sdrucciola}, Finale{"ssono", Terminazione::Sdrucciola},
    Finale{"ano", Terminazione::ForseSdrucciola}, Finale{"ono", Terminazione::ForseSdrucciola},
    Finale{"ero", Terminazione::ForseSdrucciola}, Finale{"ere", Terminazione::ForseSdrucciola},
    Finale{"imo", Terminazione::ForseSdrucciola}, Finale{"ima", Terminazione::ForseSdrucciola},
    Finale{"imi", Terminazione::ForseSdrucciola}, Finale{"ime", Terminazione::ForseSdrucciola},
    Finale{"ico", Terminazione::ForseSdrucciola}, Finale{"ica", Terminazione::ForseSdrucciola},
    Finale{"ici", Terminazione::ForseSdrucciola}, Finale{"iche", Terminazione::ForseSdrucciola},
    Finale{"olo", Terminazione::ForseSdrucciola}, Finale{"ola", Terminazione::ForseSdrucciola},
    Finale{"oli", Terminazione::ForseSdrucciola}, Finale{"ole", Terminazione::ForseSdrucciola},
    Finale{"ago", Terminazione::ForseSdrucciola}, Finale{"aco", Terminazione::ForseSdrucciola},
    Finale{"ito", Terminazione::ForseSdrucciola}, Finale{"ulo", Terminazione::ForseSdrucciola},
    Finale{"ula", Terminazione::ForseSdrucciola}, Finale{"ide", Terminazione::ForseSdrucciola},
    Finale{"van", Terminazione::PenultimaTronca}, Finale{"an", Terminazione::PenultimaTronca},
    Finale{"ron", Terminazione::PenultimaTronca}, Finale{"gon", Terminazione::PenultimaTronca},
    Finale{"con", Terminazione::PenultimaTronca}, Finale{"ser", Terminazione::PenultimaTronca},
    Finale{"cer", Terminazione::PenultimaTronca}, Finale{"bil", Terminazione::PenultimaTronca},
    Finale{"vol", Terminazione::PenultimaTronca},
    Finale{"ender", Terminazione::PenultimaTronca}, Finale{"onder", Terminazione::PenultimaTronca},
    Finale{"inger", Terminazione::PenultimaTronca}, Finale{"unger", Terminazione::PenultimaTronca},
    Finale{"olger", Terminazione::PenultimaTronca}, Finale{"orger", Terminazione::PenultimaTronca},
};
// clang-format on

std::string Minuscole(std::string_view parola)
{
    // Copies the word first so the input view is left untouched.
    std::string s(parola);
    // Byte by byte through std::tolower, so under the default C locale only ASCII letters change
    // and other bytes are copied as they are.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

// The word must be strictly longer than the ending. "ano" on its own therefore matches nothing and
// gets Regola, while "parlano" matches "ano".
Terminazione TerminazioneParola(std::string_view parola)
{
    // The endings by their last letter, in the table's order.
    static const std::array<std::vector<Finale>, 256> perUltima = [] {
        // Built once, on first call; static initialisation is thread-safe in C++11 and later.
        std::array<std::vector<Finale>, 256> t;
        // Iterating finali in order and appending keeps the table's precedence inside each bucket.
        for (const Finale& f : finali)
            t[static_cast<unsigned char>(f.finale.back())].push_back(f);
        return t;
    }();
    // Guards back() below, which is undefined on an empty view.
    if (parola.empty())
        return Terminazione::Regola;
    // Only endings with the same last byte are tried. A word ending in, say, 'x' scans an empty
    // bucket and falls through to Regola.
    for (const Finale& f : perUltima[static_cast<unsigned char>(parola.back())])
        if (parola.size() > f.finale.size() && parola.ends_with(f.finale))
            return f.terminazione;
    return Terminazione::Regola;
}

// Returns the offset of the stressed vowel in the word. For example, "Abito" gives 0 (the capital
// is itself a vowel), "cerchio" gives 1 ('C' opens the syllable, so the next vowel 'e' counts),
// and "mbedue" gives 4. The key is the word exactly as passed, so a word with capitals is not
// found.
std::optional<std::size_t> AccentoEccezione(std::string_view parola)
{
    // Looked up for most words of every verse: a hash of the words in small letters.
    static const std::unordered_map<std::string, std::size_t> voci = [] {
        // Built once, on first call, from the table; keys are the entries in small letters.
        std::unordered_map<std::string, std::size_t> v;
        // First finds the capital letter in the entry.
        for (const std::string_view e : eccezioni) {
            // The capital is the stressed vowel, or the consonant that opens its syllable.
            auto maiuscola = std::ranges::find_if(
                e, [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; });
            // Then searches forward from the capital to the first vowel. An entry with no capital
            // would end up with its own length as the offset.
            maiuscola = std::find_if(maiuscola, e.end(), [](char c) {
                return std::string_view("aeiouAEIOU").find(c) != std::string_view::npos;
            });
            // Lowercasing keeps every letter's position, so the offset in the table spelling is
            // also the offset in the looked-up word. emplace leaves an earlier entry in place if a
            // key repeats.
            v.emplace(Minuscole(e), static_cast<std::size_t>(maiuscola - e.begin()));
        }
        return v;
    }();
    // Shorter words are answered without hashing; every entry has at least four letters.
    if (parola.size() < 4)
        return std::nullopt;
    // find on a std::string key needs a std::string. A per-thread buffer reuses its storage across
    // calls instead of allocating each time, and threads never share it.
    static thread_local std::string chiave;
    chiave.assign(parola);
    const auto it = voci.find(chiave);
    // Words outside the table are left to the suffix rules and the default stress.
    if (it == voci.end())
        return std::nullopt;
    return it->second;
}

// Matching is exact and case-sensitive: a capitalised article is not found.
bool ParolaAtona(std::string_view parola)
{
    // The views point at string literals, which live for the whole program, so storing them in the
    // set is valid.
    static const std::unordered_set<std::string_view> parole(atone.begin(), atone.end());
    // Words longer than six bytes are rejected before hashing; every entry is within that length.
    return parola.size() <= 6 && parole.contains(parola);
}

} // namespace orvanta::core
