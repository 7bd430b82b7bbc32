// The scansion of a verse, as a metrics handbook teaches it. The verse is cut into words and
// letters; each word gets its syllabic vowels (the i of "cia", "gli", the u of "qua" and the
// i between two vowels are part of the consonants), its stress and the kind of each pair of
// vowels it holds. Between two neighbouring vowels of the verse there is either a consonant,
// and so a syllable boundary, or a join that may be made or not, each way with a cost: a
// sinalefe costs nothing, a dialefe much, a dieresi or a sineresi in between. The reading
// chosen is the cheapest one that puts the last stress on the tenth position with a stress
// on the fourth or the sixth; a word whose stress the rules leave open (-ìa or -ia) is read
// both ways. The syllable boundaries follow the rules of Italian spelling: a single
// consonant, s before a consonant and a stop or f, v before l or r go with the next vowel,
// double consonants part.
#include "metrica.h"

#include "lessico_metrico.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace orvanta::core {

namespace {

enum class Tipo : std::uint8_t { Altro, Consonante, Vocale };
enum class Segno : std::uint8_t { Nessuno, Accento, Dieresi };

struct Lettera {
    char base = 0; // the small letter without its mark
    Tipo tipo = Tipo::Altro;
    Segno segno = Segno::Nessuno;
};

// The letters of ISO 8859-1: each with its plain small letter and its mark.
constexpr std::array<Lettera, 256> TabellaLettere()
{
    std::array<Lettera, 256> t{};
    const auto vocale = [](char c) {
        return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
    };
    for (int c = 'a'; c <= 'z'; ++c) {
        const char b = c == 'y' ? 'i' : static_cast<char>(c);
        t[static_cast<std::size_t>(c)] = {b, vocale(b) ? Tipo::Vocale : Tipo::Consonante};
        t[static_cast<std::size_t>(c - 32)] = t[static_cast<std::size_t>(c)];
    }
    // 0xC0 to 0xDF, and the same letters in small at 0xE0 to 0xFF.
    constexpr std::string_view basi = "aaaaaaeceeeeiiiidnooooo-ouuuuits";
    constexpr std::string_view segni = "11112000111211120011112001112100";
    for (std::size_t i = 0; i < 32; ++i) {
        if (basi[i] == '-')
            continue;
        const Lettera l{basi[i], vocale(basi[i]) ? Tipo::Vocale : Tipo::Consonante,
                        static_cast<Segno>(segni[i] - '0')};
        t[0xC0 + i] = l;
        t[0xE0 + i] = l;
    }
    t[0xFF] = {'i', Tipo::Vocale, Segno::Dieresi};
    return t;
}
constexpr auto lettere = TabellaLettere();

const Lettera& LetteraDi(char c)
{
    return lettere[static_cast<unsigned char>(c)];
}

bool Debole(char base)
{
    return base == 'i' || base == 'u';
}

constexpr float infinito = std::numeric_limits<float>::infinity();

// clang-format off
// The costs of the readings a handbook calls marked; the plain ones cost nothing.
constexpr float costoDialefe             = 2.0f; // between unstressed vowels
constexpr float costoDialefeDopoTonica   = 0.8f; // after a stressed vowel ("sì | è")
constexpr float costoDialefePrimaTonica  = 1.2f; // before a stressed vowel ("e | aspra")
constexpr float costoDialefeTraToniche   = 0.6f;
constexpr float scontoDialefePausa       = 0.3f; // punctuation between the words
constexpr float costoSinalefeTraToniche  = 1.0f;
constexpr float costoDieresi             = 4.0f; // the text marks most of its own
constexpr float costoSineresiBreve       = 1.0f; // "mio", "Dio", "io", "via" as one syllable
constexpr float costoSineresi            = 1.5f;
constexpr float costoIpotesiTonicaDopoCG = 1.5f; // "-cìa", "-gìa": the i mostly marks a sound
constexpr float costoSdrucciolaIncerta   = 1.6f; // "pòsano" rather than "posàno"
constexpr float costoVirgolettaFinale    = 0.3f; // "intràte'" rather than "intratè'"
constexpr float costoSoloQuarta          = 0.3f; // a minore without a stress on 7 or 8
constexpr float costoSenzaCesura         = 2.5f; // ten positions, no stress on 4 or 6
// clang-format on

struct Car {
    std::uint32_t pos;
    char base;
    char minuscola; // the letter in small, its mark kept
    Tipo tipo;
    Segno segno;
    std::uint32_t parola;
    bool semivocale = false; // a vowel letter that is part of the consonants
};

struct Parola {
    std::uint32_t inizio = 0;         // first byte, a leading apostrophe included
    std::uint32_t prima = 0;          // first letter (index in the letters)
    std::uint32_t fine = 0;           // one past the last letter
    bool apostrofoFinale = false;     // elided or cut short: "tant'", "de'"
    bool unitaAllaPrecedente = false; // the previous word lost its vowel: "l'altre", "tant' era"
    bool pausa = false;               // punctuation between it and the previous word
    bool attaccata = false;           // right after the previous word's apostrophe ("die'mi")
    int accento = -1;                 // stressed letter, -1 for none
    // A word whose stress the rules leave open ("fol-lì-a" or "glò-ria", "pòsano" or
    // "piàno") may have it on this letter instead, at this cost; `liberaI`: the letter is the
    // i that would otherwise only mark the sound of c or g ("Lucìa", "faccia").
    int alternativa = -1;
    float costoAlternativa = 0;
    bool liberaI = false;
    bool riserva = false;     // read the other way only when the verse has no regular reading
    std::uint8_t vocali = 0;  // syllabic vowels
    bool tronca = false;      // stressed on its last syllable
    bool primaTonica = false; // stressed on its first syllable
};

// What kind of pair two neighbouring vowels of one word make.
enum class Coppia : std::uint8_t { Dittongo, Iato, DieresiSegnata };

struct Posto { // a syllabic vowel of the verse
    std::uint32_t lettera;
    bool tonica;
};

struct Giunto { // between two neighbouring syllabic vowels
    float unisci = infinito;
    float separa = 0;
    std::int8_t figuraUnisci = -1; // Figura, or -1 for none
    std::int8_t figuraSepara = -1;
    std::uint32_t confine = 0; // the second syllable's first byte when they part
};

// The working storage of one scansion, kept between calls.
struct Lavoro {
    std::vector<Car> car;
    std::vector<Parola> parole;
    std::vector<Posto> posti;
    std::vector<Giunto> giunti;
    std::vector<bool> unisci;
    std::vector<bool> migliore; // the joins of the best reading so far, with its vowels
    std::vector<Posto> postiMigliori;
    std::vector<Giunto> giuntiMigliori;
    std::string chiave;
    std::vector<int> fineParola; // the syllable where each word ends
    bool cesura = false;         // the reading chosen stresses the fourth or the sixth
};

void LeggiParole(std::string_view v, Lavoro& w)
{
    w.car.clear();
    w.parole.clear();
    std::size_t fineprecedente = 0;
    bool virgolette = false; // a quotation opened by an apostrophe ('Io ... valore')
    for (std::size_t i = 0; i < v.size();) {
        if (LetteraDi(v[i]).tipo == Tipo::Altro) {
            ++i;
            continue;
        }
        Parola p;
        p.inizio = static_cast<std::uint32_t>(i);
        if (i > 0 && v[i - 1] == '\'' && (i < 2 || LetteraDi(v[i - 2]).tipo == Tipo::Altro)) {
            // 'l, 'n, 'ntorno lost a vowel; 'Io, 'Beati open a quotation.
            const auto b = static_cast<unsigned char>(v[i]);
            if (LetteraDi(v[i]).tipo == Tipo::Vocale || (b >= 'A' && b <= 'Z'))
                virgolette = true;
            else
                --p.inizio;
        }
        p.prima = static_cast<std::uint32_t>(w.car.size());
        for (std::size_t j = fineprecedente; j < p.inizio; ++j)
            if (v[j] != ' ' && v[j] != '\t' && v[j] != '\'')
                p.pausa = true;
        if (!w.parole.empty()) {
            const Parola& q = w.parole.back();
            p.unitaAllaPrecedente = q.apostrofoFinale && w.car[q.fine - 1].tipo == Tipo::Consonante;
            p.attaccata = q.apostrofoFinale && !p.unitaAllaPrecedente && p.inizio == fineprecedente;
        }
        const auto indice = static_cast<std::uint32_t>(w.parole.size());
        for (; i < v.size() && LetteraDi(v[i]).tipo != Tipo::Altro; ++i) {
            const Lettera& l = LetteraDi(v[i]);
            const auto b = static_cast<unsigned char>(v[i]);
            const bool maiuscola = (b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7);
            w.car.push_back({static_cast<std::uint32_t>(i), l.base,
                             static_cast<char>(maiuscola ? b + 32 : b), l.tipo, l.segno, indice});
        }
        p.fine = static_cast<std::uint32_t>(w.car.size());
        if (i < v.size() && v[i] == '\'') {
            const bool chiude = virgolette && w.car.back().tipo == Tipo::Vocale &&
                                (i + 1 == v.size() || LetteraDi(v[i + 1]).tipo == Tipo::Altro);
            p.apostrofoFinale = !chiude;
            virgolette = virgolette && !chiude;
            ++i;
        }
        fineprecedente = i;
        w.parole.push_back(p);
    }
}

bool VocaleVera(const Car& c)
{
    return c.tipo == Tipo::Vocale && !c.semivocale;
}

// The vowel letters that belong to the consonants: the i that only marks the sound of c,
// g, sc and gl before a vowel, the u after q and after g before a vowel, an i between two
// vowels ("noia", "aiuto").
void Semivocali(Lavoro& w, const Parola& p)
{
    for (std::uint32_t j = p.prima; j < p.fine; ++j) {
        Car& c = w.car[j];
        if (c.tipo != Tipo::Vocale || c.segno != Segno::Nessuno || j + 1 >= p.fine ||
            w.car[j + 1].tipo != Tipo::Vocale || j == p.prima)
            continue;
        const char prima = w.car[j - 1].base;
        if (c.base == 'u')
            c.semivocale = prima == 'q' || prima == 'g';
        else if (c.base == 'i')
            c.semivocale = prima == 'c' || prima == 'g' ||
                           (prima == 'l' && j >= p.prima + 2 && w.car[j - 2].base == 'g') ||
                           VocaleVera(w.car[j - 1]);
    }
}

// Whether two syllabic vowels of a word with nothing but h between them are neighbours.
bool Vicine(const Lavoro& w, std::uint32_t a, std::uint32_t b)
{
    for (std::uint32_t j = a + 1; j < b; ++j)
        if (w.car[j].base != 'h')
            return false;
    return true;
}

Coppia TipoCoppia(const Car& a, const Car& b, bool tonicaA, bool tonicaB)
{
    if (a.segno == Segno::Dieresi || b.segno == Segno::Dieresi)
        return Coppia::DieresiSegnata;
    if (a.base == b.base)
        return Coppia::Iato;
    const bool deboleA = Debole(a.base), deboleB = Debole(b.base);
    if (deboleA && deboleB) // "lui", "più", but "ru-ì-na"
        return a.base == 'u' && b.base == 'i' && tonicaB ? Coppia::Iato : Coppia::Dittongo;
    if (deboleA)
        return tonicaA ? Coppia::Iato : Coppia::Dittongo;
    if (deboleB)
        return tonicaB ? Coppia::Iato : Coppia::Dittongo;
    return Coppia::Iato;
}

// The stress of a word: a written accent, the exceptions, no stress for the words that
// lean on the next, else the rule: the last syllable of a word cut short or ending in a
// falling diphthong, else the next-to-last, the syllables being the vowels as the language
// joins them. `ultima`: the verse's last word, always stressed.
void Accento(Lavoro& w, Parola& p, bool ultima)
{
    w.chiave.clear();
    std::array<std::uint32_t, 64> vocali; // only the first nv are read
    std::size_t nv = 0;
    int scritto = -1;
    for (std::uint32_t j = p.prima; j < p.fine; ++j) {
        const Car& c = w.car[j];
        w.chiave += c.minuscola;
        if (VocaleVera(c) && nv < vocali.size())
            vocali[nv++] = j;
        if (c.tipo == Tipo::Vocale && c.segno == Segno::Accento)
            scritto = static_cast<int>(j);
    }
    p.vocali = static_cast<std::uint8_t>(nv);
    if (nv == 0)
        return;
    const std::size_t lunghezza = w.chiave.size();
    if (p.apostrofoFinale && w.car[p.fine - 1].tipo == Tipo::Vocale)
        w.chiave += '\'';
    const bool atona = ParolaAtona(w.chiave);
    w.chiave.resize(lunghezza);
    if (atona && !ultima)
        return;
    // The syllables as the language makes them: vowels join unless both are strong, they
    // are the same, or the text parts them.
    std::array<std::uint8_t, 65> gruppo; // first vowel of each group, then nv
    std::size_t ng = 0;
    for (std::size_t k = 0; k < nv; ++k)
        if (k == 0 || !Vicine(w, vocali[k - 1], vocali[k]) ||
            TipoCoppia(w.car[vocali[k - 1]], w.car[vocali[k]], false, false) != Coppia::Dittongo)
            gruppo[ng++] = static_cast<std::uint8_t>(k);
    gruppo[ng] = static_cast<std::uint8_t>(nv);
    const Car& ultimaLettera = w.car[p.fine - 1];
    const bool finisceInVocale = ultimaLettera.tipo == Tipo::Vocale && !p.apostrofoFinale;
    const std::size_t ultimo = ng - 1;
    std::size_t scelta = nv; // index of the stressed vowel among vocali
    if (scritto >= 0) {
        scelta = static_cast<std::size_t>(
            std::ranges::find(vocali, static_cast<std::uint32_t>(scritto)) - vocali.begin());
    } else if (const auto e = AccentoEccezione(w.chiave);
               e && *e < p.fine - p.prima && VocaleVera(w.car[p.prima + *e])) {
        scelta = static_cast<std::size_t>(
            std::ranges::find(vocali, static_cast<std::uint32_t>(p.prima + *e)) - vocali.begin());
    } else {
        // The last syllable of a word cut short or ending in a falling diphthong ("trovai",
        // "colui"), else the next-to-last.
        const bool discendente =
            gruppo[ng] - gruppo[ultimo] >= 2 && Debole(w.car[vocali[nv - 1]].base);
        const Terminazione t = TerminazioneParola(w.chiave);
        std::size_t g = ng > 1 && finisceInVocale && !discendente ? ultimo - 1 : ultimo;
        if (ng > 1 && !finisceInVocale && !p.apostrofoFinale && t == Terminazione::PenultimaTronca)
            g = ultimo - 1;
        if (ng > 2 && finisceInVocale && t == Terminazione::Sdrucciola)
            g = ultimo - 2;
        // A final vowel the text parts from an i or u leaves the stress open: "armo-nì-a" or
        // "perpè-tü-a"; so do the endings of the table ("pòsano" or "piàno") and a verb cut
        // short ("pàrton"). Only the last word's stress changes the count; elsewhere the other
        // stress is tried only for a verse that has no regular reading ("rispuòsero").
        const bool dieresiFinale = ng > 2 && finisceInVocale && gruppo[ultimo] > 0 &&
                                   w.car[vocali[gruppo[ultimo] - 1u]].segno == Segno::Dieresi;
        const bool forseVerbo = ng > 1 && !finisceInVocale && !p.apostrofoFinale &&
                                w.chiave.ends_with("on") && w.chiave.size() > 3 &&
                                LetteraDi(w.chiave[w.chiave.size() - 3]).tipo == Tipo::Consonante;
        if ((ng > 2 && finisceInVocale && t == Terminazione::ForseSdrucciola) || forseVerbo ||
            dieresiFinale) {
            const std::size_t ga = forseVerbo ? ultimo - 1 : ultimo - 2;
            p.alternativa = static_cast<int>(vocali[gruppo[ga]]);
            p.costoAlternativa = costoSdrucciolaIncerta;
            p.riserva = !ultima;
            for (std::size_t k = gruppo[ga]; k < gruppo[ga + 1]; ++k)
                if (!Debole(w.car[vocali[k]].base))
                    p.alternativa = static_cast<int>(vocali[k]);
        }
        // Within the syllable: its strong vowel, else the u ("lui", "cui"), else the first.
        const auto tonicaDel = [&](std::size_t g) {
            std::size_t t = gruppo[g];
            for (std::size_t k = gruppo[g]; k < gruppo[g + 1]; ++k)
                if (!Debole(w.car[vocali[k]].base))
                    t = k;
            if (Debole(w.car[vocali[t]].base))
                for (std::size_t k = gruppo[g]; k < gruppo[g + 1]; ++k)
                    if (w.car[vocali[k]].base == 'u')
                        t = k;
            return t;
        };
        scelta = tonicaDel(g);
        // The apostrophe after the verse's last vowel cuts the word short ("udi'") or
        // closes a quotation opened verses before ("ch'intrate'").
        if (ultima && p.apostrofoFinale && ultimaLettera.tipo == Tipo::Vocale && ng > 1 &&
            !discendente) {
            p.alternativa = static_cast<int>(vocali[tonicaDel(ultimo - 1)]);
            p.costoAlternativa = costoVirgolettaFinale;
        }
        // One syllable weak + strong that ends the word on its vowel: "mio", "Dio", "via".
        if (nv == 2 && ng == 1 && Debole(w.car[vocali[0]].base) && !Debole(w.car[vocali[1]].base) &&
            vocali[1] == p.fine - 1 && finisceInVocale)
            scelta = 0;
        // consonant + i + vowel ending a longer word: "fol-lì-a" or "glò-ria".
        if (g + 1 == ultimo && finisceInVocale && !Debole(ultimaLettera.base) &&
            p.fine - p.prima >= 3) {
            const Car& i = w.car[p.fine - 2];
            const Car& prima = w.car[p.fine - 3];
            if (i.base == 'i' && i.segno == Segno::Nessuno && prima.tipo == Tipo::Consonante) {
                p.alternativa = static_cast<int>(p.fine - 2);
                p.liberaI = i.semivocale;
                p.costoAlternativa = i.semivocale ? costoIpotesiTonicaDopoCG : 0;
            }
        }
    }
    if (scelta >= nv)
        return;
    p.accento = static_cast<int>(vocali[scelta]);
    std::size_t g = 0;
    while (gruppo[g + 1] <= scelta)
        ++g;
    p.primaTonica = g == 0;
    p.tronca = g == ultimo;
    for (std::size_t k = scelta + 1; k < nv; ++k)
        p.tronca = p.tronca && Debole(w.car[vocali[k]].base);
}

// Whether the letters s (small, 'j' and 'w' for the i and u among the consonants) can
// begin a syllable.
bool Attacco(std::string_view s)
{
    if (!s.empty() && (s.back() == 'j' || s.back() == 'w'))
        s.remove_suffix(1);
    if (s.size() > 1 && s[0] == 's' && s[1] != 's')
        s.remove_prefix(1);
    if (s.size() <= 1)
        return true;
    if (s.size() != 2)
        return false;
    if (s == "ch" || s == "gh" || s == "gn" || s == "gl")
        return true;
    return std::string_view("bcdfgptv").find(s[0]) != std::string_view::npos &&
           (s[1] == 'l' || s[1] == 'r');
}

std::uint32_t InizioDi(const Lavoro& w, std::uint32_t lettera)
{
    const Car& c = w.car[lettera];
    const Parola& p = w.parole[c.parola];
    return p.prima == lettera ? p.inizio : c.pos;
}

// Where the syllable of vowel b begins when the consonants between vowels a and b part
// them: after the last word that stands on its own, by the rules of the onset.
std::uint32_t ConfineConsonanti(const Lavoro& w, std::uint32_t a, std::uint32_t b)
{
    std::uint32_t da = a + 1;
    for (std::uint32_t j = a + 1; j <= b; ++j) {
        const Parola& p = w.parole[w.car[j].parola];
        if (p.prima == j && !p.unitaAllaPrecedente)
            da = j;
    }
    // The consonants as sounds: an h counts only in ch and gh.
    std::array<char, 16> s{};
    std::array<std::uint32_t, 16> dove{};
    std::size_t n = 0;
    for (std::uint32_t j = da; j < b && n < s.size(); ++j) {
        const Car& c = w.car[j];
        if (c.base == 'h' && (n == 0 || (s[n - 1] != 'c' && s[n - 1] != 'g')))
            continue;
        dove[n] = j;
        s[n++] = c.semivocale ? (c.base == 'i' ? 'j' : 'w') : c.base;
    }
    for (std::size_t k = 0; k < n; ++k)
        if (Attacco(std::string_view(s.data() + k, n - k)))
            return InizioDi(w, dove[k]);
    return InizioDi(w, n > 0 ? dove[n - 1] : da);
}

// The syllabic vowels and the joins between them, for one choice of the open stresses.
void Posti(Lavoro& w)
{
    w.posti.clear();
    w.giunti.clear();
    for (std::uint32_t j = 0; j < w.car.size(); ++j) {
        if (!VocaleVera(w.car[j]))
            continue;
        const Parola& p = w.parole[w.car[j].parola];
        w.posti.push_back({j, p.accento == static_cast<int>(j)});
    }
    for (std::size_t k = 0; k + 1 < w.posti.size(); ++k) {
        const Posto& pa = w.posti[k];
        const Posto& pb = w.posti[k + 1];
        const Car& a = w.car[pa.lettera];
        const Car& b = w.car[pb.lettera];
        Giunto g;
        bool soloH = true;
        for (std::uint32_t j = pa.lettera + 1; j < pb.lettera; ++j)
            soloH = soloH && w.car[j].base == 'h' && !w.car[j].semivocale;
        if (!soloH) {
            g.confine = ConfineConsonanti(w, pa.lettera, pb.lettera);
            // An i between two vowels may fall in with them: "gen-naio", "Teg-ghiaio".
            if (pb.lettera == pa.lettera + 2 && w.car[pa.lettera + 1].base == 'i') {
                g.unisci = costoSineresi;
                g.figuraUnisci = static_cast<std::int8_t>(Figura::Sineresi);
            }
        } else if (a.parola == b.parola) {
            g.confine = w.car[pa.lettera + 1].pos;
            const bool breve =
                w.parole[a.parola].vocali == 2 || pb.lettera + 1 == w.parole[a.parola].fine;
            // At the end of the verse a vowel after the last stress is a syllable of its own:
            // "co-lù-i", "tro-và-i".
            const bool fineVerso = pa.tonica && a.parola + 1u == w.parole.size();
            switch (fineVerso ? Coppia::Iato : TipoCoppia(a, b, pa.tonica, pb.tonica)) {
            case Coppia::Dittongo:
                g.unisci = 0;
                g.separa = costoDieresi;
                g.figuraSepara = static_cast<std::int8_t>(Figura::Dieresi);
                break;
            case Coppia::Iato:
                g.unisci = fineVerso ? infinito : breve ? costoSineresiBreve : costoSineresi;
                g.figuraUnisci = static_cast<std::int8_t>(Figura::Sineresi);
                break;
            case Coppia::DieresiSegnata:
                g.figuraSepara = static_cast<std::int8_t>(Figura::Dieresi);
                break;
            }
        } else {
            const Parola& pb_ = w.parole[b.parola];
            g.confine = pb_.inizio;
            const bool tonicaA = w.parole[a.parola].tronca, tonicaB = pb_.primaTonica;
            g.unisci = tonicaA && tonicaB ? costoSinalefeTraToniche : 0;
            g.separa = tonicaA && tonicaB ? costoDialefeTraToniche
                       : tonicaA          ? costoDialefeDopoTonica
                       : tonicaB          ? costoDialefePrimaTonica
                                          : costoDialefe;
            if (pb_.pausa)
                g.separa -= scontoDialefePausa;
            g.figuraUnisci = static_cast<std::int8_t>(Figura::Sinalefe);
            g.figuraSepara = static_cast<std::int8_t>(Figura::Dialefe);
        }
        w.giunti.push_back(g);
    }
}

// The flags the choice looks at: stresses on 4, on 6, on 7 or 8.
std::uint8_t Segni(int sillaba)
{
    return sillaba == 4 ? 1 : sillaba == 6 ? 2 : sillaba == 7 || sillaba == 8 ? 4 : 0;
}

float CostoAccenti(std::uint8_t f)
{
    if (f & 2)
        return 0;
    if (f & 1)
        return f & 4 ? 0 : costoSoloQuarta;
    return costoSenzaCesura;
}

// The cheapest reading: for each join before the last stress a dynamic choice over (the
// syllable of the vowel, the flags), at most ten syllables; after it each join its cheapest
// way. Gives the cost (infinite with no reading of ten positions) and fills w.unisci.
float Scegli(Lavoro& w)
{
    const std::size_t n = w.posti.size();
    w.unisci.assign(w.giunti.size(), false);
    for (std::size_t k = 0; k < w.giunti.size(); ++k)
        w.unisci[k] = w.giunti[k].unisci < w.giunti[k].separa;
    std::size_t ultima = n;
    for (std::size_t k = n; k-- > 0;)
        if (w.posti[k].tonica) {
            ultima = k;
            break;
        }
    if (ultima == n || ultima >= 64)
        return infinito;
    // Row k: the cheapest way to have vowel k on syllable s + 1 with the flags f, for s in
    // [lo, hi]; only that range is ever written or read.
    constexpr int massimo = 10;
    struct Riga {
        std::array<std::array<float, 8>, massimo> costo;
        std::array<std::array<std::uint8_t, 8>, massimo> daSegni;
        std::array<std::array<bool, 8>, massimo> unito;
        std::array<std::uint8_t, massimo> vivi; // the flags reached on each syllable
        int lo, hi;
    };
    static thread_local std::vector<Riga> tabella;
    if (tabella.size() < ultima + 1)
        tabella.resize(ultima + 1);
    const auto segni = [&](std::size_t k, int s) {
        return w.posti[k].tonica ? Segni(s) : std::uint8_t{0};
    };
    tabella[0].lo = tabella[0].hi = 0;
    tabella[0].costo[0][segni(0, 1)] = 0;
    tabella[0].vivi[0] = static_cast<std::uint8_t>(1u << segni(0, 1));
    for (std::size_t k = 0; k < ultima; ++k) {
        const Giunto& g = w.giunti[k];
        const Riga& r = tabella[k];
        Riga& r2 = tabella[k + 1];
        r2.lo = r.lo + (g.unisci == infinito ? 1 : 0);
        r2.hi = std::min(r.hi + (g.separa == infinito ? 0 : 1), massimo - 1);
        if (r2.lo > r2.hi)
            return infinito;
        for (int s = r2.lo; s <= r2.hi; ++s)
            r2.vivi[static_cast<std::size_t>(s)] = 0;
        for (int s = r.lo; s <= r.hi; ++s)
            for (unsigned vivi = r.vivi[static_cast<std::size_t>(s)]; vivi != 0; vivi &= vivi - 1) {
                const auto f = static_cast<std::uint8_t>(std::countr_zero(vivi));
                const float c = r.costo[static_cast<std::size_t>(s)][f];
                const auto prova = [&](int s2, float costo, bool unito) {
                    if (s2 >= massimo || costo == infinito)
                        return;
                    const auto f2 = static_cast<std::uint8_t>(f | segni(k + 1, s2 + 1));
                    const auto i = static_cast<std::size_t>(s2);
                    const bool nuovo = !(r2.vivi[i] >> f2 & 1);
                    if (nuovo || c + costo < r2.costo[i][f2]) {
                        r2.vivi[i] = static_cast<std::uint8_t>(r2.vivi[i] | 1u << f2);
                        r2.costo[i][f2] = c + costo;
                        r2.daSegni[i][f2] = f;
                        r2.unito[i][f2] = unito;
                    }
                };
                prova(s, g.unisci, true);
                prova(s + 1, g.separa, false);
            }
    }
    if (tabella[ultima].hi != massimo - 1 || tabella[ultima].vivi[massimo - 1] == 0)
        return infinito;
    float meglio = infinito;
    std::uint8_t fMeglio = 0;
    for (std::uint8_t f = 0; f < 8; ++f) {
        if (!(tabella[ultima].vivi[massimo - 1] >> f & 1))
            continue;
        const float c = tabella[ultima].costo[massimo - 1][f] + CostoAccenti(f);
        if (c < meglio) {
            meglio = c;
            fMeglio = f;
        }
    }
    if (meglio == infinito)
        return meglio;
    w.cesura = (fMeglio & 3) != 0;
    int s = massimo - 1;
    std::uint8_t f = fMeglio;
    for (std::size_t k = ultima; k > 0; --k) {
        const auto i = static_cast<std::size_t>(s);
        const bool unito = tabella[k].unito[i][f];
        w.unisci[k - 1] = unito;
        f = tabella[k].daSegni[i][f];
        if (!unito)
            --s;
    }
    for (std::size_t k = ultima; k < w.giunti.size(); ++k)
        meglio += std::min(w.giunti[k].unisci, w.giunti[k].separa);
    return meglio;
}

void Componi(Lavoro& w, std::string_view verso, bool regolare, Scansione& out)
{
    out.sillabe.clear();
    out.figure.clear();
    out.accenti.clear();
    out.regolare = regolare;
    out.tipo = TipoVerso::Nessuno;
    out.uscita = Uscita::Piana;
    if (w.posti.empty())
        return;
    const auto fineVerso = static_cast<std::uint32_t>(verso.size());
    out.sillabe.push_back({w.parole.front().inizio, fineVerso, w.posti[0].tonica});
    int ultimaTonica = w.posti[0].tonica ? 0 : -1;
    // The syllable where each word ends, and the word stressed on the fourth, for the type.
    std::vector<int>& fineParola = w.fineParola;
    fineParola.assign(w.parole.size(), -1);
    fineParola[w.car[w.posti[0].lettera].parola] = 0;
    std::size_t parolaQuarta = w.parole.size();
    for (std::size_t k = 0; k < w.giunti.size(); ++k) {
        const Giunto& g = w.giunti[k];
        const bool unito = w.unisci[k];
        if (!unito) {
            out.sillabe.back().fine = g.confine;
            out.sillabe.push_back({g.confine, fineVerso, false});
        }
        const auto s = static_cast<std::uint32_t>(out.sillabe.size() - 1);
        const int figura = unito ? g.figuraUnisci : g.figuraSepara;
        if (figura >= 0)
            out.figure.push_back(
                {static_cast<Figura>(figura), s, w.car[w.posti[k + 1].lettera].pos});
        if (w.posti[k + 1].tonica) {
            out.sillabe.back().accentata = true;
            ultimaTonica = static_cast<int>(s);
            if (s == 3)
                parolaQuarta = w.car[w.posti[k + 1].lettera].parola;
        }
        fineParola[w.car[w.posti[k + 1].lettera].parola] = static_cast<int>(s);
    }
    for (std::size_t s = 0; s < out.sillabe.size(); ++s)
        if (out.sillabe[s].accentata)
            out.accenti.push_back(static_cast<int>(s + 1));
    if (ultimaTonica >= 0) {
        const auto dopo = out.sillabe.size() - 1 - static_cast<std::size_t>(ultimaTonica);
        out.uscita = dopo == 0 ? Uscita::Tronca : dopo == 1 ? Uscita::Piana : Uscita::Sdrucciola;
    }
    const bool quarta = std::ranges::count(out.accenti, 4) > 0;
    const bool sesta = std::ranges::count(out.accenti, 6) > 0;
    // With both, the first half-line ends with the word stressed on the fourth when that
    // word ends on the fourth or the fifth syllable.
    const bool cesuraQuarta = parolaQuarta < w.parole.size() &&
                              (fineParola[parolaQuarta] == 3 || fineParola[parolaQuarta] == 4);
    if (quarta && (!sesta || cesuraQuarta))
        out.tipo = TipoVerso::AMinore;
    else if (sesta)
        out.tipo = TipoVerso::AMaiore;
}

} // namespace

void Scandisci(std::string_view verso, Scansione& scansione)
{
    static thread_local Lavoro w;
    LeggiParole(verso, w);
    for (Parola& p : w.parole)
        Semivocali(w, p);
    for (std::size_t i = 0; i < w.parole.size(); ++i)
        Accento(w, w.parole[i], i + 1 == w.parole.size() && !w.parole[i].attaccata);
    float meglio = infinito;
    bool cesura = false;
    // Reads the verse with each open word both ways, at most four of them (the last ones);
    // `riserva`: also the words kept for a verse that found no regular reading.
    const auto leggi = [&](bool riserva) {
        std::array<std::size_t, 4> aperte{};
        std::array<int, 4> accentiPiani{};
        std::size_t na = 0;
        for (std::size_t i = w.parole.size(); i-- > 0 && na < aperte.size();)
            if (w.parole[i].alternativa >= 0 && (riserva || !w.parole[i].riserva)) {
                accentiPiani[na] = w.parole[i].accento;
                aperte[na++] = i;
            }
        // Gives the words their stresses for one choice, and their cost.
        const auto applica = [&](unsigned ipotesi) {
            float costo = 0;
            for (std::size_t a = 0; a < na; ++a) {
                Parola& p = w.parole[aperte[a]];
                const bool altra = (ipotesi >> a) & 1;
                if (p.liberaI)
                    w.car[static_cast<std::size_t>(p.alternativa)].semivocale = !altra;
                p.accento = altra ? p.alternativa : accentiPiani[a];
                costo += altra ? p.costoAlternativa : 0;
            }
            return costo;
        };
        for (unsigned ipotesi = 0; ipotesi < (1u << na); ++ipotesi) {
            float proprio = 0;
            for (std::size_t a = 0; a < na; ++a)
                proprio += (ipotesi >> a & 1) ? w.parole[aperte[a]].costoAlternativa : 0;
            if (proprio >= meglio)
                continue;
            float costo = applica(ipotesi);
            Posti(w);
            costo += Scegli(w);
            if (costo < meglio) {
                meglio = costo;
                cesura = w.cesura;
                w.migliore = w.unisci;
                w.postiMigliori = w.posti;
                w.giuntiMigliori = w.giunti;
            }
            if (meglio == 0) // nothing can be cheaper
                break;
        }
        applica(0);
    };
    if (verso.size() <= 400) {
        leggi(false);
        if (meglio == infinito || !cesura)
            leggi(true);
    }
    if (meglio == infinito) {
        // No reading of ten positions: the plain one, every join its cheapest way.
        Posti(w);
        w.migliore.assign(w.giunti.size(), false);
        for (std::size_t k = 0; k < w.giunti.size(); ++k)
            w.migliore[k] = w.giunti[k].unisci < w.giunti[k].separa;
    } else {
        w.posti.swap(w.postiMigliori);
        w.giunti.swap(w.giuntiMigliori);
    }
    w.unisci = w.migliore;
    Componi(w, verso, meglio != infinito && cesura, scansione);
}

Scansione Scandisci(std::string_view verso)
{
    Scansione s;
    Scandisci(verso, s);
    return s;
}

std::string SchemaAccenti(const Scansione& scansione)
{
    std::string s;
    for (const int a : scansione.accenti)
        s += (s.empty() ? "" : "-") + std::to_string(a);
    return s;
}

std::string VersoSillabato(std::string_view verso, const Scansione& scansione)
{
    std::string s;
    s.reserve(verso.size() + scansione.sillabe.size());
    std::size_t da = 0;
    for (const SillabaMetrica& sillaba : scansione.sillabe) {
        s.append(verso.substr(da, sillaba.inizio - da));
        s += '|';
        da = sillaba.inizio;
    }
    s.append(verso.substr(da));
    return s;
}

std::string_view NomeFigura(Figura figura)
{
    constexpr std::array<std::string_view, 4> nomi{"sinalefe", "dialefe", "dieresi", "sineresi"};
    return nomi[static_cast<std::size_t>(figura)];
}

std::string_view NomeTipo(TipoVerso tipo)
{
    constexpr std::array<std::string_view, 3> nomi{"a maiore", "a minore", "senza cesura"};
    return nomi[static_cast<std::size_t>(tipo)];
}

std::string_view NomeUscita(Uscita uscita)
{
    constexpr std::array<std::string_view, 3> nomi{"piana", "tronca", "sdrucciola"};
    return nomi[static_cast<std::size_t>(uscita)];
}

} // namespace orvanta::core
