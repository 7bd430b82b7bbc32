// The reader's verses marked for their metre.
#include "views/metrica_versi.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLine>

#include "core/studio/segni_metrici.h"

#include <string>

namespace orvanta::views {

namespace {

// The bytes are also handed back through `latin1`, so the caller scans and marks exactly the same
// string. Characters outside ISO 8859-1 do not survive toLatin1.
core::Scansione ScansioneDi(const QString& verso, std::string& latin1)
{
    // The list shows the verse as the text holds it: one ISO 8859-1 byte for each character.
    latin1 = verso.toLatin1().toStdString();
    return core::Scandisci(latin1);
}

} // namespace

VersoMetrico MarcaVerso(const QString& verso, const QColor& tenue)
{
    std::string latin1;
    const core::Scansione scansione = ScansioneDi(verso, latin1);
    VersoMetrico metrico;
    // A syllable starts as {-1, -1} until a piece of text belongs to it. DisegnaPosizioni skips
    // syllables still at -1.
    metrico.sillabe.assign(scansione.sillabe.size(), {-1, -1});
    metrico.accentate.resize(scansione.sillabe.size());
    for (std::size_t k = 0; k < scansione.sillabe.size(); ++k)
        metrico.accentate[k] = scansione.sillabe[k].accentata;
    QTextCharFormat grassetto;
    grassetto.setFontWeight(QFont::Bold);
    QTextCharFormat segno;
    segno.setForeground(tenue);
    QTextCharFormat dialefe;
    dialefe.setFontWeight(QFont::Bold);
    for (const core::PezzoMetrico& pezzo : core::SegniMetrici(latin1, scansione)) {
        // Offsets are measured in the text being built, before and after each piece is appended,
        // so every format covers exactly that piece.
        const int inizio = static_cast<int>(metrico.testo.size());
        metrico.testo += QString::fromStdString(pezzo.testo);
        const int lunghezza = static_cast<int>(metrico.testo.size()) - inizio;
        switch (pezzo.tratto) {
        case core::Tratto::Testo:
            break;
        case core::Tratto::Accentata:
            metrico.formati.push_back({inizio, lunghezza, grassetto});
            break;
        case core::Tratto::Divisione:
        case core::Tratto::Giunzione:
            metrico.formati.push_back({inizio, lunghezza, segno});
            break;
        case core::Tratto::Dialefe:
            metrico.formati.push_back({inizio, lunghezza, dialefe});
            break;
        }
        // Only traits up to Accentata in the enum's order widen a syllable's span; the marks that
        // follow do not.
        if (pezzo.sillaba >= 0 && pezzo.tratto <= core::Tratto::Accentata) {
            auto& [primo, dopo] = metrico.sillabe[static_cast<std::size_t>(pezzo.sillaba)];
            // The first piece sets the start, and every later one moves the end. Pieces at 4 to 6
            // and 6 to 7 give the span {4, 7}.
            if (primo < 0)
                primo = inizio;
            dopo = inizio + lunghezza;
        }
    }
    return metrico;
}

QString DescrizioneVerso(const QString& verso)
{
    std::string latin1;
    return QString::fromStdString(core::DescrizioneMetrica(ScansioneDi(verso, latin1)));
}

QFont FontPosizioni(const QFont& font)
{
    QFont piccolo(font);
    piccolo.setPointSizeF(font.pointSizeF() * 0.7);
    return piccolo;
}

qreal AltezzaPosizioni(const QFont& font)
{
    return QFontMetricsF(FontPosizioni(font)).height();
}

void DisegnaPosizioni(QPainter& pittore, const QTextLayout& layout, const VersoMetrico& metrico,
                      const QPointF& origine, const QFont& font, const QColor& colore)
{
    QFont normale = FontPosizioni(font);
    QFont grassetto(normale);
    grassetto.setBold(true);
    // The caller's pen and font are saved here and restored at the end.
    pittore.save();
    pittore.setPen(colore);
    for (std::size_t k = 0; k < metrico.sillabe.size(); ++k) {
        const auto [primo, dopo] = metrico.sillabe[k];
        if (primo < 0)
            continue;
        // In a wrapped verse, the number goes under the line that holds the syllable's first
        // character.
        const QTextLine riga = layout.lineForTextPosition(primo);
        if (!riga.isValid())
            continue;
        const qreal sinistra = riga.cursorToX(primo);
        // When the syllable runs on past the end of that line, its right edge is taken as the
        // line's natural width.
        const qreal destra = dopo <= riga.textStart() + riga.textLength() ? riga.cursorToX(dopo)
                                                                          : riga.naturalTextWidth();
        pittore.setFont(metrico.accentate[k] ? grassetto : normale);
        // The box reaches 20 pixels beyond each side of the syllable, so a number wider than a
        // short syllable still centres under it. Its top is the line's bottom edge.
        const QRectF posto(origine.x() + riga.x() + sinistra - 20,
                           origine.y() + riga.y() + riga.height(), destra - sinistra + 40,
                           AltezzaPosizioni(font));
        // Syllables are numbered from 1 in the order of the scansion.
        pittore.drawText(posto, Qt::AlignHCenter | Qt::AlignTop, QString::number(k + 1));
    }
    pittore.restore();
}

} // namespace orvanta::views
