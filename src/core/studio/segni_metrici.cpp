// The pieces of a verse marked for its metre.
#include "core/studio/segni_metrici.h"

#include "core/testo/latin1.h"

#include <algorithm>

namespace orvanta::core {

namespace {

constexpr std::string_view segnoDivisione = "\xC2\xB7";     // U+00B7
constexpr std::string_view segnoGiunzione = "\xE2\x80\xBF"; // U+203F
constexpr std::string_view segnoDialefe = "|";
constexpr std::string_view dieresiSopra = "\xCC\x88"; // U+0308, after its vowel

bool Lettera(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

bool Spazio(unsigned char c)
{
    return c == ' ' || c == '\t';
}

// An i or u first in the pair carries the dieresis a handbook writes ("vïaggio",
// "quïete"); otherwise the second vowel does ("soäve").
bool VocaleDebole(unsigned char c)
{
    return c == 'i' || c == 'u' || c == 'I' || c == 'U';
}

// A vowel the text already writes with its dieresis: ä ë ï ö ü, small or capital.
bool ConDieresi(unsigned char c)
{
    switch (c | 0x20) {
    case 0xE4:
    case 0xEB:
    case 0xEF:
    case 0xF6:
    case 0xFC:
        return true;
    default:
        return false;
    }
}

class Segnatore {
public:
    explicit Segnatore(std::vector<PezzoMetrico>& pezzi) : pezzi_(pezzi) {}

    void Segno(Tratto tratto, std::string_view testo, int sillaba)
    {
        pezzi_.push_back({std::string(testo), tratto, sillaba});
    }
    void Byte(std::string_view verso, std::size_t i, Tratto tratto, int sillaba)
    {
        if (pezzi_.empty() || pezzi_.back().tratto != tratto || pezzi_.back().sillaba != sillaba ||
            tratto > Tratto::Accentata)
            pezzi_.push_back({{}, tratto, sillaba});
        AggiungiDaLatin1(pezzi_.back().testo, verso.substr(i, 1));
    }
    void Dieresi() { pezzi_.back().testo += dieresiSopra; }

private:
    std::vector<PezzoMetrico>& pezzi_;
};

} // namespace

std::vector<PezzoMetrico> SegniMetrici(std::string_view verso, const Scansione& scansione)
{
    std::vector<PezzoMetrico> pezzi;
    Segnatore segna(pezzi);
    const auto& sillabe = scansione.sillabe;
    // The vowels that take a dieresis the text does not write.
    std::vector<bool> dieresi(verso.size(), false);
    for (const FiguraMetrica& f : scansione.figure) {
        if (f.figura != Figura::Dieresi || f.dove == 0 || f.dove >= verso.size())
            continue;
        const auto prima = static_cast<unsigned char>(verso[f.dove - 1]);
        const auto seconda = static_cast<unsigned char>(verso[f.dove]);
        if (!ConDieresi(prima) && !ConDieresi(seconda))
            dieresi[VocaleDebole(prima) ? f.dove - 1 : f.dove] = true;
    }
    const std::size_t inizio = sillabe.empty() ? verso.size() : sillabe.front().inizio;
    for (std::size_t i = 0; i < inizio; ++i)
        segna.Byte(verso, i, Tratto::Testo, -1);
    for (std::size_t k = 0; k < sillabe.size(); ++k) {
        const SillabaMetrica& s = sillabe[k];
        const int posizione = static_cast<int>(k);
        const FiguraMetrica* figura = nullptr;
        for (const FiguraMetrica& f : scansione.figure)
            if (f.sillaba == k)
                figura = &f;
        if (k > 0 && s.inizio > 0) {
            if (figura && figura->figura == Figura::Dialefe)
                segna.Segno(Tratto::Dialefe, segnoDialefe, -1);
            else if (Lettera(static_cast<unsigned char>(verso[s.inizio - 1])))
                segna.Segno(Tratto::Divisione, segnoDivisione, -1);
        }
        // Where the joined vowels of a sinalefe meet: the last blank between them, or the
        // second vowel when none stands there.
        std::size_t giunzione = verso.size();
        if (figura && (figura->figura == Figura::Sinalefe || figura->figura == Figura::Sineresi)) {
            giunzione = figura->dove;
            for (std::size_t j = figura->dove; j > s.inizio; --j)
                if (Spazio(static_cast<unsigned char>(verso[j - 1]))) {
                    giunzione = j - 1;
                    break;
                }
        }
        // The syllable's tail after its last letter (blanks, punctuation) belongs to none.
        std::size_t coda = s.fine;
        while (coda > s.inizio && !Lettera(static_cast<unsigned char>(verso[coda - 1])))
            --coda;
        const Tratto lettere = s.accentata ? Tratto::Accentata : Tratto::Testo;
        for (std::size_t i = s.inizio; i < s.fine; ++i) {
            if (i == giunzione && Spazio(static_cast<unsigned char>(verso[i]))) {
                segna.Segno(Tratto::Giunzione, segnoGiunzione, posizione);
                continue;
            }
            if (i == giunzione)
                segna.Segno(Tratto::Giunzione, segnoGiunzione, posizione);
            segna.Byte(verso, i, i < coda ? lettere : Tratto::Testo, i < coda ? posizione : -1);
            if (dieresi[i])
                segna.Dieresi();
        }
    }
    return pezzi;
}

std::string DescrizioneMetrica(const Scansione& scansione)
{
    std::string testo = std::to_string(scansione.sillabe.size()) + " sillabe, ";
    testo += NomeTipo(scansione.tipo);
    testo += " (" + SchemaAccenti(scansione) + ")";
    if (!scansione.regolare)
        testo += ", irregolare";
    return testo;
}

} // namespace orvanta::core
