// Comparing two readings of a verse word by word. Verses are short (a dozen words), so the
// longest common subsequence is worked out in full; the words are compared by a key that,
// on request, forgets case, punctuation and how an apostrophe is spaced.
#include "core/fronte/varianti.h"

#include "core/fronte/allineamento.h"
#include "core/studio/piegatura.h"
#include "core/testo/utf8.h"

#include <algorithm>

namespace orvanta::core {

namespace {

struct Parola {
    std::string_view testo; // as written
    std::u32string chiave;
};

bool Spazio(char32_t c)
{
    return c == U' ' || c == U'\t' || c == 0xA0;
}

// Editions write the apostrophe straight, curly or as an accent.
bool Apostrofo(char32_t c)
{
    return c == U'\'' || c == 0x2019 || c == 0x2018 || c == 0x02BC || c == U'`' || c == 0xB4;
}

// A character that counts in a word when punctuation does not: letters of any script and
// digits, not the marks of ISO 8859-1 nor the general punctuation.
bool DiParola(char32_t c)
{
    if (c < 0x100)
        return Lettera(c) || (c >= U'0' && c <= U'9');
    return c < 0x2000 || c > 0x206F;
}

// The words of a reading. As written they are the runs between blanks; forgiving the
// spelling, an apostrophe also ends a word (so "Tant'è" is "tant'" and "è", as "Tant' è"
// is), and a word of punctuation alone is no word.
std::vector<Parola> Parole(std::string_view verso, bool ignoraGrafia)
{
    std::vector<Parola> parole;
    Parola corrente;
    std::size_t inizio = 0;
    const auto chiudi = [&](std::size_t fine) {
        if (!corrente.chiave.empty()) {
            corrente.testo = verso.substr(inizio, fine - inizio);
            parole.push_back(std::move(corrente));
        }
        corrente = {};
    };
    for (std::size_t i = 0; i < verso.size();) {
        const std::size_t qui = i;
        const char32_t c = LeggiCarattere(verso, i);
        if (Spazio(c)) {
            chiudi(qui);
            continue;
        }
        if (corrente.chiave.empty())
            inizio = qui;
        if (!ignoraGrafia) {
            corrente.chiave += c;
        } else if (Apostrofo(c)) {
            corrente.chiave += U'\'';
            chiudi(i);
        } else if (DiParola(c)) {
            corrente.chiave += Piega(c, false);
        }
    }
    chiudi(verso.size());
    return parole;
}

std::string Unite(const std::vector<Parola>& parole, std::size_t da, std::size_t a)
{
    std::string testo;
    for (std::size_t k = da; k < a; ++k)
        testo += (k > da ? " " : "") + std::string(parole[k].testo);
    return testo;
}

} // namespace

std::vector<TrattoVariante> ConfrontaVerso(std::string_view poema, std::string_view altra,
                                           OpzioniVarianti opzioni)
{
    const auto a = Parole(poema, opzioni.ignoraGrafia);
    const auto b = Parole(altra, opzioni.ignoraGrafia);
    const std::size_t n = a.size(), m = b.size();
    // comune[i][j]: the longest common run of words of a[i..] and b[j..].
    std::vector<int> comune((n + 1) * (m + 1), 0);
    const auto c = [&](std::size_t i, std::size_t j) -> int& { return comune[i * (m + 1) + j]; };
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            c(i, j) = a[i].chiave == b[j].chiave ? c(i + 1, j + 1) + 1
                                                 : std::max(c(i + 1, j), c(i, j + 1));
    std::vector<TrattoVariante> tratti;
    std::size_t i = 0, j = 0, da = 0, db = 0;
    const auto chiudi = [&] {
        if (i > da || j > db)
            tratti.push_back({static_cast<int>(da), Unite(a, da, i), Unite(b, db, j)});
    };
    while (i < n || j < m) {
        if (i < n && j < m && a[i].chiave == b[j].chiave) {
            chiudi();
            da = ++i;
            db = ++j;
        } else if (j < m && (i == n || c(i, j + 1) >= c(i + 1, j))) {
            ++j;
        } else {
            ++i;
        }
    }
    chiudi();
    return tratti;
}

VariantiCanto ConfrontaCanto(const std::vector<std::string>& versiPoema, const CantoAFronte& altra,
                             OpzioniVarianti opzioni)
{
    VariantiCanto varianti;
    const auto allineamento =
        AllineaCanto(static_cast<int>(versiPoema.size()), altra.righe, altra.strofe);
    varianti.rigaPerRiga = allineamento.modo == ModoAllineamento::RigaPerRiga;
    if (!varianti.rigaPerRiga)
        return varianti;
    for (std::size_t v = 0; v < versiPoema.size(); ++v)
        if (auto tratti = ConfrontaVerso(versiPoema[v], altra.righe[v], opzioni); !tratti.empty())
            varianti.versi.push_back({static_cast<int>(v), std::move(tratti)});
    return varianti;
}

} // namespace orvanta::core
