// Screenshots of the windows for a person to look at: saved only when ORVANTA_SCHERMATE
// names a folder (the runs under Xvfb set it).
#pragma once

#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QToolTip>
#include <QWidget>
#include <QtTest>

namespace orvanta::test {

inline QString Cartella()
{
    return QString::fromLocal8Bit(qgetenv("ORVANTA_SCHERMATE"));
}

inline void Salva(QWidget& vista, const char* nome)
{
    if (!Cartella().isEmpty())
        QVERIFY(vista.grab().save(Cartella() + "/" + nome));
}

// The screen round the view with a tooltip shown for `controllo` at `punto`: a tooltip is
// a window of its own, which only a picture of the screen holds.
inline void SalvaConSuggerimento(QWidget& vista, QWidget* controllo, QPoint punto,
                                 const QString& testo, const char* nome)
{
    if (Cartella().isEmpty())
        return;
    QToolTip::showText(controllo->mapToGlobal(punto), testo, controllo);
    QTest::qWait(300);
    const QRect zona(vista.mapToGlobal(QPoint(0, 0)), vista.size() + QSize(200, 100));
    const QPixmap schermo =
        vista.screen()->grabWindow(0, zona.x(), zona.y(), zona.width(), zona.height());
    QToolTip::hideText();
    QVERIFY(schermo.save(Cartella() + "/" + nome));
}

} // namespace orvanta::test
