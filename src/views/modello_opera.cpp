// The whole-work list as a list model.
#include "views/modello_opera.h"

#include "core/testo/cantiche.h"
#include "views/accessibilita.h"

namespace orvanta::views {

void ModelloOpera::Imposta(std::vector<core::VoceOpera> voci)
{
    beginResetModel();
    voci_ = std::move(voci);
    endResetModel();
}

int ModelloOpera::rowCount(const QModelIndex& genitore) const
{
    return genitore.isValid() ? 0 : static_cast<int>(voci_.size());
}

QVariant ModelloOpera::data(const QModelIndex& indice, int ruolo) const
{
    if (!indice.isValid() || indice.row() >= rowCount())
        return {};
    const core::VoceOpera& voce = voci_[static_cast<std::size_t>(indice.row())];
    if (ruolo == Qt::DisplayRole)
        // Read as a C string, as a list box shows it: the NUL line at the end is an empty row.
        return QString::fromUtf8(voce.testo.c_str());
    if (ruolo == RuoloCanto)
        return voce.canto;
    // A verse is read aloud with its place; a canto's separator stays an empty row.
    if (ruolo == Qt::AccessibleTextRole && voce.testo.c_str()[0] != '\0') {
        const core::Riferimento r = core::RiferimentoCanto(voce.canto);
        return VersoParlato(r.libro, r.canto,
                            core::NumeroVersoOpera(voci_, static_cast<std::size_t>(indice.row())),
                            QString::fromUtf8(voce.testo.c_str()));
    }
    return {};
}

} // namespace orvanta::views
