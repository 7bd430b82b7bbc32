// The real dialogs: QMessageBox and QInputDialog with the program's texts and icons.
#include "dialoghi.h"

#include <QInputDialog>
#include <QMessageBox>

#include <array>

namespace orvanta::views {

namespace {

struct Corrispondenza {
    QMessageBox::StandardButton pulsante;
    Risposta risposta;
};

constexpr std::array<Corrispondenza, 4> risposte{{
    {QMessageBox::Ok, Risposta::Ok},
    {QMessageBox::Yes, Risposta::Si},
    {QMessageBox::No, Risposta::No},
    {QMessageBox::Cancel, Risposta::Annulla},
}};

class DialoghiQt final : public Dialoghi {
public:
    Risposta Messaggio(QWidget* genitore, const QString& testo, Pulsanti pulsanti, Icona icona,
                       const QString& titolo) override
    {
        static constexpr std::array<QMessageBox::Icon, 4> icone{
            QMessageBox::NoIcon, QMessageBox::Warning, QMessageBox::Question,
            QMessageBox::Information};
        QMessageBox::StandardButtons scelta = QMessageBox::Ok;
        if (pulsanti == Pulsanti::SiNo)
            scelta = QMessageBox::Yes | QMessageBox::No;
        else if (pulsanti == Pulsanti::SiNoAnnulla)
            scelta = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        QMessageBox box(icone[static_cast<std::size_t>(icona)], titolo, testo, scelta, genitore);
        const auto premuto = static_cast<QMessageBox::StandardButton>(box.exec());
        for (const auto& r : risposte)
            if (r.pulsante == premuto)
                return r.risposta;
        // Closing the box with Escape or its close button: the cancelling answer.
        return pulsanti == Pulsanti::SiNo ? Risposta::No
               : pulsanti == Pulsanti::Ok ? Risposta::Ok
                                          : Risposta::Annulla;
    }

    QString Input(QWidget* genitore, const QString& richiesta, const QString& titolo) override
    {
        bool ok = false;
        const QString testo = QInputDialog::getText(genitore, titolo, richiesta, QLineEdit::Normal,
                                                    QString(), &ok);
        return ok ? testo : QString();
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
