// The whole-work search over bytes, sixteen at a time where it can: finding the places the
// key may start, counting the lines before a hit and finding the empty lines among them.
#include "core/studio/ricerca_opera.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orvanta::core {

namespace {

// Sixteen bytes in the compilers' portable vector type (SSE2 on x86-64, NEON on ARM).
// A comparison gives 0xFF in each byte where it holds and 0 elsewhere.
using Byte16 = unsigned char __attribute__((vector_size(16)));
constexpr std::size_t L = 16;

Byte16 Carica(const unsigned char* p)
{
    Byte16 v;
    std::memcpy(&v, p, L);
    return v;
}

Byte16 Tutti(unsigned char c)
{
    return Byte16{} + c;
}

template <class Maschera>
Byte16 Byte(Maschera m)
{
    return reinterpret_cast<Byte16&>(m);
}

// One bit per byte of a comparison's result, the first byte in the lowest bit.
unsigned Bit(Byte16 v)
{
#if defined(__SSE2__)
    return static_cast<unsigned>(_mm_movemask_epi8(reinterpret_cast<__m128i&>(v)));
#else
    unsigned bit = 0;
    for (std::size_t k = 0; k < L; ++k)
        bit |= static_cast<unsigned>(v[k] >> 7) << k;
    return bit;
#endif
}

constexpr unsigned char CR = '\r';
constexpr unsigned char LF = '\n';

bool FineRiga(unsigned char c)
{
    return c == CR || c == LF;
}

// The lines of a text end at CR LF, CR or LF; a line starts empty right after a line end
// (an LF, or a CR with no LF after it) when a line end follows at once.
bool FineRigaIn(const unsigned char* p, std::size_t n, std::size_t i)
{
    return p[i] == LF || (p[i] == CR && (i + 1 == n || p[i + 1] != LF));
}

// Where the next line starts after the line end at i (two bytes for a CR LF).
std::size_t DopoFineRiga(const unsigned char* p, std::size_t n, std::size_t i)
{
    return i + (p[i] == CR && i + 1 < n && p[i + 1] == LF ? 2 : 1);
}

// What lies between `da`, a line's start, and `a`, a line's start or n: the first empty
// line that starts in [da, a) (or a), and the number of line ends before it.
struct Tratto {
    std::size_t vuota;
    std::size_t finiRiga;
};

Tratto Scorri(const unsigned char* p, std::size_t n, std::size_t da, std::size_t a)
{
    if (da >= a)
        return {a, 0};
    if (FineRiga(p[da]))
        return {da, 0};
    // Each place j is looked at with the byte after it: as a line end to count, and as the
    // end of the line before an empty one.
    std::size_t fini = 0;
    std::size_t j = da;
    while (j + L < a) {
        // Each byte of the sum counts to 255 at most before it is added up.
        Byte16 somma{};
        std::size_t giri = 0;
        for (; j + L < a && giri < 255; j += L, ++giri) {
            const Byte16 x = Carica(p + j);
            const Byte16 y = Carica(p + j + 1);
            const Byte16 lf = Byte(x == Tutti(LF));
            const Byte16 cr = Byte(x == Tutti(CR));
            const Byte16 yLf = Byte(y == Tutti(LF));
            const Byte16 fine = lf | (cr & ~yLf);
            const unsigned vuote =
                Bit((lf & (yLf | Byte(y == Tutti(CR)))) | (cr & Byte(y == Tutti(CR))));
            if (vuote != 0) {
                // The line ends up to the first empty line's, that one's included.
                const unsigned k = static_cast<unsigned>(__builtin_ctz(vuote));
                const unsigned fino = Bit(fine) & ((2u << k) - 1);
                for (std::size_t b = 0; b < L; ++b)
                    fini += somma[b];
                return {j + k + 1, fini + static_cast<std::size_t>(__builtin_popcount(fino))};
            }
            somma += fine & Tutti(1);
        }
        for (std::size_t b = 0; b < L; ++b)
            fini += somma[b];
    }
    for (; j < a; ++j) {
        const bool fine = FineRigaIn(p, n, j);
        fini += fine;
        if (fine && j + 1 < a && FineRiga(p[j + 1]))
            return {j + 1, fini};
    }
    return {a, fini};
}

// The key as the search looks for it in bytes that `tabella` folds: byte b may be key byte
// i when (b | maschera[i]) == cercato[i]. With accents, a capital and its small letter
// differ in the 0x20 bit alone and no other byte folds to the same key, so a letter is
// looked for with that bit masked and any other byte as it is; without accents many
// bytes share a key, so that search folds the text first and looks for the key as it is.

// Every byte as it is, for the text already folded.
const TabellaPiegatura& Identita()
{
    static const TabellaPiegatura tabella = [] {
        TabellaPiegatura t{};
        for (std::size_t b = 0; b < t.size(); ++b)
            t[b] = static_cast<unsigned char>(b);
        return t;
    }();
    return tabella;
}

struct Chiave {
    std::string piegata;
    std::string maschera;
    std::string cercato;

    Chiave(std::string chiave, const TabellaPiegatura& tabella) : piegata(std::move(chiave))
    {
        for (const char c : piegata) {
            const auto k = static_cast<unsigned char>(c);
            const auto altra = static_cast<unsigned char>(k ^ 0x20);
            const unsigned char m = tabella[altra] == k && tabella[k] == k ? 0x20 : 0;
            maschera += static_cast<char>(m);
            cercato += static_cast<char>(k | m);
        }
    }
};

// The first place from `da` in p[0, n) where the key starts (its bytes folded by the
// table), or n. Places are tried by the key's first and last bytes together, which seldom
// both match, then in full.
std::size_t TrovaChiave(const unsigned char* p, std::size_t n, std::size_t da, const Chiave& chiave,
                        const TabellaPiegatura& tabella)
{
    const std::size_t m = chiave.piegata.size();
    const auto* k = reinterpret_cast<const unsigned char*>(chiave.piegata.data());
    const auto* c = reinterpret_cast<const unsigned char*>(chiave.cercato.data());
    const auto* s = reinterpret_cast<const unsigned char*>(chiave.maschera.data());
    if (da > n || n - da < m)
        return n;
    const auto intera = [&](std::size_t at) {
        for (std::size_t j = 0; j < m; ++j)
            if (tabella[p[at + j]] != k[j])
                return false;
        return true;
    };
    const Byte16 primo = Tutti(c[0]), primaMaschera = Tutti(s[0]);
    const Byte16 ultimo = Tutti(c[m - 1]), ultimaMaschera = Tutti(s[m - 1]);
    std::size_t i = da;
    for (; n - i >= m - 1 + L; i += L) {
        for (unsigned t = Bit(Byte((Carica(p + i) | primaMaschera) == primo) &
                              Byte((Carica(p + i + m - 1) | ultimaMaschera) == ultimo));
             t != 0; t &= t - 1)
            if (const std::size_t at = i + static_cast<unsigned>(__builtin_ctz(t)); intera(at))
                return at;
    }
    for (; n - i >= m; ++i)
        if (intera(i))
            return i;
    return n;
}

} // namespace

int CercaOccorrenze(LettoreRighe& file, std::string_view cercato, OpzioniRicerca opzioni,
                    const std::function<void(const Occorrenza&)>& visita)
{
    const auto piegato = PiegaCercato(cercato, opzioni.senzaAccenti);
    // A line holds no line end, so neither can a hit.
    if (!piegato || piegato->empty() || piegato->find_first_of("\r\n") != std::string::npos)
        return 0;
    const TabellaPiegatura& tabella = Piegatura(opzioni.senzaAccenti);
    const bool piegaPrima = opzioni.senzaAccenti;
    const TabellaPiegatura& confronto = piegaPrima ? Identita() : tabella;
    const Chiave chiave(*piegato, confronto);

    ContaRighe conta;
    std::string corsaPiegata; // the run folded, when the search folds first
    std::string linea;        // the line of a hit, folded
    int colpi = 0;
    for (std::string_view blocco = file.Blocco(); !blocco.empty(); blocco = file.Blocco()) {
        const auto* p = reinterpret_cast<const unsigned char*>(blocco.data());
        const std::size_t n = blocco.size();
        const unsigned char* testo = p;
        if (piegaPrima) {
            corsaPiegata.resize(n);
            for (std::size_t i = 0; i < n; ++i)
                corsaPiegata[i] = static_cast<char>(tabella[p[i]]);
            testo = reinterpret_cast<const unsigned char*>(corsaPiegata.data());
        }
        // The run holds whole lines; `inizio` is where the next one to count starts.
        std::size_t inizio = 0;
        // Counts the lines that start before `a` (a line's start, or n), which hold no
        // hit: the runs between empty lines at once.
        const auto contaFinoA = [&](std::size_t a) {
            while (inizio < a) {
                const auto [vuota, fini] = Scorri(p, n, inizio, a);
                std::size_t righe = fini;
                if (vuota == n &&
                    !FineRiga(p[n - 1])) // the file's last line, which has no line end
                    ++righe;
                conta.Salta(static_cast<int>(righe));
                if (vuota == a) {
                    inizio = a;
                    return;
                }
                conta.Conta(true);
                inizio = DopoFineRiga(p, n, vuota);
            }
        };
        while (inizio < n) {
            const std::size_t candidato = TrovaChiave(testo, n, inizio, chiave, confronto);
            if (candidato == n) {
                contaFinoA(n);
                break;
            }
            std::size_t riga = candidato;
            while (riga > inizio && !FineRiga(p[riga - 1]))
                --riga;
            contaFinoA(riga);
            std::size_t fine = candidato;
            while (fine < n && !FineRiga(p[fine]))
                ++fine;
            linea.resize(fine - riga);
            for (std::size_t j = riga; j < fine; ++j)
                linea[j - riga] = static_cast<char>(tabella[p[j]]);
            // The first line of the file is not an item of the list: its hits are not seen.
            const auto numero = conta.Conta(false);
            for (std::size_t at = numero
                                      ? TrovaPiegato<char>(linea, chiave.piegata, candidato - riga,
                                                           opzioni.parolaIntera)
                                      : std::string_view::npos;
                 at != std::string_view::npos;
                 at = TrovaPiegato<char>(linea, chiave.piegata, at + chiave.piegata.size(),
                                         opzioni.parolaIntera)) {
                visita({*numero, blocco.substr(riga, fine - riga), static_cast<std::uint32_t>(at),
                        static_cast<std::uint32_t>(chiave.piegata.size())});
                ++colpi;
            }
            inizio = fine < n ? DopoFineRiga(p, n, fine) : n;
        }
    }
    return colpi;
}

} // namespace orvanta::core
