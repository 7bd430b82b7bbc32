// Keyword-in-context lines and counts per book.
#include "core/studio/concordanza.h"

#include "core/testo/cifre_opera.h"
#include "core/testo/citazioni.h"
#include "core/testo/latin1.h"

#include <algorithm>

namespace orvanta::core {

namespace {

// The widest reference, "Purg. 33 145", and the gap after it.
constexpr std::size_t colonnaRiferimento = 12;
constexpr std::size_t spazio = 2;
// The ellipsis in UTF-8 is three bytes, yet it fills one column of cut context.
const std::string taglio = "\xE2\x80\xA6"; // …

} // namespace

// Only hits in canti 1 to NumeroCanti are counted per book and canto, while every hit reaches
// `visita` and `totale` is what CercaOccorrenze returns, so the per-book counts can sum to less.
ConteggiConcordanza Concordanza(LettoreRighe& file, std::string_view cercato,
                                OpzioniRicerca opzioni,
                                const std::function<void(const Occorrenza&)>& visita)
{
    ConteggiConcordanza c;
    c.totale = CercaOccorrenze(file, cercato, opzioni, [&](const Occorrenza& o) {
        if (o.riga.canto >= 1 && o.riga.canto <= NumeroCanti) {
            ++c.perLibro[static_cast<std::size_t>(RiferimentoCanto(o.riga.canto).libro)];
            ++c.perCanto[static_cast<std::size_t>(o.riga.canto - 1)];
        }
        visita(o);
    });
    return c;
}

void RigaConcordanza(std::string& riga, const Occorrenza& occorrenza, int colonne)
{
    const std::string_view verso = occorrenza.testo;
    const std::string riferimento = RiferimentoBreve(occorrenza.riga.canto, occorrenza.riga.verso);
    riga += riferimento;
    // The reference is padded to colonnaRiferimento columns plus the gap: "Inf. 1 3", eight bytes,
    // gets six blanks; a longer one gets only the two.
    riga.append(std::max(riferimento.size(), colonnaRiferimento) + spazio - riferimento.size(),
                ' ');
    // The verse is ISO 8859-1, one byte a character, so widths are counted in bytes.
    const std::size_t usate = std::max(riferimento.size(), colonnaRiferimento) + spazio;
    // This is the room left for the verse; a reference column wider than the line leaves 0. With
    // 100 columns and 14 used, resto is 86.
    const std::size_t resto =
        static_cast<std::size_t>(std::max(0, colonne)) - std::min<std::size_t>(usate, colonne);
    const std::size_t parola = occorrenza.lunghezza;
    // The hit is centred: with resto 86 and a 5-byte word, the left context gets 40 columns and
    // the right 41.
    const std::size_t larghezzaSinistra = resto > parola ? (resto - parola) / 2 : 0;
    const std::size_t larghezzaDestra =
        resto > parola + larghezzaSinistra ? resto - parola - larghezzaSinistra : 0;

    std::string_view sinistra = verso.substr(0, occorrenza.posizione);
    std::string_view destra = verso.substr(occorrenza.posizione + parola);
    const bool tagliaSinistra = sinistra.size() > larghezzaSinistra;
    // A cut side keeps one column of its width for "…": with width 40 the last 39 bytes stay; with
    // width 0 nothing stays and no mark is added.
    if (tagliaSinistra)
        sinistra =
            sinistra.substr(sinistra.size() - (larghezzaSinistra > 0 ? larghezzaSinistra - 1 : 0));
    const bool tagliaDestra = destra.size() > larghezzaDestra;
    if (tagliaDestra)
        destra = destra.substr(0, larghezzaDestra > 0 ? larghezzaDestra - 1 : 0);

    const std::size_t sinistraLarga =
        sinistra.size() + (tagliaSinistra && larghezzaSinistra > 0 ? 1 : 0);
    // Blanks fill the left side up to its width, so the hit falls at the same column on every
    // line: 12 bytes of context in 40 columns get 28 blanks.
    riga.append(larghezzaSinistra - std::min(larghezzaSinistra, sinistraLarga), ' ');
    if (tagliaSinistra && larghezzaSinistra > 0)
        riga += taglio;
    // Widths were counted on the Latin-1 bytes; only here are they converted to UTF-8.
    AggiungiDaLatin1(riga, sinistra);
    AggiungiDaLatin1(riga, verso.substr(occorrenza.posizione, parola));
    AggiungiDaLatin1(riga, destra);
    if (tagliaDestra && larghezzaDestra > 0)
        riga += taglio;
}

Grafico GraficoDistribuzione(std::string_view cercato, const std::array<int, NumeroCanti>& perCanto)
{
    Grafico g;
    g.valoriSulleBarre = false;
    int totale = 0;
    for (std::size_t l = 0; l < Cantiche.size(); ++l) {
        const Cantica& c = Cantiche[l];
        GruppoGrafico gruppo;
        int nelLibro = 0;
        for (int canto = 1; canto <= c.canti; ++canto) {
            const int n = perCanto[static_cast<std::size_t>(c.primoIndice + canto - 2)];
            nelLibro += n;
            // The first canto and every fifth are numbered: a hundred numbers would touch.
            gruppo.barre.push_back(
                {canto == 1 || canto % 5 == 0 ? std::to_string(canto) : std::string(),
                 std::string(c.nome) + ", canto " + std::to_string(canto) + ": " + ConMigliaia(n),
                 n, static_cast<int>(l)});
        }
        gruppo.nome = std::string(c.nome) + ": " + ConMigliaia(nelLibro);
        totale += nelLibro;
        g.gruppi.push_back(std::move(gruppo));
    }
    // The word stands between « and » in UTF-8, and the title says "occorrenza" only when the
    // total is exactly 1.
    g.titolo = "\xC2\xAB" + std::string(cercato) + "\xC2\xBB nei canti: " + ConMigliaia(totale) +
               (totale == 1 ? " occorrenza" : " occorrenze");
    return g;
}

} // namespace orvanta::core
