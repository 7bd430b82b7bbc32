// The rows of the second text's column.
#include "views/colonna_fronte.h"

#include <QListWidget>

#include <algorithm>

namespace orvanta::views {

namespace {

// The first of a block's `righe` lines that verse `k` of its `versi` shows: the lines
// spread from the first verse on, the earlier verses taking the odd ones over.
int PrimaDelVerso(int k, int versi, int righe)
{
    return (k * righe + versi - 1) / versi;
}

} // namespace

std::vector<RigaFronte> RigheAFronte(const core::AllineamentoCanto& allineamento,
                                     const std::vector<QString>& righe, int versi)
{
    const bool perBlocchi = allineamento.modo != core::ModoAllineamento::RigaPerRiga;
    // One row per verse, none for a negative count; a verse that no block covers keeps an empty
    // text and no flags.
    std::vector<RigaFronte> fronte(static_cast<std::size_t>(std::max(0, versi)));
    const int totale = static_cast<int>(righe.size());
    int numero = 0;
    for (const core::BloccoAllineato& b : allineamento.blocchi) {
        // Blocks are counted in the order of `blocchi`, so shading alternates by that order,
        // out-of-range blocks included.
        const int dispari = numero++ % 2 == 1 ? BloccoDispari : 0;
        for (int k = 0; k < b.versi; ++k) {
            const int verso = b.primoVerso + k;
            if (verso < 0 || verso >= versi)
                continue;
            RigaFronte& riga = fronte[static_cast<std::size_t>(verso)];
            // Clamped to the lines there are, so a block that claims more lines than the text has
            // takes only those present.
            const int dopo = std::min(b.primaRiga + PrimaDelVerso(k + 1, b.versi, b.righe), totale);
            QStringList testo;
            for (int r = b.primaRiga + PrimaDelVerso(k, b.versi, b.righe); r < dopo; ++r)
                testo.append(righe[static_cast<std::size_t>(r)]);
            // Joined by U+2028, which DaLeggere splits on to get the lines back.
            riga.testo = testo.join(QChar::LineSeparator);
            if (perBlocchi)
                riga.blocco = PerBlocchi | dispari | (k == 0 ? InizioBlocco : 0) |
                              (k == b.versi - 1 ? FineBlocco : 0);
        }
    }
    return fronte;
}

FronteDaLeggere DaLeggere(const std::vector<RigaFronte>& righe, int riga)
{
    const int n = static_cast<int>(righe.size());
    // Out of range: no lines, blocco false, versi 1.
    if (riga < 0 || riga >= n)
        return {};
    const auto Righe = [&](int r) {
        const QString& testo = righe[static_cast<std::size_t>(r)].testo;
        // An empty row gives no lines, where split would give one empty string.
        return testo.isEmpty() ? QStringList() : testo.split(QChar::LineSeparator);
    };
    const int blocco = righe[static_cast<std::size_t>(riga)].blocco;
    if (!(blocco & PerBlocchi))
        return {Righe(riga), false, 1};
    // A block's later rows add nothing: its lines are heard on its first row.
    if (!(blocco & InizioBlocco))
        return {};
    // The block's lines are spread over its rows in order: read back from each of them.
    FronteDaLeggere fronte{{}, true, 0};
    // Rows are gathered from the first until one carries FineBlocco, each adding its lines and one
    // verse.
    for (int r = riga; r < n; ++r) {
        fronte.righe += Righe(r);
        ++fronte.versi;
        if (righe[static_cast<std::size_t>(r)].blocco & FineBlocco)
            break;
    }
    return fronte;
}

void DaiFronte(QListWidgetItem& voce, const RigaFronte* riga)
{
    // With no row all three roles are cleared to an empty QVariant.
    voce.setData(RuoloFronte, riga ? QVariant(riga->testo) : QVariant());
    voce.setData(RuoloBlocco, riga ? QVariant(riga->blocco) : QVariant());
    voce.setData(RuoloVariante,
                 riga && !riga->variante.isEmpty() ? QVariant(riga->variante) : QVariant());
}

void MostraFronte(QListWidget* lista, const std::vector<RigaFronte>& righe)
{
    for (int i = 0; i < lista->count(); ++i) {
        const auto n = static_cast<std::size_t>(i);
        // Items past the end of `righe` lose the column; rows past the last item are ignored.
        DaiFronte(*lista->item(i), n < righe.size() ? &righe[n] : nullptr);
    }
}

} // namespace orvanta::views
