// Finding the poem's 100 cantos in an edition by the poem's own structure: every canto is
// tercets and one closing verse (3n + 1 verses), its verses are short and rhyme in
// chains, the books hold 34, 33 and 33 cantos. Whatever does not fit (front matter, a
// summary before a canto, notes, title pages, an index, a licence) is left out and
// reported, so that the reader can see that no verse was lost.
#include "edizione.h"

#include "cantiche.h"
#include "intestazioni.h"
#include "rima.h"
#include "utf8.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Ostrana {

namespace {

constexpr std::size_t CaratteriProsa = 60;  // longer than any verse of the poem
constexpr int CifreMargine = 3;             // a verse number in the margin: 1 to 999
constexpr std::size_t GruppiPerCanto = 16;  // blocks of verses one canto may be cut into
constexpr std::size_t SegmentiMassimi = 5000;
constexpr int ColonneTab = 8;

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
    std::string_view versoConNumero;
    int colonneConNumero = 0;
};

bool Lettera(char32_t c)
{
    if (c < 0x80)
        return std::isalpha(static_cast<int>(c)) != 0;
    return (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

bool HaLettere(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();)
        if (Lettera(LeggiCarattere(s, i)))
            return true;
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

// The number of 1 to CifreMargine digits s holds exactly, or 0.
int Numero(std::string_view s)
{
    if (s.empty() || s.size() > static_cast<std::size_t>(CifreMargine))
        return 0;
    int n = 0;
    for (const char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return 0;
        n = n * 10 + (c - '0');
    }
    return n;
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
    // A number after the verse, apart from it by blanks.
    std::size_t cifre = resto.size();
    while (cifre > 0 && std::isdigit(static_cast<unsigned char>(resto[cifre - 1])))
        --cifre;
    const std::string_view prima = SenzaSpaziFinali(resto.substr(0, cifre));
    if (cifre < resto.size() && prima.size() < cifre && HaLettere(prima)) {
        if (const int n = Numero(resto.substr(cifre)); n > 0) {
            r.verso = prima;
            r.margine = n;
            return r;
        }
    }
    // A number before it.
    std::size_t fine = 0;
    while (fine < resto.size() && std::isdigit(static_cast<unsigned char>(resto[fine])))
        ++fine;
    if (const int n = Numero(resto.substr(0, fine)); n > 0) {
        std::size_t dopo = fine;
        const int colonne = SaltaSpazi(resto, dopo, rientro + static_cast<int>(fine));
        if (dopo > fine && dopo < resto.size()) {
            r.verso = resto.substr(dopo);
            r.colonne = colonne;
            r.margine = n;
        }
    }
    return r;
}

RigaLetta Classifica(std::string_view riga)
{
    RigaLetta r;
    if (SenzaSpaziAgliEstremi(riga).empty())
        return r;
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
    }
    return r;
}

// A run of text lines with no empty line between them.
struct Paragrafo {
    std::vector<int> righe;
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
    std::vector<int> paragrafi;
    std::vector<std::vector<int>> gruppi; // runs of verse paragraphs
    std::vector<int> versi;               // the lines taken as the canto, if any
    int versiTotali = 0;
};

// Prose is made of lines longer than a verse; a note stands in square brackets.
bool SonoVersi(const Paragrafo& p, const std::vector<RigaLetta>& lette)
{
    std::size_t lunghe = 0;
    for (const int i : p.righe)
        lunghe += Caratteri(lette[static_cast<std::size_t>(i)].verso) > CaratteriProsa;
    const std::string_view primo = lette[static_cast<std::size_t>(p.righe.front())].verso;
    std::string_view ultimo = lette[static_cast<std::size_t>(p.righe.back())].verso;
    while (!ultimo.empty() && (ultimo.back() == '.' || ultimo.back() == ';'))
        ultimo.remove_suffix(1);
    const bool nota = primo.starts_with("[") && ultimo.ends_with("]");
    return !nota && lunghe * 2 < p.righe.size();
}

// The largest number of empty lines that an edition puts inside its cantos (after every
// tercet, say): it does so hundreds of times, while longer runs part cantos or matter.
int VuoteDentroICanti(const std::vector<RigaLetta>& lette)
{
    std::array<int, 16> conta{};
    int vuote = 0;
    bool testoPrima = false;
    for (const auto& r : lette) {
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
    std::vector<std::array<int, 3>> prefissi; // by phase: sum of +1 (rhymes) / -1 (does not)
};

Rime ContaRime(const std::vector<int>& righe, const std::vector<RigaLetta>& lette)
{
    std::vector<std::string> chiavi;
    chiavi.reserve(righe.size());
    for (const int i : righe)
        chiavi.push_back(ChiaveRima(lette[static_cast<std::size_t>(i)].verso));
    Rime rime;
    rime.prefissi.assign(righe.size() + 1, {0, 0, 0});
    for (std::size_t j = 0; j < righe.size(); ++j) {
        rime.prefissi[j + 1] = rime.prefissi[j];
        if (j + 2 < righe.size())
            rime.prefissi[j + 1][j % 3] +=
                !chiavi[j].empty() && chiavi[j] == chiavi[j + 2] ? 1 : -1;
    }
    return rime;
}

// Rhyming pairs minus the others in lines [s, e) taken as a canto: verse i and i + 2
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

// Picks the verses of one segment: a run of its groups of 3n + 1 lines that holds the
// largest group. In a rhyming text, the run whose lines rhyme best; otherwise the
// shortest, so that nothing is added to a canto on a guess.
void ScegliVersi(Segmento& s, const std::vector<RigaLetta>& lette, bool rima)
{
    if (s.gruppi.empty())
        return;
    std::vector<std::size_t> inizio{0};
    std::vector<int> tutte;
    std::size_t piu = 0;
    for (std::size_t g = 0; g < s.gruppi.size(); ++g) {
        tutte.insert(tutte.end(), s.gruppi[g].begin(), s.gruppi[g].end());
        inizio.push_back(tutte.size());
        if (s.gruppi[g].size() > s.gruppi[piu].size())
            piu = g;
    }
    s.versiTotali = static_cast<int>(tutte.size());
    const Rime rime = rima ? ContaRime(tutte, lette) : Rime{};
    bool trovato = false;
    std::size_t da = 0, a = 0;
    int migliore = 0;
    const std::size_t primo = piu >= GruppiPerCanto ? piu - GruppiPerCanto + 1 : 0;
    for (std::size_t x = primo; x <= piu; ++x)
        for (std::size_t y = piu; y < s.gruppi.size() && y < x + GruppiPerCanto; ++y) {
            const std::size_t n = inizio[y + 1] - inizio[x];
            if (n % 3 != 1)
                continue;
            const int punti = rima ? Punteggio(rime, inizio[x], inizio[y + 1]) : -static_cast<int>(n);
            if (!trovato || punti > migliore) {
                trovato = true;
                migliore = punti;
                da = inizio[x];
                a = inizio[y + 1];
            }
        }
    if (trovato)
        s.versi.assign(tutte.begin() + static_cast<std::ptrdiff_t>(da),
                       tutte.begin() + static_cast<std::ptrdiff_t>(a));
}

// Whether most of the text's obvious cantos rhyme: then rhyme decides what a canto holds.
bool TestoInRima(const std::vector<Segmento>& segmenti, const std::vector<RigaLetta>& lette)
{
    int punti = 0, coppie = 0;
    for (const auto& s : segmenti) {
        const std::vector<int>* piu = nullptr;
        for (const auto& g : s.gruppi)
            if (!piu || g.size() > piu->size())
                piu = &g;
        if (!piu || piu->size() < 4 || piu->size() % 3 != 1)
            continue;
        punti += Punteggio(ContaRime(*piu, lette), 0, piu->size());
        coppie += static_cast<int>(piu->size() - 1) / 3 * 2;
    }
    return coppie > 0 && punti > 0;
}

struct Struttura {
    std::vector<RigaLetta> lette;
    std::vector<Paragrafo> paragrafi;
    std::vector<Segmento> segmenti;
};

Struttura Dividi(const std::vector<Riga>& righe)
{
    Struttura st;
    st.lette.reserve(righe.size());
    bool conIntestazioni = false;
    for (const auto& r : righe) {
        st.lette.push_back(Classifica(r.testo));
        conIntestazioni = conIntestazioni || st.lette.back().tipo == Tipo::Intestazione;
    }
    const int soglia = VuoteDentroICanti(st.lette);

    int vuote = 0, libro = -1;
    bool struttura = false, aperto = false;
    for (std::size_t i = 0; i < st.lette.size(); ++i) {
        const RigaLetta& r = st.lette[i];
        if (r.tipo != Tipo::Testo)
            aperto = false;
        switch (r.tipo) {
        case Tipo::Vuota:
            ++vuote;
            break;
        case Tipo::Intestazione:
            if (r.intestazione.libro >= 0)
                libro = r.intestazione.libro;
            st.segmenti.push_back({static_cast<int>(i), libro, r.intestazione.numero, {}, {}, {}, 0});
            struttura = true;
            break;
        case Tipo::Libro:
            libro = r.libro;
            struttura = true;
            break;
        case Tipo::Testo:
            if (!aperto) {
                const bool forte = struttura || vuote > soglia || st.paragrafi.empty();
                if (!conIntestazioni && forte)
                    st.segmenti.push_back({static_cast<int>(i), libro, 0, {}, {}, {}, 0});
                st.paragrafi.push_back({{}, vuote, struttura, true});
                if (!st.segmenti.empty())
                    st.segmenti.back().paragrafi.push_back(static_cast<int>(st.paragrafi.size() - 1));
                aperto = true;
            }
            st.paragrafi.back().righe.push_back(static_cast<int>(i));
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
                s.gruppi.emplace_back();
            s.gruppi.back().insert(s.gruppi.back().end(), p.righe.begin(), p.righe.end());
            continua = true;
        }
        // Without headings, a canto is named by its first verse.
        if (!conIntestazioni && !s.gruppi.empty())
            s.apertura = s.gruppi.front().front();
    }
    const bool rima = TestoInRima(st.segmenti, st.lette);
    for (auto& s : st.segmenti)
        ScegliVersi(s, st.lette, rima);
    return st;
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
[[noreturn]] void Rifiuta(const std::vector<const Segmento*>& candidati, const std::vector<Riga>& righe)
{
    const auto numero = [&](const Segmento& s) { return righe[static_cast<std::size_t>(s.apertura)].numero; };
    if (candidati.size() != static_cast<std::size_t>(NumeroCanti))
        throw ErroreImportazione(
            candidati.size() > static_cast<std::size_t>(NumeroCanti)
                ? numero(*candidati[NumeroCanti])
                : righe.back().numero,
            "il testo ha " + std::to_string(candidati.size()) + " canti invece di 100 (34 + 33 + 33)");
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

// The verses of a chosen segment: a margin number is taken off when it is the verse's
// place in the canto, and the indentation all its verses share is taken off too.
CantoTrovato Canto(const Segmento& s, const Struttura& st, const std::vector<Riga>& righe)
{
    CantoTrovato canto;
    std::vector<std::string_view> testi;
    std::vector<int> colonne;
    for (std::size_t v = 0; v < s.versi.size(); ++v) {
        const RigaLetta& r = st.lette[static_cast<std::size_t>(s.versi[v])];
        const bool numeroGiusto = r.margine == 0 || r.margine == static_cast<int>(v + 1);
        testi.push_back(numeroGiusto ? r.verso : r.versoConNumero);
        colonne.push_back(numeroGiusto ? r.colonne : r.colonneConNumero);
    }
    const int comune = colonne.empty() ? 0 : *std::min_element(colonne.begin(), colonne.end());
    for (std::size_t v = 0; v < testi.size(); ++v) {
        canto.versi.push_back(std::string(static_cast<std::size_t>(colonne[v] - comune), ' ') +
                              std::string(testi[v]));
        canto.righe.push_back(righe[static_cast<std::size_t>(s.versi[v])].numero);
    }
    return canto;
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

} // namespace

std::string NomeCanto(int g)
{
    const Riferimento r = RiferimentoCanto(g);
    return "canto " + std::to_string(r.canto) + " " + Articolata("de", r.libro);
}

Poema TrovaCanti(const std::vector<Riga>& righe)
{
    const Struttura st = Dividi(righe);
    if (st.paragrafi.empty())
        throw ErroreImportazione(0, "il file non contiene righe di testo");
    std::vector<const Segmento*> candidati;
    for (const auto& s : st.segmenti)
        if (!s.gruppi.empty())
            candidati.push_back(&s);
    std::vector<std::size_t> scelti;
    if (candidati.size() <= SegmentiMassimi) {
        scelti = Scegli(candidati, true);
        if (scelti.empty())
            scelti = Scegli(candidati, false);
    }
    if (scelti.empty())
        Rifiuta(candidati, righe);

    Poema poema;
    std::vector<const Segmento*> presi;
    for (const std::size_t c : scelti) {
        presi.push_back(candidati[c]);
        poema.canti.push_back(Canto(*candidati[c], st, righe));
    }
    poema.scarti = Scarti(st, presi, righe);
    return poema;
}

} // namespace Ostrana
