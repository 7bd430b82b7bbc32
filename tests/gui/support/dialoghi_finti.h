// Dialogs that answer from a script and remember what they were asked.
#pragma once

#include "dialoghi.h"

#include <QList>
#include <QString>

namespace OstranaTest {

struct MessaggioMostrato {
    QString testo;
    Ostrana::Pulsanti pulsanti;
    Ostrana::Icona icona;
    QString titolo;
};

// Puts itself in place on construction and the real dialogs back on destruction.
class DialoghiFinti final : public Ostrana::Dialoghi {
public:
    DialoghiFinti() { Ostrana::ImpostaDialoghi(this); }
    ~DialoghiFinti() override { Ostrana::ImpostaDialoghi(nullptr); }

    Ostrana::Risposta Messaggio(QWidget*, const QString& testo, Ostrana::Pulsanti pulsanti,
                                Ostrana::Icona icona, const QString& titolo) override
    {
        messaggi.append({testo, pulsanti, icona, titolo});
        return risposte.isEmpty() ? Ostrana::Risposta::Ok : risposte.takeFirst();
    }

    QString Input(QWidget*, const QString& richiesta, const QString& titolo) override
    {
        richieste.append(titolo + "|" + richiesta);
        return testi.isEmpty() ? QString() : testi.takeFirst();
    }

    QList<Ostrana::Risposta> risposte; // answers to give, in order (then Ok)
    QList<QString> testi;              // texts to type into input boxes, in order
    QList<MessaggioMostrato> messaggi;
    QList<QString> richieste;
};

} // namespace OstranaTest
