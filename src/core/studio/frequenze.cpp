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
    // the one pass that finds it.
    void ContaVerso(std::string_view verso, int libro)
    {
        parola_.resize(verso.size());
        std::size_t i = 0;
        while (i < verso.size()) {
            if (lettere[static_cast<unsigned char>(verso[i])] == 0) {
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
                parola_[n++] = '\'';
                h = Hash(h, '\'');
                ++i;
            }
            ++forme_[Numero(std::string_view(parola_).substr(0, n), h)]
                  .perLibro[static_cast<std::size_t>(libro)];
        }
    }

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
};

} // namespace

Frequenze::Frequenze(LettoreRighe& file)
{
    Tabella tabella;
    ScorriCanti canti(file);
    while (canti.Prossimo()) {
        const int libro = RiferimentoCanto(canti.Canto()).libro;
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
