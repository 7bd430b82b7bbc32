// The reading text's size, one piece for every view that zooms.
#include "views/zoom.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

#include "views/preferenze_viste.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvanta::views {

Zoom::Zoom(QWidget* testo, QWidget* ambito, std::string chiave, double predefinito)
    : QObject(testo), testo_(testo), chiave_(std::move(chiave)), predefinito_(predefinito),
      punti_(predefinito)
{
    Rileggi();
    ambito->installEventFilter(this);
    testo->installEventFilter(this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(testo))
        area->viewport()->installEventFilter(this);
}

void Zoom::Passo(int verso)
{
    // From a size that is not whole (the view's own 9.75) the first step reaches a whole one.
    const double punti = verso > 0 ? std::floor(punti_) + 1 : std::ceil(punti_) - 1;
    Applica(std::clamp(punti, double{Minimo}, double{Massimo}), true);
}

void Zoom::Ripristina()
{
    Applica(predefinito_, true);
}

void Zoom::Rileggi()
{
    // A value written by hand beyond the range reads as its nearest end; an empty one (the
    // reader went back with Ctrl+0) as the view's own size, which need not be whole.
    const int letti = PreferenzeCorrenti().Intero(chiave_, 0, Minimo, Massimo);
    Applica(letti == 0 ? predefinito_ : letti, false);
}

void Zoom::Applica(double punti, bool proprio)
{
    const bool cambiato = punti != punti_;
    punti_ = punti;
    QFont font = testo_->font();
    font.setPointSizeF(punti);
    testo_->setFont(font);
    if (!proprio || !cambiato)
        return;
    if (punti == predefinito_)
        PreferenzeCorrenti().Imposta(chiave_, std::string());
    else
        PreferenzeCorrenti().Imposta(chiave_, static_cast<int>(punti));
    SalvaPreferenze();
}

bool Zoom::eventFilter(QObject* oggetto, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        if (!(tasto->modifiers() & Qt::ControlModifier))
            break;
        const int k = tasto->key();
        if (k != Qt::Key_Plus && k != Qt::Key_Equal && k != Qt::Key_Minus && k != Qt::Key_0)
            break;
        // Claimed before any shortcut of the window, then acted on once, at the press.
        evento->accept();
        if (evento->type() == QEvent::KeyPress) {
            if (k == Qt::Key_0)
                Ripristina();
            else
                Passo(k == Qt::Key_Minus ? -1 : 1);
        }
        return true;
    }
    case QEvent::Wheel: {
        const auto* rotella = static_cast<QWheelEvent*>(evento);
        if (!(rotella->modifiers() & Qt::ControlModifier) || rotella->angleDelta().y() == 0)
            break;
        Passo(rotella->angleDelta().y() > 0 ? 1 : -1);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(oggetto, evento);
}

} // namespace orvanta::views
