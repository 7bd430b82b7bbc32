// The whole-work list of the search view as a list model: 14,335 rows read from one vector,
// so that the list view asks only for the rows it shows.
#pragma once

#include <QAbstractListModel>

#include "core/testo/testo_poema.h"

#include <vector>

namespace orvanta::views {

class ModelloOpera : public QAbstractListModel {
    Q_OBJECT
public:
    // The item data of a row: the global index of its canto.
    static constexpr int RuoloCanto = Qt::UserRole;

    using QAbstractListModel::QAbstractListModel;

    void Imposta(std::vector<core::VoceOpera> voci);
    const std::vector<core::VoceOpera>& Voci() const { return voci_; }

    int rowCount(const QModelIndex& genitore = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo) const override;

private:
    std::vector<core::VoceOpera> voci_;
};

} // namespace orvanta::views
