// Message and input boxes, reached through one small interface so that tests can answer
// them instead of a person.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace orvanta::views {

enum class Icona { Nessuna, Esclamazione, Domanda, Informazione };
// OkSalvaCopia: "OK" and "Salva una copia…", for a file the user may want to keep.
enum class Pulsanti { Ok, SiNo, SiNoAnnulla, OkSalvaCopia };
enum class Risposta { Ok, Si, No, Annulla, SalvaCopia };

class Dialoghi {
public:
    virtual ~Dialoghi() = default;
    virtual Risposta Messaggio(QWidget* genitore, const QString& testo, Pulsanti pulsanti,
                               Icona icona, const QString& titolo) = 0;
    // The text typed, starting from `iniziale`; empty when cancelled.
    virtual QString Input(QWidget* genitore, const QString& richiesta, const QString& titolo,
                          const QString& iniziale) = 0;
    // A text of several lines, starting from `iniziale`; no value when cancelled.
    virtual std::optional<QString> TestoLungo(QWidget* genitore, const QString& richiesta,
                                              const QString& titolo, const QString& iniziale) = 0;
    // The name of a PDF file to write, starting from `proposto`; empty when cancelled. An
    // existing file is chosen only once the user agreed to replace it.
    virtual QString FileDaSalvare(QWidget* genitore, const QString& titolo,
                                  const QString& proposto) = 0;
};

// The dialogs in use: the real message boxes unless a test put its own in place.
Dialoghi& DialoghiCorrenti();

// Puts other dialogs in place (nullptr restores the real ones); the caller keeps ownership.
void ImpostaDialoghi(Dialoghi* dialoghi);

} // namespace orvanta::views
