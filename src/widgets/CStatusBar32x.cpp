// The main window's status bar.
#include "widgets/CStatusBar32x.h"

#include <QFontMetrics>
#include <QPainter>

namespace orvanta::widgets {

namespace {

// The program's icons by index, as the status bar asks for them.
const char* const IconeProgramma[] = {"orvanta", "stato"};

constexpr int Altezza = 25;
constexpr int FinePrimoPannello = 300;
// Frames of neighbouring panes stand this far apart, and this far below the top edge.
constexpr int Bordo = 2;
constexpr int IconaX = 3;
constexpr int IconaY = 4;
constexpr int LatoIcona = 16;

QIcon IconaProgramma(int indice)
{
    const QString nome = QString::fromLatin1(IconeProgramma[indice]);
    QIcon icona;
    for (int lato : {16, 32})
        icona.addFile(QStringLiteral(":/icons/%1-%2.png").arg(nome).arg(lato), QSize(lato, lato));
    return icona;
}

} // namespace

CStatusBar32x::CStatusBar32x(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CStatusBar32x::Create()
{
    creata = true;
    pannelli = {};
    setFixedHeight(Altezza);
    show();
    update();
}

void CStatusBar32x::SetIcon(int Pane, int IconNum)
{
    if (Pane < 0 || Pane >= static_cast<int>(icone.size()) || IconNum < 0 ||
        IconNum >= static_cast<int>(std::size(IconeProgramma)))
        return;
    icone[Pane] = IconaProgramma(IconNum);
    UpdateStatBar(Pane);
}

void CStatusBar32x::UpdateStatBar(int Pane)
{
    const QRect pannello = RettangoloPannello(Pane);
    if (!pannello.isEmpty())
        update(pannello);
}

// The text is kept for every later repaint, also when the pane has no width yet: a bar
// not yet laid out shows it as soon as it is.
QString CStatusBar32x::DrawTextPic(int Pane, const QString& strText, int)
{
    if (!creata || Pane < 0 || Pane >= static_cast<int>(pannelli.size()))
        return strText;
    pannelli[Pane] = {strText, true};
    const QRect pannello = RettangoloPannello(Pane);
    if (pannello.width() <= 0)
        return strText;
    update(pannello);
    return TestoVisibile(Pane, strText);
}

QString CStatusBar32x::PaneText(int Pane) const
{
    if (Pane < 0 || Pane >= static_cast<int>(pannelli.size()))
        return {};
    return pannelli[Pane].testo;
}

void CStatusBar32x::SetStatBarText(int PaneNumber, const QString& StringToAdd)
{
    if (PaneNumber < 0 || PaneNumber >= static_cast<int>(pannelli.size()))
        return;
    pannelli[PaneNumber] = {StringToAdd, false};
    UpdateStatBar(PaneNumber);
}

QSize CStatusBar32x::sizeHint() const
{
    return {FinePrimoPannello * 2, Altezza};
}

// The pane with its frame; empty for a pane that does not exist or before Create.
QRect CStatusBar32x::RettangoloPannello(int Pane) const
{
    if (!creata || Pane < 0 || Pane >= static_cast<int>(pannelli.size()))
        return {};
    const int sinistra = Pane == 0 ? 0 : FinePrimoPannello + Bordo;
    const int destra = Pane == 0 ? FinePrimoPannello : width();
    return QRect(sinistra, Bordo, destra - sinistra, height() - Bordo);
}

// The text as it fits the pane (2 pixels short of its right edge), shortened in the middle.
// The blanks that lead a text make room for the pane's icon: a pane without one gives
// them up, as many as need be, before the text loses any word.
QString CStatusBar32x::TestoVisibile(int Pane, const QString& testo) const
{
    const int larghezza = RettangoloPannello(Pane).width() - 2;
    const QFontMetrics misure(CaratterePannello());
    QString visibile = testo;
    if (icone[static_cast<std::size_t>(Pane)].isNull())
        while (visibile.startsWith(QLatin1Char(' ')) &&
               misure.horizontalAdvance(visibile) > larghezza)
            visibile.remove(0, 1);
    return misure.elidedText(visibile, Qt::ElideMiddle, larghezza);
}

// The face is the palette's button face, so the text is its button text: black only where
// the face is light.
QColor CStatusBar32x::ColoreTesto() const
{
    return palette().color(QPalette::ButtonText);
}

QFont CStatusBar32x::CaratterePannello() const
{
    QFont carattere = font();
    carattere.setPixelSize(12);
    carattere.setWeight(QFont::Medium);
    return carattere;
}

void CStatusBar32x::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    const QPalette& colori = palette();
    pittore.fillRect(rect(), colori.color(QPalette::Button));
    if (!creata)
        return;

    for (int i = 0; i < static_cast<int>(pannelli.size()); ++i) {
        const QRect pannello = RettangoloPannello(i);
        if (pannello.width() <= 0)
            continue;
        // A sunken frame: shadow at the top and left, highlight at the bottom and right.
        pittore.fillRect(pannello.left(), pannello.top(), pannello.width(), 1,
                         colori.color(QPalette::Dark));
        pittore.fillRect(pannello.left(), pannello.top(), 1, pannello.height(),
                         colori.color(QPalette::Dark));
        pittore.fillRect(pannello.left(), pannello.bottom(), pannello.width(), 1,
                         colori.color(QPalette::Light));
        pittore.fillRect(pannello.right(), pannello.top(), 1, pannello.height(),
                         colori.color(QPalette::Light));

        const Pannello& contenuto = pannelli[i];
        const QRect areaTesto = pannello.adjusted(0, 0, -2, 0);
        if (!contenuto.disegnatoDalProgramma) {
            pittore.setPen(colori.color(QPalette::ButtonText));
            pittore.setFont(font());
            pittore.drawText(areaTesto.adjusted(Bordo, 0, 0, 0),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                             contenuto.testo);
            continue;
        }
        pittore.setPen(ColoreTesto());
        pittore.setFont(CaratterePannello());
        pittore.drawText(areaTesto, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         TestoVisibile(i, contenuto.testo));
        if (!icone[i].isNull())
            icone[i].paint(&pittore, QRect(pannello.left() + IconaX, IconaY, LatoIcona, LatoIcona));
    }
}

} // namespace orvanta::widgets
