// "Note e segnalibri": every note and bookmark by reference, with a filter box (words of the
// notes, or a citation as "Vai a:" reads it); a double click (or Enter) opens the verse in
// the reader, Delete or the context menu removes an entry once the user agrees.
#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QAction;
class QCheckBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace orvanta::core {
class ArchivioNote;
enum class Genere;
struct PostoVerso;
} // namespace orvanta::core

namespace orvanta::views {

class NoteSegnalibri : public QDialog {
    Q_OBJECT
public:
    // `percorsoPoema`: the text in use, whose verses tell a note whose verse has changed;
    // `apri` shows a verse in the reader; `elimina` removes a note or a bookmark from the
    // store (and has the window read it again).
    NoteSegnalibri(const core::ArchivioNote& archivio, std::string percorsoPoema,
                   std::function<void(const core::PostoVerso&)> apri,
                   std::function<void(const core::PostoVerso&, core::Genere)> elimina,
                   QWidget* genitore = nullptr);

    // Reads the store again; its ErroreNote leaves the list as it was. The constructor
    // reads it too, and so may throw.
    void Aggiorna();

    // Moves the window, if it covers `area` (in screen coordinates: the verse just opened),
    // above or below it, wherever the screen has room for the whole window.
    void Scansa(const QRect& area);

private:
    void Filtra();
    void Apri(const QTreeWidgetItem* voce);
    // Removes the current entry once the user agrees.
    void EliminaCorrente();

    // The controls, private: the tests find each control by its object name, which is its
    // member's name.
    QLineEdit* Filtro = nullptr;
    QTreeWidget* Elenco = nullptr;
    // Whether opening a verse closes the window, so that the reader is free; remembered.
    QCheckBox* ChiudiAllApertura = nullptr;
    QAction* Elimina = nullptr; // Delete, and the list's context menu

    const core::ArchivioNote& archivio_;
    std::string percorsoPoema_;
    std::function<void(const core::PostoVerso&)> apri_;
    std::function<void(const core::PostoVerso&, core::Genere)> elimina_;
};

} // namespace orvanta::views
