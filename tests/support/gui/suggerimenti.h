// What a tooltip shows: Qt reads a tooltip that looks like markup as HTML, any other as
// plain text. The tests read it the same way, so that they check what the reader sees.
#pragma once

#include <QApplication>
#include <QFont>
#include <QHelpEvent>
#include <QListWidget>
#include <QString>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QToolTip>

namespace orvanta::test {

// The text of tooltip `suggerimento` as it is drawn, its line breaks as "\n".
inline QString TestoMostrato(const QString& suggerimento)
{
    QTextDocument documento;
    if (Qt::mightBeRichText(suggerimento))
        documento.setHtml(suggerimento);
    else
        documento.setPlainText(suggerimento);
    return documento.toPlainText();
}

// Whether tooltip `suggerimento` draws any of its text bold or as a link.
inline bool HaMarcatura(const QString& suggerimento)
{
    if (!Qt::mightBeRichText(suggerimento))
        return false;
    QTextDocument documento;
    documento.setHtml(suggerimento);
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.fontWeight() > QFont::Normal || f.isAnchor())
                return true;
        }
    return false;
}

// The tooltip `lista` shows over row `riga`, as the mouse resting there asks for it.
inline QString SuggerimentoRiga(QListWidget& lista, int riga)
{
    QToolTip::hideText();
    const QPoint punto = lista.visualItemRect(lista.item(riga)).center();
    QHelpEvent evento(QEvent::ToolTip, punto, lista.viewport()->mapToGlobal(punto));
    QApplication::sendEvent(lista.viewport(), &evento);
    return QToolTip::text();
}

} // namespace orvanta::test
