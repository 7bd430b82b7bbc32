// Counting word forms. A form is kept once, in small letters, in one string; the table
// that finds it holds only its hash and its number, eight bytes a slot, and the forms are
// numbered as they first come, so that the common ones, met early, sit together.
#include "core/studio/frequenze.h"

#include "core/studio/piegatura.h"
#include "core/testo/cantiche.h"
#include "core/testo/righe_opera.h"

#include <algorithm>
#include <cstdint>

namespace orvanta::core {

namespace {

struct Forma {
    std::uint32_t inizio, lunghezza; // in the string of forms
    std::array<int, 3> perLibro{};
};

// Per byte: 0 not a letter, else the letter in small letters.
constexpr std::array<unsigned char, 256> lettere = [] {
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[static_cast<std::size_t>(b)] =
            Lettera(static_cast<char32_t>(b)) ? Minuscola(static_cast<unsigned char>(b)) : 0;
    return t;
}();

constexpr std::uint32_t hashIniziale = 2166136261u;
constexpr std::uint32_t Hash(std::uint32_t h, unsigned char c)
{
    return (h ^ c) * 16777619u;
}

class Tabella {
public:
    Tabella() : posti_(1u << 15) {}

    // Counts the words of a verse (ISO 8859-1) for a book: each made small and hashed in
    // the one pass that finds it. An apostrophe after a word is its elision or apocope
    // ("ch'", "i'"), unless it closes a quotation an apostrophe opened.
    void ContaVerso(std::string_view verso, int libro)
    {
        parola_.resize(verso.size());
        std::size_t i = 0;
        while (i < verso.size()) {
            const auto b = static_cast<unsigned char>(verso[i]);
            if (lettere[b] == 0) {
                if (b == 0xAB || b == 0xBB) // a speech opens or ends: so does any quotation
                    citazione_ = false;
                else if (b == '\'')
                    citazione_ = ApreCitazione(verso, i) || (citazione_ && !ChiudeDopo(verso, i));
                ++i;
                continue;
            }
            std::size_t n = 0;
            std::uint32_t h = hashIniziale;
            for (unsigned char c;
                 i < verso.size() && (c = lettere[static_cast<unsigned char>(verso[i])]) != 0;
                 ++i) {
                parola_[n++] = static_cast<char>(c);
                h = Hash(h, c);
            }
            if (i < verso.size() && verso[i] == '\'') {
                // "i'", "e'" are the poem's commonest apocopes, a quoted letter a rarity.
                if (citazione_ && n > 1 && ChiudeDopo(verso, i)) {
                    citazione_ = false;
                } else {
                    parola_[n++] = '\'';
                    h = Hash(h, '\'');
                }
                ++i;
            }
            ++forme_[Numero(std::string_view(parola_).substr(0, n), h)]
                  .perLibro[static_cast<std::size_t>(libro)];
        }
    }

    // A quotation never runs from one canto into the next.
    void NuovoCanto() { citazione_ = false; }

    std::string_view Testo(const Forma& f) const
    {
        return std::string_view(testi_).substr(f.inizio, f.lunghezza);
    }
    const std::vector<Forma>& Forme() const { return forme_; }
    std::string& Testi() { return testi_; }

private:
    struct Posto {
        std::uint32_t hash;
        std::uint32_t forma; // its number + 1; 0: a free slot
    };

    // The apostrophe at i is last of its word, no letter after it.
    static bool ChiudeDopo(std::string_view verso, std::size_t i)
    {
        return i + 1 == verso.size() || lettere[static_cast<unsigned char>(verso[i + 1])] == 0;
    }

    // The apostrophe at i opens a quotation ('Beati, 'Io, 'al poco'): it stands at the
    // start of a word, after a blank, the start of the verse or an opening mark, and the
    // word it stands before has not lost its first vowel ('l, 'n, 'ntorno, 'mperio, 'v',
    // 've, 'vunque, as elisions write them) nor follows a lone consonant ("a l 'altro",
    // the apostrophe of "l'" parted from it).
    static bool ApreCitazione(std::string_view verso, std::size_t i)
    {
        const auto prima = [&](std::size_t k) { return static_cast<unsigned char>(verso[k]); };
        if ((i > 0 && prima(i - 1) != ' ' && prima(i - 1) != 0xAB && prima(i - 1) != '"' &&
             prima(i - 1) != '(') ||
            ChiudeDopo(verso, i))
            return false;
        const TabellaPiegatura& base = Piegatura(true);
        const auto consonante = [&](unsigned char c) {
            return lettere[c] != 0 && std::string_view("AEIOU").find(static_cast<char>(base[c])) ==
                                          std::string_view::npos;
        };
        if (i >= 2 && prima(i - 1) == ' ' && consonante(prima(i - 2)) &&
            (i == 2 || lettere[prima(i - 3)] == 0))
            return false;
        std::size_t fine = i + 1;
        while (fine < verso.size() && lettere[prima(fine)] != 0)
            ++fine;
        std::string parola(verso.substr(i + 1, fine - i - 1));
        for (char& c : parola)
            c = static_cast<char>(lettere[static_cast<unsigned char>(c)]);
        static constexpr std::string_view aferesi[] = {"l", "n", "v", "ve", "vunque"};
        const bool inIm = (parola[0] == 'n' || parola[0] == 'm') && parola.size() > 1 &&
                          consonante(static_cast<unsigned char>(parola[1]));
        return !inIm && std::ranges::find(aferesi, parola) == std::end(aferesi);
    }

    // Words are a few letters long: a loop costs less than a call to compare them.
    static bool Uguale(std::string_view a, std::string_view b)
    {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }

    // The number of a form with hash h, added when new.
    std::size_t Numero(std::string_view forma, std::uint32_t h)
    {
        if (2 * (forme_.size() + 1) > posti_.size())
            Cresci();
        const std::size_t maschera = posti_.size() - 1;
        for (std::size_t i = h & maschera;; i = (i + 1) & maschera) {
            Posto& p = posti_[i];
            if (p.forma == 0) {
                forme_.push_back({static_cast<std::uint32_t>(testi_.size()),
                                  static_cast<std::uint32_t>(forma.size()),
                                  {}});
                testi_ += forma;
                p = {h, static_cast<std::uint32_t>(forme_.size())};
                return forme_.size() - 1;
            }
            if (p.hash == h && Uguale(Testo(forme_[p.forma - 1]), forma))
                return p.forma - 1;
        }
    }

    void Cresci()
    {
        std::vector<Posto> vecchi(posti_.size() * 2);
        vecchi.swap(posti_);
        const std::size_t maschera = posti_.size() - 1;
        for (const Posto& v : vecchi) {
            if (v.forma == 0)
                continue;
            std::size_t i = v.hash & maschera;
            while (posti_[i].forma != 0)
                i = (i + 1) & maschera;
            posti_[i] = v;
        }
    }

    std::vector<Posto> posti_;
    std::vector<Forma> forme_;
    std::string testi_;
    std::string parola_;
    bool citazione_ = false; // a quotation opened by an apostrophe, closed by one
};

} // namespace

Frequenze::Frequenze(LettoreRighe& file)
{
    Tabella tabella;
    ScorriCanti canti(file);
    while (canti.Prossimo()) {
        const int libro = RiferimentoCanto(canti.Canto()).libro;
        tabella.NuovoCanto();
        for (const std::string& verso : canti.Versi())
            tabella.ContaVerso(verso, libro);
    }
    testi_ = std::move(tabella.Testi());
    forme_.reserve(tabella.Forme().size());
    for (const Forma& f : tabella.Forme()) {
        forme_.push_back({std::string_view(testi_).substr(f.inizio, f.lunghezza), f.perLibro,
                          f.perLibro[0] + f.perLibro[1] + f.perLibro[2]});
        parole_ += forme_.back().totale;
    }
    // char_traits<char> compares bytes as unsigned, so ties go by the letters' codes.
    std::sort(forme_.begin(), forme_.end(), [](const FormaFrequente& a, const FormaFrequente& b) {
        return a.totale != b.totale ? a.totale > b.totale : a.forma < b.forma;
    });
}

} // namespace orvanta::core
