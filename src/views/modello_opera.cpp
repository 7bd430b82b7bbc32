// The whole-work list as a list model.
#include "views/modello_opera.h"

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
    return {};
}

} // namespace orvanta::views
