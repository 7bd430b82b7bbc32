// The main window: the toolbar's commands, the views as maximised children of a
// multiple-document area, the status bar, and the clean-up when it closes.
#pragma once

#include <QDeadlineTimer>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include "core/note/archivio_note.h"
#include "core/studio/stato.h"
#include "views/cronologia.h"
#include "views/navigazione.h"

#include <functional>
#include <optional>

class QAction;
class QMdiArea;
class QMdiSubWindow;

namespace orvanta::core {
struct Impostazioni;
struct StatoApplicazione;
} // namespace orvanta::core

namespace orvanta::views {
class Orvanta;
class Tip;
} // namespace orvanta::views

namespace orvanta::widgets {
class CStatusBar32x;
class clsCoolbar;
} // namespace orvanta::widgets

namespace orvanta::app {

// Gives a created toolbar the main window's eleven buttons, separators before 3, 6 and 9,
// captions and 25 x 25 pictures.
void AllestisciBarra(widgets::clsCoolbar& barra);

class Principale : public QMainWindow, public views::Navigazione {
    Q_OBJECT
public:
    Principale(core::StatoApplicazione& stato, const core::Impostazioni& impostazioni,
               QWidget* genitore = nullptr);
    ~Principale() override;

    // Unloads every view and the random tercet window (which updates its registration).
    void Chiudi();
    // Redraws the two status panes.
    void UpDateStat();
    // Shows the notice in the second status pane for half a minute (the file a print wrote).
    void Avvisa(const QString& testo);
    // Runs the command of toolbar button 1 to 11; any other number does nothing.
    void Esegui(int pulsante);

    // Shows the main window with the reader on the verse, loading the reader if needed.
    void VaiAlVerso(int libro, int canto, int verso) override;

    // The view on show (nullptr when none) and the tercet window (nullptr when closed).
    QWidget* VistaMostrata() const;
    views::Tip* FinestraTerzina() const;

    // The print command of the current view; the printing layer puts it in place.
    std::function<void(core::Vista vistaCorrente, QWidget* vista)> comandoStampa;
    // How the program ends at once on "Esci" (a test puts its own).
    std::function<void()> terminaSubito;

protected:
    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    // F11 while the reader is on show and the focus outside it: its reading mode.
    void keyPressEvent(QKeyEvent* evento) override;

private:
    // Shows a view: maximised in the area when it fills it, else at a fixed size, centred.
    void Mostra(QWidget* vista, bool riempie);
    // Sizes and centres a view of fixed art in the area, as the area changes.
    void Colloca(QMdiSubWindow* finestra) const;
    // The size, position and maximised state of the last run, put back on a screen.
    void RipristinaGeometria();
    // Remembers them for the next run and writes the preferences.
    void SalvaGeometria() const;
    void AggiornaTitolo();
    views::Orvanta* Lettore();
    // Keeps every place the reader reaches in the history.
    void Segui(views::Orvanta* lettore);
    // Shows a place of the history in the reader; nothing when there is none.
    void Ripercorri(const std::optional<core::PostoVerso>& posto);

    // The controls, private: the tests find each control by its object name, which is its
    // member's name. The timer that redraws the status bar is the window's child too, so
    // that it is found the same way.
    widgets::clsCoolbar* picCoolBar = nullptr;
    widgets::CStatusBar32x* StatBar = nullptr;
    QMdiArea* area = nullptr;
    QTimer Timer1{this};
    // Alt+Left and Alt+Right (the mouse's back and forward buttons do the same).
    QAction* Indietro = nullptr;
    QAction* Avanti = nullptr;

    core::StatoApplicazione& stato_;
    const core::Impostazioni& impostazioni_;
    QPointer<views::Tip> tip_;
    views::Cronologia cronologia_;
    QString titolo_;
    QString avviso_;
    QDeadlineTimer fineAvviso_{0};
    bool pulito_ = false;
};

} // namespace orvanta::app
