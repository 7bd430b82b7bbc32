// The canto reader ("Le cantiche"): one canto at a time, with the book and canto lists,
// the navigators, a verse cursor, the search inside the canto and the copy to the clipboard.
#pragma once

#include <QModelIndexList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "core/note/archivio_note.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace orvanta::core {
class ArchivioNote;
struct StatoApplicazione;
} // namespace orvanta::core

namespace orvanta::views {

class DelegatoVersi;
class ModoLettura;
struct RigaFronte;
class TestoFronteViste;
class NoteSegnalibri;
class GraficiMetrica;
class Zoom;

class Orvanta : public QWidget {
    Q_OBJECT
public:
    // Loads the view: "Inferno", canto 1, verse 1 selected; or, without the text file, the
    // missing-file message and an empty view.
    explicit Orvanta(core::StatoApplicazione& stato, QWidget* genitore = nullptr);
    ~Orvanta() override;

    QSize sizeHint() const override;

    // The handlers, by the control and its index.
    void Navigator_Click(int indice);
    void btnFind_Click(int indice);
    void btnPrint_Click();

    // Shows verse `verso` (from 1) of canto `canto` of book `libro` (0 to 2): loads the
    // canto unless it is on show, scrolls the verse to the top and selects it alone.
    void MostraVerso(int libro, int canto, int verso);

    // F11: the canto on show in the reading mode, from the current verse; when it is left,
    // the reader shows the canto and verse reached. Nothing without a canto.
    void ApriModoLettura();
    // The reading mode while it is open.
    ModoLettura* FinestraLettura() const;

    // The verse of the current row; none without one.
    std::optional<core::PostoVerso> PostoCorrente() const;

    // The text put on the clipboard by the copy command as it stands now.
    QString TestoDaCopiare() const;

    // "Vai a:" confirmed: opens the canto of the citation typed and selects its verse;
    // a citation that does not read or names no verse marks the field and says why in
    // its tooltip.
    void VaiA_Invio();

    // What the print command takes from the reader: the book and canto on show, the verses
    // as the list shows them, whether "C&anto" is chosen rather than "S&elezione", and the
    // selected rows.
    QString CanticaMostrata() const;
    int CantoMostrato() const;
    QStringList VersiMostrati() const;
    bool CantoIntero() const;
    QModelIndexList RigheSelezionate() const;

    // "Testo a fronte": shows the second text `nome` of the store in a column beside the
    // verses (also in the reading mode), or with an empty name takes the column away. A
    // text the store cannot give is told in a message and the column stays away. Kept for
    // the next start.
    void MostraTestoAFronte(const std::string& nome);
    // The second text on show; none without the column.
    const TestoFronteViste* TestoAFronte() const { return fronte_.get(); }

    // The window "Note e segnalibri" while it is open.
    NoteSegnalibri* FinestraNote() const;
    // The store; none when the notes cannot be used.
    const core::ArchivioNote* Note() const { return note_.get(); }

signals:
    // The reader has come to verse `verso` of canto `canto` of book `libro`: by a canto
    // chosen or opened, a verse moved to, or the reading mode left.
    void PostoRaggiunto(int libro, int canto, int verso);

private:
    void CostruisciMenuNote();
    // "Testo a fronte" (also Ctrl+T) and, with several texts kept, the choice among them.
    void CostruisciMenuFronte();
    // Loads the second text `nome`; false, with the reason told when `avvisa`, when the
    // store cannot give it.
    bool CaricaFronte(const std::string& nome, bool avvisa);
    // The column's rows of the canto on show, and what a screen reader hears of each verse.
    void AggiornaFronte();
    // What a screen reader hears of row `riga` (from 0) of the canto on show, whose verse is
    // `testo`, with what `fronte` (the column's rows; none without it) sets beside it.
    QString Parlato(int riga, const QString& testo, const std::vector<RigaFronte>& fronte) const;
    // The reading choices of the verse list's menu: the font and the verse numbers.
    void CostruisciMenuLettura();
    void AggiornaAzioniNote();
    void AggiornaSegni();
    void ScriviNota();
    void TogliNota();
    void CambiaSegnalibro();
    void ApriNoteSegnalibri();
    // The window of the metre's charts, counted from the text on show.
    void ApriGraficiMetrica();
    // Runs a change of the store (a failure told in a message), then redraws the marks,
    // the actions and the open window.
    void Modifica(const std::function<void()>& cambia);
    // Runs a reading of the store: a failure is told once in a message until the store
    // reads again, and meanwhile changes are refused. False when it failed.
    bool LeggiNote(const std::function<void()>& leggi);
    void CostruisciControlli();
    void Libro_Click();
    void Canti_Click();
    void HScroll1_Change();
    void MostraColpo(int riga);
    // Remembers the canto and verse `riga` (from 0) as the place to reopen at, and tells
    // it unless a move is on its way.
    void RicordaPosto(int riga);
    // Runs a move that may pass through another canto on its way (a book's first, loaded
    // with the book) and tells only the place it reaches.
    void Sposta(const std::function<void()>& sposta);
    int RigaInAlto() const;
    // The rhyme tooltip of every verse of canto `g` on show, by row (empty for none).
    std::vector<QString> SuggerimentiRime(int g) const;
    void SegnaVaiA(const QString& motivo);

    // The controls, private: the program asks the view through its methods, and the tests
    // find each control by its object name, which is its member's name (a member array's
    // controls add their index: "Navigator0" to "Navigator3").
    QComboBox* Libro = nullptr;
    QComboBox* Canti = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label1 = nullptr; // verses of the canto
    QLabel* Label2 = nullptr; // current verse
    QLabel* Label3 = nullptr; // characters of the canto
    // Over the second text's column, naming it; hidden with the column.
    QLabel* IntestazioneFronte = nullptr;
    std::array<QPushButton*, 4> Navigator{};
    QScrollBar* HScroll1 = nullptr;
    std::array<QPushButton*, 2> btnFind{};
    QRadioButton* Option1 = nullptr; // "C&anto"
    QRadioButton* Option2 = nullptr; // "S&elezione"
    QPushButton* btnPrint = nullptr;
    // The options of the search in the canto, and the field that goes to a cited verse.
    QCheckBox* IgnoraAccenti = nullptr;
    QCheckBox* ParolaIntera = nullptr;
    QLineEdit* VaiA = nullptr;
    QAction* ErroreVaiA = nullptr; // the mark of a citation that cannot be followed

    // The verse list's context menu: the note and bookmark of the current verse, and the
    // window of them all (also Ctrl+B).
    QAction* AggiungiNota = nullptr;
    QAction* ModificaNota = nullptr;
    QAction* EliminaNota = nullptr;
    QAction* Segnalibro = nullptr;
    QAction* MostraNote = nullptr;
    // F11, also in the same menu.
    QAction* LetturaSchermoIntero = nullptr;
    // The same menu's reading choices, each remembered: the font ("CarattereSans",
    // "CarattereSerif") and which verses show their number ("NumeriTerzo", "NumeriOgni",
    // "NumeriNessuno").
    QMenu* MenuCarattere = nullptr;
    QMenu* MenuNumeri = nullptr;
    // The verses with their metre marked (also Ctrl+M), remembered; and the window of the
    // metre's charts for the whole poem.
    QAction* Metrica = nullptr;
    QAction* GraficiDellaMetrica = nullptr;
    // The second text's column (also Ctrl+T), and which text it shows, remembered.
    QAction* AFronte = nullptr;
    QMenu* MenuFronte = nullptr;

    core::StatoApplicazione& stato_;
    std::string percorso_;
    bool caricato_ = false;
    // The verses of the canto as the search reads them.
    std::vector<std::string> versi_;
    int cantoGlobale_ = 0;
    std::unique_ptr<core::ArchivioNote> note_;
    bool noteIlleggibili_ = false; // the last reading of the store failed
    QPointer<NoteSegnalibri> finestraNote_;
    QPointer<GraficiMetrica> graficiMetrica_;
    DelegatoVersi* delegato_ = nullptr;
    Zoom* zoom_ = nullptr;
    QPointer<ModoLettura> modoLettura_;
    std::shared_ptr<const TestoFronteViste> fronte_;
    // The verse the citation in "Vai a:" led to, while the reader is on it.
    std::optional<core::PostoVerso> postoVaiA_;
    bool spostando_ = false;
};

} // namespace orvanta::views
