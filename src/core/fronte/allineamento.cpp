// Aligning a second text with a canto. The poem's canto is tercets and a closing verse;
// a translation keeps that shape line for line, or in stanzas, or not at all (prose), and
// each case has its own honest alignment.
#include "core/fronte/allineamento.h"

#include "core/testo/utf8.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace orvanta::core {

namespace {

// Runs of verses: [inizio[k], inizio[k + 1]).
using Tagli = std::vector<int>;

// Cuts `totale` items into as many parts as `pesi` has (at most `totale`), each of at
// least one item, its cut points placed in proportion to the running sum of the weights.
Tagli Proporzionali(int totale, const std::vector<long>& pesi)
{
    const int parti = static_cast<int>(pesi.size());
    const long somma = std::accumulate(pesi.begin(), pesi.end(), 0L);
    Tagli tagli(static_cast<std::size_t>(parti) + 1, 0);
    tagli.back() = totale;
    long finora = 0;
    for (int k = 1; k < parti; ++k) {
        finora += somma > 0 ? pesi[static_cast<std::size_t>(k - 1)] : 1;
        const double quota =
            static_cast<double>(finora) / static_cast<double>(somma > 0 ? somma : parti);
        const int ideale = static_cast<int>(std::lround(quota * totale));
        tagli[static_cast<std::size_t>(k)] =
            std::clamp(ideale, tagli[static_cast<std::size_t>(k - 1)] + 1, totale - (parti - k));
    }
    return tagli;
}

// The canto's tercets, the closing verse with the last one (a canto of fewer than six
// verses is one unit); or, `ultimoSolo`, in a canto of 3n + 1 verses, the closing verse a
// unit of its own.
Tagli Terzine(int versi, bool ultimoSolo)
{
    const bool solo = ultimoSolo && versi >= 4 && versi % 3 == 1;
    const int terzine = solo ? versi / 3 : std::max(versi / 3, 1);
    Tagli tagli;
    for (int t = 0; t < terzine; ++t)
        tagli.push_back(3 * t);
    if (solo)
        tagli.push_back(versi - 1);
    tagli.push_back(versi);
    return tagli;
}

AllineamentoCanto Accoppia(ModoAllineamento modo, const Tagli& versi, const Tagli& righe)
{
    AllineamentoCanto a{modo, {}};
    for (std::size_t k = 0; k + 1 < versi.size(); ++k)
        a.blocchi.push_back({versi[k], versi[k + 1] - versi[k], righe[k], righe[k + 1] - righe[k]});
    return a;
}

std::vector<long> Lunghezze(const Tagli& tagli)
{
    std::vector<long> pesi;
    for (std::size_t k = 0; k + 1 < tagli.size(); ++k)
        pesi.push_back(tagli[k + 1] - tagli[k]);
    return pesi;
}

// The stanzas as cut points of the lines, when they are a proper partition of them.
std::optional<Tagli> Strofe(const std::vector<int>& strofe, int righe)
{
    if (strofe.size() < 2 || strofe.front() != 0)
        return std::nullopt;
    Tagli tagli(strofe.begin(), strofe.end());
    tagli.push_back(righe);
    for (std::size_t k = 0; k + 1 < tagli.size(); ++k)
        if (tagli[k] >= tagli[k + 1])
            return std::nullopt;
    return tagli;
}

} // namespace

AllineamentoCanto AllineaCanto(int versiPoema, const std::vector<std::string>& righeFronte,
                               const std::vector<int>& strofe)
{
    const int versi = std::max(versiPoema, 0);
    const int righe = static_cast<int>(righeFronte.size());
    if (versi == righe) {
        AllineamentoCanto a{ModoAllineamento::RigaPerRiga, {}};
        for (int v = 0; v < versi; ++v)
            a.blocchi.push_back({v, 1, v, 1});
        return a;
    }
    if (versi == 0 || righe == 0)
        return {ModoAllineamento::Proporzione, {{0, versi, 0, righe}}};

    const Tagli terzine = Terzine(versi, false);
    if (const auto stanze = Strofe(strofe, righe)) {
        if (stanze->size() == terzine.size())
            return Accoppia(ModoAllineamento::PerTerzina, terzine, *stanze);
        if (const Tagli sole = Terzine(versi, true); stanze->size() == sole.size())
            return Accoppia(ModoAllineamento::PerTerzina, sole, *stanze);
    }
    const int unita = static_cast<int>(terzine.size()) - 1;
    if (righe >= unita)
        return Accoppia(ModoAllineamento::PerTerzina, terzine,
                        Proporzionali(righe, Lunghezze(terzine)));
    // Fewer lines than tercets: paragraphs, each beside whole tercets as long as it is.
    std::vector<long> caratteri;
    for (const auto& riga : righeFronte)
        caratteri.push_back(static_cast<long>(Caratteri(riga)));
    const Tagli gruppi = Proporzionali(unita, caratteri);
    Tagli versiTagli, righeTagli;
    for (std::size_t k = 0; k < gruppi.size(); ++k) {
        versiTagli.push_back(terzine[static_cast<std::size_t>(gruppi[k])]);
        righeTagli.push_back(static_cast<int>(k));
    }
    return Accoppia(ModoAllineamento::Proporzione, versiTagli, righeTagli);
}

const BloccoAllineato* BloccoDelVerso(const AllineamentoCanto& allineamento, int verso)
{
    const auto& b = allineamento.blocchi;
    const auto dopo =
        std::upper_bound(b.begin(), b.end(), verso,
                         [](int v, const BloccoAllineato& x) { return v < x.primoVerso; });
    if (dopo == b.begin())
        return nullptr;
    const BloccoAllineato& blocco = *(dopo - 1);
    return verso < blocco.primoVerso + blocco.versi ? &blocco : nullptr;
}

} // namespace orvanta::core
