// The whole-work search ("Ricerca"): the whole poem in one list, a word or phrase found hit
// after hit, with the book, canto and verse of the last hit and the time the search took.
#pragma once

#include <QModelIndexList>
#include <QString>
#include <QWidget>

#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QElapsedTimer;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;

namespace orvanta::core {
struct StatoApplicazione;
}

namespace orvanta::views {

class GraficoBarre;
class ModelloOpera;
class Navigazione;

class Ricerca : public QWidget {
    Q_OBJECT
public:
    // Loads the view: the whole poem, its first verse selected; or, without the text file,
    // the missing-file message and an empty list.
    explicit Ricerca(core::StatoApplicazione& stato, QWidget* genitore = nullptr);
    // As above, and a hit activated (double click or Enter) in the whole-work list or in
    // the list of "Tutti" opens the reader on its verse.
    Ricerca(Navigazione& navigazione, core::StatoApplicazione& stato, QWidget* genitore = nullptr);

    QSize sizeHint() const override;

    void btnFind_Click(int indice);

    // "Tutti": the text of the search in progress (asked for as "&Cerca" does when there is
    // none, or the last one found nothing) with every hit selected at once, showing
    // the first, with the count per book; "&Successivo" then goes on from the first. The
    // hits are listed too, under a heading per canto with the canto's count.
    void Tutti_Click();

    const ModelloOpera& Modello() const { return *modello_; }

    // What the print command takes from the view: the book and canto of the last hit as its
    // fields show them, and the selected rows.
    QString CanticaColpo() const;
    int CantoColpo() const;
    QModelIndexList RigheSelezionate() const;

protected:
    // Escape presses "&Successivo" while it is enabled: it is the view's cancel button.
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void CostruisciControlli();
    void RiferimentoIniziale();
    // Asks for the text to search, offering the last one searched (in this run or the
    // last), and remembers the new one.
    QString ChiediTesto();
    void MostraColpo(int riga, const QElapsedTimer& cronometro);
    void NonTrovato();
    // Fills the list of "Tutti" with these whole-work rows, the hits of `testo`, and draws
    // their chart; or empties and hides both.
    void ElencaTutti(const QString& testo, const std::vector<int>& colpi);
    // Opens the reader on the verse of whole-work row `riga` (a separator opens nothing).
    void ApriRiga(int riga);

    // The controls, private: the program asks the view through its methods, and the tests
    // find each control by its object name, which is its member's name ("btnFind0",
    // "Conteggi3" for a member array's).
    QListView* List1 = nullptr;
    QLineEdit* Label10 = nullptr; // book of the last hit
    QLineEdit* Label11 = nullptr; // canto within the book
    QLineEdit* Label12 = nullptr; // verse within the canto
    QLabel* Label4 = nullptr;     // time of the last search
    std::array<QPushButton*, 2> btnFind{};
    // The forgiving search and "Tutti" with its counts: Inferno, Purgatorio, Paradiso, in all.
    QCheckBox* IgnoraAccenti = nullptr;
    QCheckBox* ParolaIntera = nullptr;
    QPushButton* Tutti = nullptr;
    std::array<QLabel*, 4> Conteggi{};
    // The hits of the last "Tutti" under their cantos' headings, and their number in each
    // canto as a chart; hidden until then.
    QListWidget* ElencoTutti = nullptr;
    GraficoBarre* Distribuzione = nullptr;

    core::StatoApplicazione& stato_;
    Navigazione* navigazione_ = nullptr;
    ModelloOpera* modello_ = nullptr;
    bool caricato_ = false;
    // The text of the search in progress, which "Tutti" takes; empty when the last search
    // found nothing.
    QString cercato_;
};

} // namespace orvanta::views
