// The "Pillole di..." window: a random tercet with its reference, the next draw, the jump
// to the verse in the reader, and the log-on registration.
#pragma once

#include <QWidget>

#include "core/testo/terzina_casuale.h"

#include <array>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace orvanta::views {

class Navigazione;

// A window of its own that stays on top and keeps out of the taskbar. Closing it in any
// way (its close box, "&Chiudi", "&Vai al verso", close() from the main window) updates
// the log-on registration; deleting it without closing, as the program's exit does,
// leaves the registration as it was.
class Tip : public QWidget {
    Q_OBJECT
public:
    // Loads the window: on top, centred, the check box from the registration, a first
    // tercet. `generatore` draws the canto and the verse.
    explicit Tip(Navigazione& navigazione,
                 std::unique_ptr<core::GeneratoreCasuale> generatore =
                     std::make_unique<core::GeneratoreUniforme>(),
                 QWidget* genitore = nullptr);
    ~Tip() override;

    // Draws a new tercet and shows it; says so when the poem file is missing.
    void SelezionaVersi();

    // Index 0 "&Successivo", 1 "&Chiudi".
    void Command1_Click(int indice);
    void Va_Click();

    // The tercet on show.
    int CantoCasuale = 0;
    QString CanticaScelta;
    int CantoScelto = 0;
    int VersoScelto = 0;
    QString TestoTerzina;

protected:
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void AggiornaRegistrazione();

    // The controls, private: the tests find each control by its object name, which is its
    // member's name ("Command10" and "Command11" for a member array's).
    QLabel* Image1 = nullptr;
    QScrollArea* AreaTerzina = nullptr; // scrolls the verses when they outgrow the panel
    QLabel* Label1 = nullptr;           // the three verses
    QLabel* Label2 = nullptr;           // the white panel behind them
    QLabel* Label3 = nullptr;           // the heading
    QLabel* Label4 = nullptr;           // the reference line
    std::array<QFrame*, 2> Shape1{};
    QListWidget* List1 = nullptr; // the verses of the canto drawn, never shown
    QCheckBox* Check1 = nullptr;
    QPushButton* Va = nullptr;
    std::array<QPushButton*, 2> Command1{};

    Navigazione& navigazione_;
    std::unique_ptr<core::GeneratoreCasuale> generatore_;
};

} // namespace orvanta::views
