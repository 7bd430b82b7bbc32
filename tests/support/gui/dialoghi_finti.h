// Dialogs that answer from a script and remember what they were asked.
#pragma once

#include <QList>
#include <QString>

#include "views/dialoghi.h"

namespace orvanta::test {

struct MessaggioMostrato {
    QString testo;
    orvanta::views::Pulsanti pulsanti;
    orvanta::views::Icona icona;
    QString titolo;
};

// Puts itself in place on construction and the real dialogs back on destruction.
class DialoghiFinti final : public orvanta::views::Dialoghi {
public:
    DialoghiFinti() { orvanta::views::ImpostaDialoghi(this); }
    ~DialoghiFinti() override { orvanta::views::ImpostaDialoghi(nullptr); }

    orvanta::views::Risposta Messaggio(QWidget*, const QString& testo,
                                       orvanta::views::Pulsanti pulsanti,
                                       orvanta::views::Icona icona, const QString& titolo) override
    {
        messaggi.append({testo, pulsanti, icona, titolo});
        return risposte.isEmpty() ? orvanta::views::Risposta::Ok : risposte.takeFirst();
    }

    QString Input(QWidget*, const QString& richiesta, const QString& titolo,
                  const QString& iniziale) override
    {
        richieste.append(titolo + "|" + richiesta);
        iniziali.append(iniziale);
        return testi.isEmpty() ? QString() : testi.takeFirst();
    }

    // The next of `testi`, or a cancelled box when none is left.
    std::optional<QString> TestoLungo(QWidget*, const QString& richiesta, const QString& titolo,
                                      const QString& iniziale) override
    {
        richieste.append(titolo + "|" + richiesta + "|" + iniziale);
        if (testi.isEmpty())
            return std::nullopt;
        return testi.takeFirst();
    }

    // The next of `nomiFile`, or a cancelled dialog when none is left.
    QString FileDaSalvare(QWidget*, const QString& titolo, const QString& proposto) override
    {
        richieste.append(titolo + "|" + proposto);
        return nomiFile.isEmpty() ? QString() : nomiFile.takeFirst();
    }

    QList<orvanta::views::Risposta> risposte; // answers to give, in order (then Ok)
    QList<QString> nomiFile;                  // files to choose in save dialogs, in order
    QList<QString> testi;                     // texts to type into input boxes, in order
    QList<MessaggioMostrato> messaggi;
    QList<QString> richieste;
    QList<QString> iniziali; // what each input box offered before anything was typed
};

} // namespace orvanta::test
