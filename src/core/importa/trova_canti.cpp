// Finding the poem's 100 cantos in an edition by the poem's own structure: every canto is
// tercets and one closing verse (3n + 1 verses), its verses are short and rhyme in
// chains, the books hold 34, 33 and 33 cantos. Whatever does not fit (front matter, a
// summary before a canto, notes, title pages, an index, a licence) is left out and
// reported, so that the reader can see that no verse was lost; an edition that would lose
// many lines that look like verses is refused rather than installed in part.
#include "core/importa/edizione.h"
#include "core/importa/intestazioni.h"
#include "core/studio/rima.h"
#include "core/testo/cantiche.h"
#include "core/testo/utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>

namespace orvanta::core {

namespace {

constexpr std::size_t CaratteriProsa = 60; // longer than any verse of the poem
constexpr std::size_t CifreMargine = 3;    // a verse number in the margin: 1 to 999
constexpr std::size_t GruppiPerCanto = 16; // blocks of verses one canto may be cut into
constexpr std::size_t PezziPerCanto = 200; // paragraphs of one canto: its tercets, at most
constexpr std::size_t SegmentiMassimi = 5000;
constexpr int ColonneTab = 8;
// A pair that fails to rhyme costs more than one that rhymes earns: lines of prose
// rhyme now and then by chance, and must not ride into a canto on such luck.
constexpr int PesoRimaMancata = 2;

// A typesetting source's markup that opens or closes a canto or a book (".CANTO",
// ".FINE CANTO") counts as a book line, which parts cantos.
enum class Tipo { Vuota, Intestazione, Libro, Testo };

struct RigaLetta {
    Tipo tipo = Tipo::Vuota;
    bool segni = false; // a line of numbers or marks only: no verse, but not empty either
    Intestazione intestazione{-1, 0};
    int libro = -1;
    // For text: the verse without its margin number, indentation and trailing blanks, the
    // columns before it, and the same with the number kept, for when the number turns out
    // to be part of the line.
    std::string_view verso;
    int colonne = 0;
    int margine = 0;
    int spazioDopoNumero = 0; // columns between a number before the verse and the verse
    std::string_view versoConNumero;
    int colonneConNumero = 0;
    std::uint16_t rima = 0;
    bool lunga = false; // longer than any verse
    int vuotePrima = 0; // blank lines before it
};

bool Lettera(char32_t c)
{
    if (c < 0x80)
        return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
    return (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

bool HaLettere(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            if (Lettera(static_cast<unsigned char>(s[i++])))
                return true;
        } else if (Lettera(LeggiCarattere(s, i))) {
            return true;
        }
    }
    return false;
}

// Skips the blanks at s[i], counting the columns they fill from column `colonna`.
int SaltaSpazi(std::string_view s, std::size_t& i, int colonna)
{
    for (;;) {
        if (i < s.size() && s[i] == ' ') {
            ++colonna;
            ++i;
        } else if (i < s.size() && s[i] == '\t') {
            colonna = (colonna / ColonneTab + 1) * ColonneTab;
            ++i;
        } else if (s.substr(i).starts_with("\xC2\xA0")) {
            ++colonna;
            i += 2;
        } else {
            return colonna;
        }
    }
}

RigaLetta LeggiTesto(std::string_view riga)
{
    RigaLetta r;
    r.tipo = Tipo::Testo;
    std::size_t i = 0;
    const int rientro = SaltaSpazi(riga, i, 0);
    const std::string_view resto = SenzaSpaziFinali(riga.substr(i));
    r.versoConNumero = resto;
    r.colonneConNumero = rientro;
    r.verso = resto;
    r.colonne = rientro;
    // A number after the verse, apart from it by blanks or, where a web page set it in the
    // margin by its style, right after the verse's last character. Either way it is taken
    // off only when it is the verse's place in its canto (see Canto below).
    std::size_t cifre = resto.size();
    while (cifre > 0 && std::isdigit(static_cast<unsigned char>(resto[cifre - 1])))
        --cifre;
    const std::string_view prima = SenzaSpaziFinali(resto.substr(0, cifre));
    if (cifre < resto.size() && HaLettere(prima)) {
        if (const int n = NumeroDecimale(resto.substr(cifre), CifreMargine); n > 0) {
            r.verso = prima;
            r.margine = n;
            return r;
        }
    }
    // A number before it.
    std::size_t fine = 0;
    while (fine < resto.size() && std::isdigit(static_cast<unsigned char>(resto[fine])))
        ++fine;
    if (const int n = NumeroDecimale(resto.substr(0, fine), CifreMargine); n > 0) {
        std::size_t dopo = fine;
        const int colonne = SaltaSpazi(resto, dopo, rientro + static_cast<int>(fine));
        if (dopo > fine && dopo < resto.size()) {
            r.verso = resto.substr(dopo);
            r.colonne = colonne;
            r.margine = n;
            r.spazioDopoNumero = colonne - rientro - static_cast<int>(fine);
        }
    }
    return r;
}

// A line of a typesetting source's markup: a dot and a name (".TERZINA", ".CANTO 3",
// ".FINE CANTO"). No verse starts so; an ellipsis is dots only.
struct Marca {
    bool struttura; // it opens or closes a canto or a book
    int libro;      // the book it names, or -1
};

// The markup that parts cantos names a canto, a book or one of the books.
constexpr std::array<std::string_view, 3> marcatureDiStruttura{"CANTICA", "CANTO", "LIBRO"};

std::optional<Marca> LeggiMarcatura(std::string_view riga)
{
    riga = SenzaSpaziAgliEstremi(riga);
    if (riga.size() < 2 || riga[0] != '.' || !Lettera(static_cast<unsigned char>(riga[1])))
        return std::nullopt;
    Marca marca{false, -1};
    for (std::size_t inizio = 1; inizio < riga.size();) {
        const std::size_t fine = std::min(riga.find(' ', inizio), riga.size());
        std::string parola(riga.substr(inizio, fine - inizio));
        for (char& c : parola)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (const int libro = SoloNomeLibro(parola); libro >= 0)
            marca = {true, libro};
        else if (std::find(marcatureDiStruttura.begin(), marcatureDiStruttura.end(), parola) !=
                 marcatureDiStruttura.end())
            marca.struttura = true;
        inizio = fine + 1;
    }
    return marca;
}

// The lines without the markup that only dresses the verses (".TERZINA", ".VERSO"), its
// blank lines counted into the next line: the verses around it are one paragraph, as
// they would be without it. The lines themselves when there is none, which is the rule.
const std::vector<Riga>& SenzaMarcatura(const std::vector<Riga>& righe, std::vector<Riga>& copia)
{
    const auto veste = [](const Riga& r) {
        const auto marca = LeggiMarcatura(r.testo);
        return marca && !marca->struttura;
    };
    if (std::none_of(righe.begin(), righe.end(), veste))
        return righe;
    int vuote = 0;
    for (const auto& r : righe) {
        if (veste(r)) {
            vuote += r.vuotePrima;
            continue;
        }
        copia.push_back(r);
        copia.back().vuotePrima += vuote;
        vuote = 0;
    }
    return copia;
}

RigaLetta Classifica(std::string_view riga)
{
    RigaLetta r;
    if (SenzaSpaziAgliEstremi(riga).empty())
        return r;
    if (const auto marca = LeggiMarcatura(riga)) {
        r.tipo = Tipo::Libro;
        r.libro = marca->libro;
        return r;
    }
    if (const auto intestazione = LeggiIntestazione(riga)) {
        r.tipo = Tipo::Intestazione;
        r.intestazione = *intestazione;
        return r;
    }
    if (const int libro = SoloNomeLibro(riga); libro >= 0) {
        r.tipo = Tipo::Libro;
        r.libro = libro;
        return r;
    }
    r = LeggiTesto(riga);
    if (!HaLettere(r.versoConNumero)) {
        r = RigaLetta{};
        r.segni = true;
        return r;
    }
    r.rima = ChiaveRima(r.verso);
    r.lunga = r.verso.size() > CaratteriProsa && Caratteri(r.verso) > CaratteriProsa;
    return r;
}

// Consecutive lines [prima, fine) of the edition.
struct Intervallo {
    int prima = 0;
    int fine = 0;
    std::size_t size() const { return static_cast<std::size_t>(fine - prima); }
};

void Aggiungi(std::vector<int>& righe, Intervallo x)
{
    for (int i = x.prima; i < x.fine; ++i)
        righe.push_back(i);
}

// A run of text lines with no empty line between them.
struct Paragrafo {
    Intervallo righe;
    int vuotePrima = 0;          // empty lines since the previous text line
    bool strutturaPrima = false; // a heading or book line since the previous text line
    bool versi = true;           // false for prose and notes
};

// The lines from one canto heading to the next (or, in a text without headings, between
// two strong breaks), and the verses found in them.
struct Segmento {
    int apertura = -1; // index of its heading, or of its first verse
    int libro = -1;
    int numero = 0;
    std::vector<int> paragrafi{};
    std::vector<Intervallo> pezzi{};   // its verse paragraphs
    std::vector<std::size_t> gruppo{}; // for each, the run of them it belongs to
    std::size_t gruppi = 0;            // runs of verse paragraphs with no strong break
    std::vector<int> versi{};          // the lines taken as the canto, if any
    int versiTotali = 0;
    std::vector<std::size_t> strofe{}; // a second text's: where each paragraph taken starts
};

// A note stands in square brackets.
bool Nota(const Paragrafo& p, const std::vector<RigaLetta>& lette)
{
    const std::string_view primo = lette[static_cast<std::size_t>(p.righe.prima)].verso;
    std::string_view ultimo = lette[static_cast<std::size_t>(p.righe.fine - 1)].verso;
    while (!ultimo.empty() && (ultimo.back() == '.' || ultimo.back() == ';'))
        ultimo.remove_suffix(1);
    return primo.starts_with("[") && ultimo.ends_with("]");
}

// Prose is made of lines longer than a verse.
std::size_t RigheLunghe(const Paragrafo& p, const std::vector<RigaLetta>& lette)
{
    std::size_t lunghe = 0;
    for (int i = p.righe.prima; i < p.righe.fine; ++i)
        lunghe += lette[static_cast<std::size_t>(i)].lunga;
    return lunghe;
}

bool SonoVersi(const Paragrafo& p, const std::vector<RigaLetta>& lette)
{
    return !Nota(p, lette) && RigheLunghe(p, lette) * 2 < p.righe.size();
}

// The largest number of empty lines that an edition puts inside its cantos (after every
// tercet, say): it does so hundreds of times, while longer runs part cantos or matter.
int VuoteDentroICanti(const std::vector<RigaLetta>& lette)
{
    std::array<int, 16> conta{};
    int vuote = 0;
    bool testoPrima = false;
    for (const auto& r : lette) {
        vuote += r.vuotePrima;
        if (r.tipo == Tipo::Vuota) {
            ++vuote;
            continue;
        }
        if (r.tipo == Tipo::Testo && testoPrima && vuote > 0 &&
            vuote < static_cast<int>(conta.size()))
            ++conta[static_cast<std::size_t>(vuote)];
        testoPrima = r.tipo == Tipo::Testo;
        vuote = 0;
    }
    int soglia = 0;
    for (std::size_t n = 1; n < conta.size(); ++n)
        if (conta[n] >= 2 * NumeroCanti)
            soglia = static_cast<int>(n);
    return soglia;
}

// The rhyme pairs of a block of lines and how many rhyme.
struct Rime {
    std::vector<std::array<int, 3>> prefissi; // by phase: +1 for a rhyme, -PesoRimaMancata for none
};

Rime ContaRime(const std::vector<int>& righe, const std::vector<RigaLetta>& lette)
{
    const auto chiave = [&](std::size_t j) {
        return lette[static_cast<std::size_t>(righe[j])].rima;
    };
    Rime rime;
    rime.prefissi.assign(righe.size() + 1, {0, 0, 0});
    for (std::size_t j = 0; j < righe.size(); ++j) {
        rime.prefissi[j + 1] = rime.prefissi[j];
        if (j + 2 < righe.size())
            rime.prefissi[j + 1][j % 3] +=
                chiave(j) != 0 && chiave(j) == chiave(j + 2) ? 1 : -PesoRimaMancata;
    }
    return rime;
}

// The rhyme score of lines [s, e) taken as a canto, over the pairs of verse i and i + 2
// for every i that is first or second in its tercet.
int Punteggio(const Rime& rime, std::size_t s, std::size_t e)
{
    if (e < s + 3)
        return 0;
    int punti = 0;
    for (std::size_t fase : {s % 3, (s + 1) % 3})
        punti += rime.prefissi[e - 2][fase] - rime.prefissi[s][fase];
    return punti;
}

// In a text that does not rhyme, the canto is the longest run of paragraphs that keeps
// to tercets: paragraphs of 3k lines and a last one of 3k + 1, within one group. Returns
// false when no group has such a run; sets `trovato` false when the run leaves paragraphs
// of whole tercets in its group, which would be verses lost rather than matter dropped.
bool RunAllineata(const Segmento& s, const std::vector<std::size_t>& inizio, std::size_t& da,
                  std::size_t& a, bool& trovato)
{
    std::size_t migliore = 0, x = 0, primo = 0, ultimo = 0;
    for (std::size_t p = 0; p < s.pezzi.size(); ++p) {
        if (p > 0 && s.gruppo[p] != s.gruppo[p - 1])
            x = p;
        const std::size_t resto = s.pezzi[p].size() % 3;
        if (resto == 1 && inizio[p + 1] - inizio[x] > migliore) {
            migliore = inizio[p + 1] - inizio[x];
            primo = x;
            ultimo = p;
        }
        if (resto != 0)
            x = p + 1;
    }
    if (migliore == 0)
        return false;
    trovato = true;
    for (std::size_t p = 0; p < s.pezzi.size(); ++p)
        if (s.gruppo[p] == s.gruppo[primo] && (p < primo || p > ultimo) &&
            s.pezzi[p].size() % 3 == 0)
            trovato = false;
    da = inizio[primo];
    a = inizio[ultimo + 1];
    return true;
}

// Picks the verses of one segment. In a rhyming text: the run of its verse paragraphs of
// 3n + 1 lines whose lines rhyme best, unless what it leaves of the paragraphs joined to
// it rhymes too (then the canto is refused rather than cut). Otherwise: the longest run
// that keeps to tercets, or else a run of whole groups holding the largest, the shortest
// such, so that nothing is added on a guess.
void ScegliVersi(Segmento& s, const std::vector<RigaLetta>& lette, bool rima)
{
    if (s.pezzi.empty())
        return;
    std::vector<int> tutte;
    std::vector<std::size_t> inizio{0}; // by paragraph
    std::vector<std::size_t> inizioGruppo(s.gruppi + 1, 0);
    std::vector<std::size_t> lunghezza(s.gruppi, 0); // lines by group
    for (std::size_t p = 0; p < s.pezzi.size(); ++p) {
        if (p == 0 || s.gruppo[p] != s.gruppo[p - 1])
            inizioGruppo[s.gruppo[p]] = tutte.size();
        Aggiungi(tutte, s.pezzi[p]);
        inizio.push_back(tutte.size());
        lunghezza[s.gruppo[p]] += s.pezzi[p].size();
    }
    inizioGruppo[s.gruppi] = tutte.size();
    s.versiTotali = static_cast<int>(tutte.size());
    bool trovato = false;
    std::size_t da = 0, a = 0;
    int migliore = 0;
    const auto prova = [&](std::size_t x, std::size_t y, int punti) {
        if ((y - x) % 3 == 1 &&
            (!trovato || punti > migliore || (punti == migliore && y - x < a - da))) {
            trovato = true;
            migliore = punti;
            da = x;
            a = y;
        }
    };
    if (rima) {
        const Rime rime = ContaRime(tutte, lette);
        for (std::size_t x = 0; x < s.pezzi.size(); ++x)
            for (std::size_t y = x; y < s.pezzi.size() && y < x + PezziPerCanto; ++y)
                prova(inizio[x], inizio[y + 1], Punteggio(rime, inizio[x], inizio[y + 1]));
        const auto gruppoDi = [&](std::size_t riga) {
            return static_cast<std::size_t>(
                       std::upper_bound(inizioGruppo.begin(), inizioGruppo.end(), riga) -
                       inizioGruppo.begin()) -
                   1;
        };
        // What the block leaves of the groups it touches must not carry its rhyme chain on:
        // then it would be verses of the canto, and the canto is refused rather than cut.
        if (trovato) {
            const std::size_t prima = inizioGruppo[gruppoDi(da)];
            const std::size_t dopo = inizioGruppo[gruppoDi(a - 1) + 1];
            const int blocco = Punteggio(rime, da, a);
            if (Punteggio(rime, prima, a) > blocco || Punteggio(rime, da, dopo) > blocco)
                trovato = false;
        }
    } else if (!RunAllineata(s, inizio, da, a, trovato)) {
        // No group holds a canto by itself: whole groups around the largest, if they add up.
        std::size_t piu = 0;
        for (std::size_t g = 0; g < s.gruppi; ++g)
            if (lunghezza[g] > lunghezza[piu])
                piu = g;
        const std::size_t primo = piu >= GruppiPerCanto ? piu - GruppiPerCanto + 1 : 0;
        for (std::size_t x = primo; x <= piu; ++x)
            for (std::size_t y = piu; y < s.gruppi && y < x + GruppiPerCanto; ++y)
                prova(inizioGruppo[x], inizioGruppo[y + 1],
                      -static_cast<int>(inizioGruppo[y + 1] - inizioGruppo[x]));
    }
    if (trovato)
        s.versi.assign(tutte.begin() + static_cast<std::ptrdiff_t>(da),
                       tutte.begin() + static_cast<std::ptrdiff_t>(a));
}

// Whether most of the text's obvious cantos (the largest group of a segment, when it is
// 3n + 1 lines) rhyme: then rhyme decides what a canto holds.
bool TestoInRima(const std::vector<Segmento>& segmenti, const std::vector<RigaLetta>& lette)
{
    int punti = 0;
    for (const auto& s : segmenti) {
        std::vector<std::vector<int>> gruppi(s.gruppi);
        for (std::size_t p = 0; p < s.pezzi.size(); ++p)
            Aggiungi(gruppi[s.gruppo[p]], s.pezzi[p]);
        const auto piu =
            std::max_element(gruppi.begin(), gruppi.end(),
                             [](const auto& x, const auto& y) { return x.size() < y.size(); });
        if (piu != gruppi.end() && piu->size() >= 4 && piu->size() % 3 == 1)
            punti += Punteggio(ContaRime(*piu, lette), 0, piu->size());
    }
    return punti > 0;
}

struct Struttura {
    std::vector<RigaLetta> lette;
    std::vector<Paragrafo> paragrafi;
    std::vector<Segmento> segmenti;
    int soglia = 0;               // the most empty lines the text puts inside its cantos
    bool conIntestazioni = false; // segments open at canto headings
};

Struttura Dividi(const std::vector<Riga>& righe)
{
    Struttura st;
    st.lette.reserve(righe.size());
    bool conIntestazioni = false;
    for (const auto& r : righe) {
        st.lette.push_back(Classifica(r.testo));
        st.lette.back().vuotePrima = r.vuotePrima;
        conIntestazioni = conIntestazioni || st.lette.back().tipo == Tipo::Intestazione;
    }
    const int soglia = VuoteDentroICanti(st.lette);
    st.soglia = soglia;
    st.conIntestazioni = conIntestazioni;

    int vuote = 0, libro = -1;
    bool struttura = false, aperto = false;
    for (std::size_t i = 0; i < st.lette.size(); ++i) {
        const RigaLetta& r = st.lette[i];
        if (r.tipo != Tipo::Testo || r.vuotePrima > 0)
            aperto = false;
        vuote += r.vuotePrima;
        switch (r.tipo) {
        case Tipo::Vuota:
            ++vuote;
            break;
        case Tipo::Intestazione:
            if (r.intestazione.libro >= 0)
                libro = r.intestazione.libro;
            st.segmenti.push_back(
                {.apertura = static_cast<int>(i), .libro = libro, .numero = r.intestazione.numero});
            struttura = true;
            break;
        case Tipo::Libro:
            if (r.libro >= 0)
                libro = r.libro;
            struttura = true;
            break;
        case Tipo::Testo:
            if (!aperto) {
                const bool forte = struttura || vuote > soglia || st.paragrafi.empty();
                if (!conIntestazioni && forte)
                    st.segmenti.push_back({.apertura = static_cast<int>(i), .libro = libro});
                st.paragrafi.push_back(
                    {{static_cast<int>(i), static_cast<int>(i)}, vuote, struttura, true});
                if (!st.segmenti.empty())
                    st.segmenti.back().paragrafi.push_back(
                        static_cast<int>(st.paragrafi.size() - 1));
                aperto = true;
            }
            st.paragrafi.back().righe.fine = static_cast<int>(i + 1);
            vuote = 0;
            struttura = false;
            break;
        }
    }

    for (auto& p : st.paragrafi)
        p.versi = SonoVersi(p, st.lette);
    for (auto& s : st.segmenti) {
        bool continua = false;
        for (const int indice : s.paragrafi) {
            const Paragrafo& p = st.paragrafi[static_cast<std::size_t>(indice)];
            if (!p.versi) {
                continua = false;
                continue;
            }
            if (!continua || p.strutturaPrima || p.vuotePrima > soglia)
                ++s.gruppi;
            s.pezzi.push_back(p.righe);
            s.gruppo.push_back(s.gruppi - 1);
            continua = true;
        }
        // Without headings, a canto is named by its first verse.
        if (!conIntestazioni && !s.pezzi.empty())
            s.apertura = s.pezzi.front().prima;
    }
    return st;
}

// Whether a second text is prose: more of the lines of its cantos in paragraphs of long
// lines than in paragraphs of verse.
bool InProsa(const Struttura& st)
{
    std::size_t prosa = 0, versi = 0;
    for (const auto& s : st.segmenti)
        for (const int indice : s.paragrafi) {
            const Paragrafo& p = st.paragrafi[static_cast<std::size_t>(indice)];
            if (!Nota(p, st.lette))
                (p.versi ? versi : prosa) += p.righe.size();
        }
    return prosa > versi;
}

// Lines that close a work and open what follows it (the end, the notes, the index, an
// e-book site's licence): after the last canto of a second text nothing else tells them
// from its lines, which need be neither verse nor short.
constexpr std::array<std::string_view, 8> chiusure{"FINE", "NOTE",  "INDICE", "THE END",
                                                   "END",  "NOTES", "INDEX",  "***"};

bool Chiusura(std::string_view riga)
{
    std::string maiuscola(SenzaSpaziAgliEstremi(riga));
    for (char& c : maiuscola)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    while (!maiuscola.empty() && (maiuscola.back() == '.' || maiuscola.back() == ':'))
        maiuscola.pop_back();
    return std::any_of(chiusure.begin(), chiusure.end(), [&](std::string_view c) {
        return c == "***" ? maiuscola.starts_with(c) : maiuscola == c;
    });
}

// The lines of a second text's canto: its paragraphs from the first one that belongs to
// the text (verse in a text of verse, any in prose; never a note) up to the next strong
// break (more empty lines than the text puts inside a canto, a book's name) or a line that
// closes the work, so that what follows the last canto stays out. A summary in prose
// before the verses stays out too.
void ScegliRighe(Segmento& s, const Struttura& st, const std::vector<Riga>& righe, bool prosa)
{
    for (const int indice : s.paragrafi) {
        const Paragrafo& p = st.paragrafi[static_cast<std::size_t>(indice)];
        if (!s.versi.empty() && (p.strutturaPrima || p.vuotePrima > st.soglia ||
                                 Chiusura(righe[static_cast<std::size_t>(p.righe.prima)].testo)))
            break;
        if (Nota(p, st.lette) || (!prosa && !p.versi))
            continue;
        s.strofe.push_back(s.versi.size());
        Aggiungi(s.versi, p.righe);
    }
}

bool Compatibile(const Segmento& s, int g, bool numeri)
{
    const Riferimento r = RiferimentoCanto(g);
    return (s.libro < 0 || s.libro == r.libro) && (!numeri || s.numero == 0 || s.numero == r.canto);
}

// Chooses 100 segments with verses, in order, whose books (and, when `numeri`, canto
// numbers) agree with their places, keeping as many verses as possible. Empty when no
// choice fits.
std::vector<std::size_t> Scegli(const std::vector<const Segmento*>& candidati, bool numeri)
{
    const std::size_t n = candidati.size();
    constexpr std::size_t G = NumeroCanti + 1;
    std::vector<int> migliore((n + 1) * G, -1);
    migliore[0] = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Segmento& s = *candidati[i];
        for (std::size_t g = 0; g < G; ++g) {
            const int v = migliore[i * G + g];
            if (v < 0)
                continue;
            int& salta = migliore[(i + 1) * G + g];
            salta = std::max(salta, v);
            if (g + 1 < G && !s.versi.empty() && Compatibile(s, static_cast<int>(g + 1), numeri)) {
                int& prendi = migliore[(i + 1) * G + g + 1];
                prendi = std::max(prendi, v + static_cast<int>(s.versi.size()));
            }
        }
    }
    std::vector<std::size_t> scelti;
    if (migliore[n * G + NumeroCanti] < 0)
        return scelti;
    for (std::size_t i = n, g = NumeroCanti; i > 0; --i) {
        const Segmento& s = *candidati[i - 1];
        const int v = migliore[i * G + g];
        if (g > 0 && !s.versi.empty() && Compatibile(s, static_cast<int>(g), numeri) &&
            migliore[(i - 1) * G + g - 1] >= 0 &&
            migliore[(i - 1) * G + g - 1] + static_cast<int>(s.versi.size()) == v) {
            scelti.push_back(i - 1);
            --g;
        }
    }
    std::reverse(scelti.begin(), scelti.end());
    return scelti;
}

std::string Articolata(std::string_view preposizione, int libro)
{
    const std::string_view nome = Cantiche[static_cast<std::size_t>(libro)].nome;
    const bool vocale = std::string_view("AEIOU").find(nome.front()) != std::string_view::npos;
    return std::string(preposizione) + (vocale ? "ll'" : "l ") + std::string(nome);
}

// Refuses an edition with no choice of 100 cantos, in the order a reader would fix it:
// the number of cantos, a canto that is not 3n + 1 verses, a canto in the wrong book.
[[noreturn]] void Rifiuta(const std::vector<const Segmento*>& candidati,
                          const std::vector<Riga>& righe)
{
    const auto numero = [&](const Segmento& s) {
        return righe[static_cast<std::size_t>(s.apertura)].numero;
    };
    if (candidati.size() != static_cast<std::size_t>(NumeroCanti))
        throw ErroreImportazione(candidati.size() > static_cast<std::size_t>(NumeroCanti)
                                     ? numero(*candidati[NumeroCanti])
                                     : righe.back().numero,
                                 "il testo ha " + std::to_string(candidati.size()) +
                                     (candidati.size() == 1 ? " canto" : " canti") +
                                     " invece di 100 (34 + 33 + 33)");
    for (std::size_t c = 0; c < candidati.size(); ++c)
        if (candidati[c]->versi.empty())
            throw ErroreImportazione(numero(*candidati[c]),
                                     "il " + NomeCanto(static_cast<int>(c + 1)) + " ha " +
                                         std::to_string(candidati[c]->versiTotali) +
                                         " versi: un canto ne ha 3n + 1");
    for (std::size_t c = 0; c < candidati.size(); ++c)
        if (!Compatibile(*candidati[c], static_cast<int>(c + 1), false))
            throw ErroreImportazione(numero(*candidati[c]),
                                     "il canto " + std::to_string(c + 1) + " dell'opera è " +
                                         Articolata("ne", candidati[c]->libro) +
                                         ", ma i libri hanno 34, 33 e 33 canti");
    throw ErroreImportazione(numero(*candidati.front()), "i canti non si lasciano ordinare");
}

// The most frequent value and how often it comes.
std::pair<int, int> Moda(const std::map<int, int>& conte)
{
    std::pair<int, int> moda{0, 0};
    for (const auto& [valore, quante] : conte)
        if (quante > moda.second)
            moda = {valore, quante};
    return moda;
}

// The verses of a chosen segment: a margin number is taken off when it is the verse's
// place in the canto, and so is the indentation its verses share. A number before a
// verse stands either in a column of its own (the verses start at one column, however
// many digits) or just before the verse (the same blanks after any number): whichever
// most numbered verses agree on.
CantoTrovato Canto(const Segmento& s, const Struttura& st, const std::vector<Riga>& righe)
{
    struct Verso {
        std::string_view testo;
        int colonne;
        int spazio; // after a number in the margin, or -1
    };
    std::vector<Verso> versi;
    std::map<int, int> colonneNumerati, spaziNumerati;
    int comune = -1;
    for (std::size_t v = 0; v < s.versi.size(); ++v) {
        const RigaLetta& r = st.lette[static_cast<std::size_t>(s.versi[v])];
        const bool numeroGiusto = r.margine == 0 || r.margine == static_cast<int>(v + 1);
        Verso verso{numeroGiusto ? r.verso : r.versoConNumero,
                    numeroGiusto ? r.colonne : r.colonneConNumero,
                    numeroGiusto && r.spazioDopoNumero > 0 ? r.spazioDopoNumero : -1};
        if (verso.spazio >= 0) {
            ++colonneNumerati[verso.colonne];
            ++spaziNumerati[verso.spazio];
        } else if (comune < 0 || verso.colonne < comune) {
            comune = verso.colonne;
        }
        versi.push_back(verso);
    }
    const auto colonna = Moda(colonneNumerati), spazio = Moda(spaziNumerati);
    const bool inColonna = colonna.second >= spazio.second;
    if (comune < 0)
        comune = colonna.first;
    CantoTrovato canto;
    for (std::size_t v = 0; v < versi.size(); ++v) {
        const Verso& x = versi[v];
        const int rientro = x.spazio < 0 ? x.colonne - comune
                            : inColonna  ? x.colonne - colonna.first
                                         : x.spazio - spazio.first;
        canto.versi.push_back(std::string(static_cast<std::size_t>(std::max(rientro, 0)), ' ') +
                              std::string(x.testo));
        canto.righe.push_back(righe[static_cast<std::size_t>(s.versi[v])].numero);
    }
    return canto;
}

// Blanks that most verses of one place in the tercet carry (the second and third set in,
// say) are the edition's layout, not the verses': they come off every verse of that place.
// A verse that keeps blanks of its own beyond them keeps those.
void TogliRientriDelleTerzine(std::vector<CantoTrovato>& canti)
{
    const auto rientro = [](const std::string& verso) {
        return static_cast<int>(verso.find_first_not_of(' '));
    };
    std::array<std::map<int, int>, 3> conte;
    for (const auto& canto : canti)
        for (std::size_t v = 0; v < canto.versi.size(); ++v)
            ++conte[v % 3][rientro(canto.versi[v])];
    std::array<int, 3> layout{};
    for (std::size_t posto = 0; posto < layout.size(); ++posto)
        layout[posto] = Moda(conte[posto]).first;
    if (layout == std::array<int, 3>{})
        return;
    for (auto& canto : canti)
        for (std::size_t v = 0; v < canto.versi.size(); ++v)
            canto.versi[v].erase(
                0, static_cast<std::size_t>(std::min(rientro(canto.versi[v]), layout[v % 3])));
}

std::string Righe(int prima, int ultima)
{
    return prima == ultima ? "riga " + std::to_string(prima)
                           : "righe " + std::to_string(prima) + "-" + std::to_string(ultima);
}

// One report for each stretch between verses that held lines with letters which are
// neither verses, nor the headings and book names of the cantos taken.
std::vector<Scarto> Scarti(const Struttura& st, const std::vector<const Segmento*>& scelti,
                           const std::vector<Riga>& righe)
{
    std::vector<int> canto(st.lette.size(), -1); // -1 left out, 0 structure, g verse of canto g
    for (std::size_t i = 0; i < st.lette.size(); ++i)
        if (st.lette[i].tipo == Tipo::Vuota || st.lette[i].tipo == Tipo::Libro)
            canto[i] = 0;
    for (std::size_t g = 0; g < scelti.size(); ++g) {
        if (st.lette[static_cast<std::size_t>(scelti[g]->apertura)].tipo == Tipo::Intestazione)
            canto[static_cast<std::size_t>(scelti[g]->apertura)] = 0;
        for (const int i : scelti[g]->versi)
            canto[static_cast<std::size_t>(i)] = static_cast<int>(g + 1);
    }
    std::vector<Scarto> scarti;
    int ultimo = 0, quante = 0, prima = 0, ultima = 0;
    const auto chiudi = [&](const std::string& dove) {
        if (quante > 0)
            scarti.push_back({prima, ultima,
                              Righe(prima, ultima) + ", " + dove + ": " + std::to_string(quante) +
                                  (quante == 1 ? " riga che non è un verso, tralasciata"
                                               : " righe che non sono versi, tralasciate")});
        quante = 0;
    };
    for (std::size_t i = 0; i < canto.size(); ++i) {
        if (canto[i] < 0) {
            ultima = righe[i].numero;
            if (quante++ == 0)
                prima = ultima;
        } else if (canto[i] > 0) {
            const int g = canto[i];
            chiudi(ultimo == 0   ? "prima del " + NomeCanto(g)
                   : ultimo == g ? "dentro il " + NomeCanto(g)
                                 : "fra il " + NomeCanto(ultimo) + " e il " + NomeCanto(g));
            ultimo = g;
        }
    }
    chiudi("dopo il " + NomeCanto(ultimo));
    return scarti;
}

// Refuses a choice of cantos that would leave out lines that look like verses (as short
// as verses, in paragraphs of verse) in numbers comparable to the verses it takes, in the
// whole text or in the lines of one canto: the structure was then misread (markup taken
// for verses, cantos cut short), and a poem with verses missing must not be installed.
void ControllaTralasciati(const Struttura& st, const std::vector<const Segmento*>& presi,
                          const std::vector<Riga>& righe)
{
    std::vector<bool> preso(st.lette.size());
    for (const Segmento* s : presi)
        for (const int i : s->versi)
            preso[static_cast<std::size_t>(i)] = true;
    const auto breve = [&](int i) {
        return !preso[static_cast<std::size_t>(i)] && !st.lette[static_cast<std::size_t>(i)].lunga;
    };
    const auto rifiuta = [&](int riga, std::size_t lasciate, std::size_t tenuti,
                             const std::string& dove) {
        throw ErroreImportazione(
            righe[static_cast<std::size_t>(riga)].numero,
            std::to_string(lasciate) + " righe brevi come versi resterebbero fuori " + dove +
                ", che ne prende " + std::to_string(tenuti) +
                ": la struttura del testo non è stata riconosciuta, e il poema non sarebbe intero");
    };
    std::size_t lasciate = 0, tenuti = 0;
    int prima = -1;
    for (const Segmento* s : presi)
        tenuti += s->versi.size();
    for (const auto& p : st.paragrafi) {
        if (!p.versi)
            continue;
        for (int i = p.righe.prima; i < p.righe.fine; ++i)
            if (breve(i) && lasciate++ == 0)
                prima = i;
    }
    if (lasciate * 2 >= tenuti && lasciate > 0)
        rifiuta(prima, lasciate, tenuti, "dai canti");
    for (std::size_t g = 0; g < presi.size(); ++g) {
        std::size_t fuori = 0;
        int primaFuori = -1;
        for (const Intervallo& pezzo : presi[g]->pezzi)
            for (int i = pezzo.prima; i < pezzo.fine; ++i)
                if (breve(i) && fuori++ == 0)
                    primaFuori = i;
        if (fuori >= presi[g]->versi.size())
            rifiuta(primaFuori, fuori, presi[g]->versi.size(),
                    "dal " + NomeCanto(static_cast<int>(g + 1)));
    }
}

// Chooses the 100 cantos among the segments that hold lines of the text, or refuses it.
std::vector<const Segmento*> ScegliCanti(const std::vector<const Segmento*>& candidati,
                                         const std::vector<Riga>& righe)
{
    std::vector<std::size_t> scelti;
    if (candidati.size() <= SegmentiMassimi) {
        scelti = Scegli(candidati, true);
        if (scelti.empty())
            scelti = Scegli(candidati, false);
    }
    if (scelti.empty())
        Rifiuta(candidati, righe);
    std::vector<const Segmento*> presi;
    for (const std::size_t c : scelti)
        presi.push_back(candidati[c]);
    return presi;
}

// A canto of prose: a line for each paragraph, its lines joined by a blank.
CantoTrovato Paragrafi(const Segmento& s, const std::vector<Riga>& righe)
{
    CantoTrovato canto;
    for (std::size_t k = 0; k < s.strofe.size(); ++k) {
        const std::size_t fine = k + 1 < s.strofe.size() ? s.strofe[k + 1] : s.versi.size();
        std::string paragrafo;
        for (std::size_t v = s.strofe[k]; v < fine; ++v) {
            const std::string_view riga =
                SenzaSpaziAgliEstremi(righe[static_cast<std::size_t>(s.versi[v])].testo);
            paragrafo += (paragrafo.empty() ? "" : " ") + std::string(riga);
        }
        canto.versi.push_back(std::move(paragrafo));
        canto.righe.push_back(righe[static_cast<std::size_t>(s.versi[s.strofe[k]])].numero);
    }
    return canto;
}

} // namespace

std::string NomeCanto(int g)
{
    const Riferimento r = RiferimentoCanto(g);
    return "canto " + std::to_string(r.canto) + " " + Articolata("de", r.libro);
}

Poema TrovaCanti(const std::vector<Riga>& tutte)
{
    std::vector<Riga> copia;
    const std::vector<Riga>& righe = SenzaMarcatura(tutte, copia);
    Struttura st = Dividi(righe);
    if (st.paragrafi.empty())
        throw ErroreImportazione(0, "il file non contiene versi");
    const bool rima = TestoInRima(st.segmenti, st.lette);
    for (auto& s : st.segmenti)
        ScegliVersi(s, st.lette, rima);
    std::vector<const Segmento*> candidati;
    for (const auto& s : st.segmenti)
        if (!s.pezzi.empty())
            candidati.push_back(&s);
    const std::vector<const Segmento*> presi = ScegliCanti(candidati, righe);

    Poema poema;
    for (const Segmento* s : presi)
        poema.canti.push_back(Canto(*s, st, righe));
    TogliRientriDelleTerzine(poema.canti);
    ControllaTralasciati(st, presi, righe);
    poema.scarti = Scarti(st, presi, righe);
    return poema;
}

Poema TrovaCantiAFronte(const std::vector<Riga>& tutte)
{
    std::vector<Riga> copia;
    const std::vector<Riga>& righe = SenzaMarcatura(tutte, copia);
    Struttura st = Dividi(righe);
    if (st.paragrafi.empty())
        throw ErroreImportazione(0, "il file non contiene testo");
    if (!st.conIntestazioni)
        throw ErroreImportazione(0, "nessuna intestazione di canto (come \"Canto I\" o "
                                    "\"Inferno - Canto I\"): un testo a fronte si divide nei "
                                    "canti soltanto per le sue intestazioni");
    Poema poema;
    poema.prosa = InProsa(st);
    std::vector<const Segmento*> candidati;
    for (auto& s : st.segmenti) {
        ScegliRighe(s, st, righe, poema.prosa);
        if (!s.versi.empty())
            candidati.push_back(&s);
    }
    const std::vector<const Segmento*> presi = ScegliCanti(candidati, righe);
    for (const Segmento* s : presi) {
        poema.canti.push_back(poema.prosa ? Paragrafi(*s, righe) : Canto(*s, st, righe));
        if (!poema.prosa && s->strofe.size() > 1)
            for (const std::size_t inizio : s->strofe)
                poema.canti.back().strofe.push_back(static_cast<int>(inizio));
    }
    poema.scarti = Scarti(st, presi, righe);
    return poema;
}

} // namespace orvanta::core
