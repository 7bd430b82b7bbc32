// What a screen reader is told of the views: each view keeps one table of its controls, by
// object name, with the Italian name spoken for it and, where its tooltip says more, a
// description; the tab order in reading order; and the spoken reference of a verse.
#pragma once

#include <QString>

#include <initializer_list>
#include <span>

class QLabel;
class QWidget;

namespace orvanta::views {

struct FronteDaLeggere;

struct NomeAccessibile {
    const char* controllo;   // the object name
    const char* nome;        // what a screen reader says for it
    const char* descrizione; // what it adds on request; nullptr when the name says it all
};

// Gives every control of `vista` named in the table its accessible name and description (a
// drop-down list's popup its name too).
void NominaControlli(QWidget* vista, std::span<const NomeAccessibile> nomi);

// Tab moves through `controlli` in the order given.
void OrdineTabulazione(std::initializer_list<QWidget*> controlli);

// Shows a value beside its caption: the text on screen, and the same as the description a
// screen reader adds to the caption it has for a name.
void MostraValore(QLabel* valore, const QString& testo);

// "Inferno, canto I, verso 1": a verse's place as it is read aloud; libro from 0.
QString RiferimentoParlato(int libro, int canto, int verso);
// The place and the verse: "Inferno, canto I, verso 1: Nel mezzo…".
QString VersoParlato(int libro, int canto, int verso, const QString& testo);
// The same followed by what the second text's column shows beside it, when anything: "…:
// Nel mezzo…. A fronte: In the middle…"; on a block's first verse "… A fronte dei versi da 1
// a 3:" and the block's lines.
QString VersoParlato(int libro, int canto, int verso, const QString& testo,
                     const FronteDaLeggere& fronte);

} // namespace orvanta::views
