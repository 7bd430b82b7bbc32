// The toolbar's tooltip popup.
#include "widgets/frmToolTip.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace orvanta::widgets {

namespace {

const QColor Sfondo(255, 255, 224);
// The label sits this far inside the black outline on every side; the popup is therefore
// 4 pixels wider and higher than its text.
constexpr int Margine = 2;

} // namespace

frmToolTip::frmToolTip(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::WindowTransparentForInput | Qt::WindowStaysOnTopHint),
      lblToolTip(new QLabel(this))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);

    QFont carattere = font();
    carattere.setPointSizeF(8.25);
    carattere.setBold(false);
    lblToolTip->setFont(carattere);
    QPalette colori = lblToolTip->palette();
    colori.setColor(QPalette::WindowText, Qt::black);
    lblToolTip->setPalette(colori);
    lblToolTip->setTextFormat(Qt::PlainText);
    lblToolTip->move(Margine, Margine);
}

void frmToolTip::Move(const QPoint& topLeft)
{
    move(topLeft);
}

void frmToolTip::SetCaption(const QString& caption)
{
    lblToolTip->setText(caption);
    lblToolTip_Change();
}

QString frmToolTip::Caption() const
{
    return lblToolTip->text();
}

// Sizes the popup to the label, keeps it on the screen it opens on and shows it without
// activating it, so the main window keeps the keyboard.
void frmToolTip::lblToolTip_Change()
{
    if (lblToolTip->text().trimmed().isEmpty()) {
        hide();
        return;
    }
    lblToolTip->adjustSize();
    resize(lblToolTip->width() + 2 * Margine, lblToolTip->height() + 2 * Margine);

    QPoint posto = pos();
    const QScreen* schermo = QGuiApplication::screenAt(posto);
    if (schermo == nullptr)
        schermo = QGuiApplication::primaryScreen();
    if (schermo != nullptr) {
        const QRect area = schermo->geometry();
        if (posto.x() + width() > area.right() + 1)
            posto.setX(area.right() + 1 - width());
        if (posto.y() + height() > area.bottom() + 1)
            posto.setY(area.bottom() + 1 - height());
        posto.setX(std::max(posto.x(), area.left()));
        posto.setY(std::max(posto.y(), area.top()));
    }
    move(posto);
    show();
    update();
}

void frmToolTip::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    pittore.fillRect(rect(), Sfondo);
    pittore.setPen(Qt::black);
    pittore.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace orvanta::widgets
