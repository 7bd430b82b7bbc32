// "Note e segnalibri": every note and bookmark by reference, with a filter box; a double
// click (or Enter) opens the verse in the reader.
#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QLineEdit;
class QTreeWidget;

namespace orvanta::core {
class ArchivioNote;
struct PostoVerso;
} // namespace orvanta::core

namespace orvanta::views {

class NoteSegnalibri : public QDialog {
    Q_OBJECT
public:
    // `percorsoPoema`: the text in use, whose verses tell a note whose verse has changed;
    // `apri` shows a verse in the reader.
    NoteSegnalibri(const core::ArchivioNote& archivio, std::string percorsoPoema,
                   std::function<void(const core::PostoVerso&)> apri, QWidget* genitore = nullptr);

    // Reads the store again; its ErroreNote leaves the list as it was. The constructor
    // reads it too, and so may throw.
    void Aggiorna();

private:
    void Filtra();

    // The controls, private: the tests find each control by its object name, which is its
    // member's name.
    QLineEdit* Filtro = nullptr;
    QTreeWidget* Elenco = nullptr;

    const core::ArchivioNote& archivio_;
    std::string percorsoPoema_;
    std::function<void(const core::PostoVerso&)> apri_;
};

} // namespace orvanta::views
