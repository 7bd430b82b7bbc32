// Plain text in tooltips.
#include "views/testo_semplice.h"

#include <QStringList>
#include <QTextDocument>

namespace orvanta::views {

QString SuggerimentoSemplice(const QString& testo)
{
    // A text Qt would not take for markup is shown as it is already; any other is written
    // out in HTML, every line break a break (a blank line stays blank) and its blanks kept
    // as they are typed, so that its lines break only where the text does, as a plain
    // tooltip's.
    if (!Qt::mightBeRichText(testo))
        return testo;
    return QStringLiteral("<p style='white-space:pre'>") +
           testo.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
           QStringLiteral("</p>");
}

QString TestoRidotto(const QString& testo, int colonne, int righe)
{
    QStringList uscita;
    for (const QString& paragrafo : testo.split(QLatin1Char('\n'))) {
        QString riga;
        for (QString parola : paragrafo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            while (parola.size() > colonne) {
                if (!riga.isEmpty())
                    uscita.append(riga);
                uscita.append(parola.left(colonne));
                parola.remove(0, colonne);
                riga.clear();
            }
            if (!riga.isEmpty() && riga.size() + 1 + parola.size() > colonne) {
                uscita.append(riga);
                riga.clear();
            }
            riga += (riga.isEmpty() ? QString() : QStringLiteral(" ")) + parola;
        }
        uscita.append(riga);
    }
    while (!uscita.isEmpty() && uscita.back().isEmpty())
        uscita.removeLast();
    if (uscita.size() > righe) {
        uscita.resize(righe);
        QString& ultima = uscita.back();
        if (ultima.size() >= colonne)
            ultima.chop(1);
        ultima += QChar(0x2026);
    }
    return uscita.join(QLatin1Char('\n'));
}

} // namespace orvanta::views
