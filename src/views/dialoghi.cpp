// The real dialogs: QMessageBox and QInputDialog with the program's texts and icons, each
// centred on the window it belongs to.
#include "views/dialoghi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>

#include <array>

namespace orvanta::views {

namespace {

// The window a dialog belongs to: that of the widget asking, once it is on screen. A view
// still being built asks before it is shown anywhere: its dialog belongs to the window
// the user is working in.
QWidget* Proprietaria(QWidget* genitore)
{
    if (QWidget* finestra = genitore ? genitore->window() : nullptr;
        finestra && finestra->isVisible())
        return finestra;
    QWidget* attiva = QApplication::activeWindow();
    return attiva && attiva->isVisible() ? attiva : nullptr;
}

// A dialog placed, once it has its final size, with its centre on its window's centre (on
// the screen's without a window). Its frame is not there before it shows: it is taken to
// be as wide as its window's, which the same desktop draws.
template <class Dialogo>
class Centrato : public Dialogo {
public:
    using Dialogo::Dialogo;

protected:
    void showEvent(QShowEvent* evento) override
    {
        Dialogo::showEvent(evento);
        const QWidget* proprietaria = this->parentWidget();
        QRect su;
        QSize cornice;
        if (proprietaria) {
            su = proprietaria->frameGeometry();
            cornice = su.size() - proprietaria->size();
        } else if (const QScreen* schermo = this->screen()) {
            su = schermo->availableGeometry();
        }
        const QSize esterna = this->size() + cornice;
        if (su.isValid())
            this->move(su.center() - QPoint(esterna.width() / 2, esterna.height() / 2));
    }
};

// The field of an input box is named by the first line of its request (a note's request
// goes on with the verse), and described by the whole of it.
void NominaCampo(QInputDialog& dialogo, const QString& richiesta)
{
    // The request may quote a verse or a note: shown as written, never read as markup.
    for (QLabel* etichetta : dialogo.findChildren<QLabel*>())
        etichetta->setTextFormat(Qt::PlainText);
    for (QWidget* campo : dialogo.findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(campo) || qobject_cast<QPlainTextEdit*>(campo)) {
            campo->setAccessibleName(richiesta.section(QLatin1Char('\n'), 0, 0));
            campo->setAccessibleDescription(richiesta);
        }
}

// A short message makes a narrow box, whose title bar the desktop then cuts ("Ostra…"):
// the box is kept as wide as its title, with room for the title bar's buttons.
void LargoPerIlTitolo(QMessageBox& box, const QString& titolo)
{
    const QFontMetrics metriche(QApplication::font("QMdiSubWindowTitleBar"));
    const int larghezza = metriche.horizontalAdvance(titolo) + 8 * metriche.height();
    if (auto* griglia = qobject_cast<QGridLayout*>(box.layout()))
        griglia->addItem(new QSpacerItem(larghezza, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                         griglia->rowCount(), 0, 1, griglia->columnCount());
}

struct Corrispondenza {
    QMessageBox::StandardButton pulsante;
    Risposta risposta;
};

constexpr std::array<Corrispondenza, 5> risposte{{
    {QMessageBox::Ok, Risposta::Ok},
    {QMessageBox::Yes, Risposta::Si},
    {QMessageBox::No, Risposta::No},
    {QMessageBox::Cancel, Risposta::Annulla},
    {QMessageBox::Save, Risposta::SalvaCopia},
}};

// The buttons of each Pulsanti, in its order, and the answer of a box closed with Escape or
// its close button.
struct Scelta {
    QMessageBox::StandardButtons pulsanti;
    Risposta chiuso;
};

// clang-format off
constexpr std::array<Scelta, 4> scelte{{
    {QMessageBox::Ok,                                          Risposta::Ok},
    {QMessageBox::Yes | QMessageBox::No,                       Risposta::No},
    {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Risposta::Annulla},
    {QMessageBox::Ok | QMessageBox::Save,                      Risposta::Ok},
}};
// clang-format on

class DialoghiQt final : public Dialoghi {
public:
    Risposta Messaggio(QWidget* genitore, const QString& testo, Pulsanti pulsanti, Icona icona,
                       const QString& titolo) override
    {
        static constexpr std::array<QMessageBox::Icon, 4> icone{
            QMessageBox::NoIcon, QMessageBox::Warning, QMessageBox::Question,
            QMessageBox::Information};
        const Scelta& scelta = scelte[static_cast<std::size_t>(pulsanti)];
        Centrato<QMessageBox> box(icone[static_cast<std::size_t>(icona)], titolo, testo,
                                  scelta.pulsanti, Proprietaria(genitore));
        // A message may quote a search or a citation as the user typed it.
        box.setTextFormat(Qt::PlainText);
        LargoPerIlTitolo(box, titolo);
        if (QAbstractButton* salva = box.button(QMessageBox::Save))
            salva->setText(QStringLiteral("&Salva una copia…"));
        const auto premuto = static_cast<QMessageBox::StandardButton>(box.exec());
        for (const auto& r : risposte)
            if (r.pulsante == premuto)
                return r.risposta;
        return scelta.chiuso;
    }

    QString Input(QWidget* genitore, const QString& richiesta, const QString& titolo,
                  const QString& iniziale) override
    {
        Centrato<QInputDialog> dialogo(Proprietaria(genitore));
        dialogo.setWindowTitle(titolo);
        dialogo.setLabelText(richiesta);
        dialogo.setInputMode(QInputDialog::TextInput);
        dialogo.setTextValue(iniziale);
        NominaCampo(dialogo, richiesta);
        return dialogo.exec() == QDialog::Accepted ? dialogo.textValue() : QString();
    }

    std::optional<QString> TestoLungo(QWidget* genitore, const QString& richiesta,
                                      const QString& titolo, const QString& iniziale) override
    {
        Centrato<QInputDialog> dialogo(Proprietaria(genitore));
        dialogo.setWindowTitle(titolo);
        dialogo.setLabelText(richiesta);
        dialogo.setOption(QInputDialog::UsePlainTextEditForTextInput);
        dialogo.setTextValue(iniziale);
        NominaCampo(dialogo, richiesta);
        // A note is written as prose: its lines wrap at the box's edge, not scroll sideways.
        if (auto* campo = dialogo.findChild<QPlainTextEdit*>())
            campo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        if (dialogo.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialogo.textValue();
    }

    QString FileDaSalvare(QWidget* genitore, const QString& titolo,
                          const QString& proposto) override
    {
        return QFileDialog::getSaveFileName(Proprietaria(genitore), titolo, proposto,
                                            QStringLiteral("Documenti PDF (*.pdf)"));
    }
};

DialoghiQt reali;
Dialoghi* correnti = &reali;

} // namespace

Dialoghi& DialoghiCorrenti()
{
    return *correnti;
}

void ImpostaDialoghi(Dialoghi* dialoghi)
{
    correnti = dialoghi ? dialoghi : &reali;
}

} // namespace orvanta::views
