// The main window's flat toolbar.
#include "widgets/clsCoolbar.h"

#include <QAccessible>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/contrasto.h"
#include "widgets/coolbar_accessibile.h"
#include "widgets/frmToolTip.h"

#include <algorithm>
#include <cmath>

namespace orvanta::widgets {

namespace {

constexpr int MargineSinistro = 6;
constexpr int LarghezzaManiglia = 6;
constexpr int CimaPulsanti = 4;
constexpr int LarghezzaSeparatore = 6;
constexpr int CimaBitmap = 4;
constexpr int SpazioDidascalia = 2;
constexpr int RitardoSuggerimentoMs = 500;
const QPoint SpostamentoSuggerimento(0, 20);

// The etched, raised and sunken edges of the bar styles 1 to 3: a line of the shadow or
// highlight colour at y counted from the top, or from the bar's height H when fromBottom.
struct LineaBordo {
    int style;
    int y;
    bool fromBottom;
    bool shadow;
};
constexpr LineaBordo BordiBarra[] = {
    {1, 0, false, true},  {1, 1, false, false}, {1, 2, true, true},  {1, 1, true, false},
    {2, 0, false, false}, {2, 1, true, true},   {3, 0, false, true}, {3, 1, true, false},
};

// The mouse-button and key masks the bar's event methods take.
struct TastoModificatore {
    Qt::KeyboardModifier qt;
    int mask;
};
constexpr TastoModificatore Modificatori[] = {
    {Qt::ShiftModifier, 1}, {Qt::ControlModifier, 2}, {Qt::AltModifier, 4}};

int MascheraModificatori(Qt::KeyboardModifiers modificatori)
{
    int mask = 0;
    for (const auto& m : Modificatori)
        if (modificatori.testFlag(m.qt))
            mask |= m.mask;
    return mask;
}

// Qt numbers the left, right and middle buttons 1, 2 and 4 as well.
int MascheraTasti(Qt::MouseButtons tasti)
{
    return static_cast<int>(tasti.toInt() & 7);
}

// Half a pixel goes to the even side, so that a picture 35 pixels narrower than its button
// sits where it always has.
int Centra(double spazio)
{
    return static_cast<int>(std::nearbyint(spazio / 2.0));
}

// Draws src onto dest at its origin, except where src has the transparent colour.
void TransparentBlit(QImage& dest, const QImage& src, QRgb trasparente)
{
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* sorgente = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        QRgb* destinazione = reinterpret_cast<QRgb*>(dest.scanLine(y));
        for (int x = 0; x < src.width(); ++x)
            if ((sorgente[x] & RGB_MASK) != (trasparente & RGB_MASK))
                destinazione[x] = sorgente[x];
    }
}

// A horizontal or vertical line, both ends included; filled rather than stroked, so that
// it covers exactly its pixels.
void Linea(QPainter& pittore, int x1, int y1, int x2, int y2, const QColor& colore)
{
    pittore.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                           QPoint(std::max(x1, x2), std::max(y1, y2))),
                     colore);
}

} // namespace

clsCoolbar::clsCoolbar(QWidget* parent) : QWidget(parent)
{
    InstallaAccessibilitaBarra();
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tab comes in; a click leaves the focus where it was, on the view being read.
    setFocusPolicy(Qt::TabFocus);
    colori = ColoriCorrenti();
    connect(&tmr, &QTimer::timeout, this, &clsCoolbar::TimerEvent);
}

clsCoolbar::~clsCoolbar() = default;

QString clsCoolbar::Version()
{
    return QStringLiteral("1.0");
}

void clsCoolbar::Create(const QImage& master, const QImage& master2x)
{
    picMaster = master.convertToFormat(QImage::Format_RGB32);
    picMaster2x = master2x.isNull() ? QImage() : master2x.convertToFormat(QImage::Format_RGB32);
    QFont carattere = font();
    carattere.setBold(false);
    setFont(carattere);
    ApplySystemColours();
    tmr.stop();
    creata = true;
    Refresh();
}

void clsCoolbar::AddButton(const QString& sCaption, const QString& sToolTipText)
{
    pulsanti.push_back({sCaption, sToolTipText, true, 0});
    const QFontMetrics metriche(font());
    grande.setWidth(std::max(grande.width(), metriche.horizontalAdvance(sCaption) + 4));
    grande.setHeight(std::max(grande.height(), bitmap.height() + CimaBitmap + SpazioDidascalia +
                                                   metriche.height() + 2));
    PositionButtons();
}

void clsCoolbar::AddBar(int iButtonToPrecede)
{
    separatori.push_back(iButtonToPrecede);
    PositionButtons();
}

void clsCoolbar::EnableButton(int iButtonNo, bool bEnabled)
{
    if (iButtonNo >= 1 && iButtonNo <= ButtonCount() &&
        pulsanti[iButtonNo - 1].enabled != bEnabled) {
        pulsanti[iButtonNo - 1].enabled = bEnabled;
        QAccessible::State cambiato;
        cambiato.disabled = true;
        QAccessibleStateChangeEvent evento(this, cambiato);
        evento.setChild(iButtonNo - 1);
        QAccessible::updateAccessibility(&evento);
    }
    Refresh();
}

// The picture size leaves the big buttons' width alone (the captions decide it) and moves
// their height, and the small buttons' size, by as much as the picture grows. A big width
// narrower than the small buttons is widened to them. Positions are not recomputed.
void clsCoolbar::SetBitmapSize(int iWidth, int iHeight)
{
    const QSize crescita(iWidth - bitmap.width(), iHeight - bitmap.height());
    grande.setHeight(grande.height() + crescita.height());
    piccolo += crescita;
    grande.setWidth(std::max(grande.width(), piccolo.width()));
    bitmap = QSize(iWidth, iHeight);
}

void clsCoolbar::SetBigButtonSize(int iWidth, int iHeight)
{
    grande = QSize(iWidth, iHeight);
}

void clsCoolbar::SetSmallButtonSize(int iWidth, int iHeight)
{
    piccolo = QSize(iWidth, iHeight);
}

void clsCoolbar::RaisedOffset(int iXOffset, int iYOffset)
{
    spostamentoSollevato = QPoint(iXOffset, iYOffset);
}

void clsCoolbar::LoweredOffset(int iXOffset, int iYOffset)
{
    spostamentoAbbassato = QPoint(iXOffset, iYOffset);
}

void clsCoolbar::UseSystemColours(bool bUseSystemColours)
{
    coloriDiSistema = bUseSystemColours;
    ApplySystemColours();
    Refresh();
}

bool clsCoolbar::UseSystemColours() const
{
    return coloriDiSistema;
}

void clsCoolbar::ShowHandle(bool bShowHandle)
{
    mostraManiglia = bShowHandle;
    PositionButtons();
    Refresh();
}

bool clsCoolbar::ShowHandle() const
{
    return mostraManiglia;
}

void clsCoolbar::ShowText(bool fShow)
{
    mostraTesto = fShow;
    PositionButtons();
    Refresh();
}

bool clsCoolbar::ShowText() const
{
    return mostraTesto;
}

void clsCoolbar::BarStyle(int iStyle)
{
    stileBarra = iStyle < 0 || iStyle > 3 ? 1 : iStyle;
    Refresh();
}

int clsCoolbar::BarStyle() const
{
    return stileBarra;
}

void clsCoolbar::SeparatorStyle(int iStyle)
{
    stileSeparatori = iStyle < 0 || iStyle > 1 ? 0 : iStyle;
    Refresh();
}

int clsCoolbar::SeparatorStyle() const
{
    return stileSeparatori;
}

void clsCoolbar::ShowToolTips(bool fShowTips)
{
    mostraSuggerimenti = fShowTips;
    if (!fShowTips)
        HideToolTip();
}

bool clsCoolbar::ShowToolTips() const
{
    return mostraSuggerimenti;
}

int clsCoolbar::ButtonCount() const
{
    return static_cast<int>(pulsanti.size());
}

// The hit test takes in the far edges too, so a point at x + width lies on the button.
QRect clsCoolbar::ButtonRect(int i) const
{
    if (i < 1 || i > ButtonCount())
        return {};
    return QRect(QPoint(pulsanti[i - 1].x, CimaPulsanti), DimensionePulsante());
}

QString clsCoolbar::ButtonCaption(int i) const
{
    return i >= 1 && i <= ButtonCount() ? pulsanti[i - 1].caption : QString();
}

QString clsCoolbar::ButtonToolTip(int i) const
{
    return i >= 1 && i <= ButtonCount() ? pulsanti[i - 1].toolTipText : QString();
}

bool clsCoolbar::ButtonEnabled(int i) const
{
    return i >= 1 && i <= ButtonCount() && pulsanti[i - 1].enabled;
}

bool clsCoolbar::PressButton(int i)
{
    if (!ButtonEnabled(i))
        return false;
    emit ButtonClicked(i);
    return true;
}

int clsCoolbar::FocusedButton() const
{
    return ButtonEnabled(fuoco) ? fuoco : Abilitato(0, 1);
}

int clsCoolbar::Abilitato(int da, int passo) const
{
    for (int i = da + passo; i >= 1 && i <= ButtonCount(); i += passo)
        if (pulsanti[i - 1].enabled)
            return i;
    return 0;
}

void clsCoolbar::SpostaFuoco(int i)
{
    if (i == 0)
        return;
    fuoco = i;
    update();
    if (!hasFocus())
        return;
    QAccessibleEvent evento(this, QAccessible::Focus);
    evento.setChild(i - 1);
    QAccessible::updateAccessibility(&evento);
}

QSize clsCoolbar::sizeHint() const
{
    const int destra = pulsanti.empty() ? 0 : pulsanti.back().x + DimensionePulsante().width();
    return {destra + MargineSinistro, AltezzaBarra() + 1};
}

// Hover tracking: the tooltip timer restarts on every move inside the bar, and any move
// hides a tooltip that is showing.
int clsCoolbar::MouseMoveEvent(int Button, int, float X, float Y)
{
    if (X == ultimaX && Y == ultimaY)
        return 0;
    ultimaX = X;
    ultimaY = Y;

    tmr.stop();
    const bool dentro = X >= 0 && X <= width() && Y >= 0 && Y <= height();
    if (dentro && mostraSuggerimenti)
        tmr.start(RitardoSuggerimentoMs);

    const int risultato = DrawButtons(Button, X, Y);
    if (suggerimentoVisibile)
        HideToolTip();
    return risultato;
}

int clsCoolbar::MouseDownEvent(int Button, int, float X, float Y)
{
    MouseMoveEvent(0, 0, -1, -1);
    return DrawButtons(Button, X, Y);
}

// Forgets the hover state first, so the button under the point is drawn raised again and
// reported even when it is the one that was pressed.
int clsCoolbar::MouseUpEvent(int, int, float X, float Y)
{
    MouseMoveEvent(0, 0, -1, -1);
    return DrawButtons(0, X, Y);
}

int clsCoolbar::ClickEvent()
{
    const QPointF punto = mapFromGlobal(QCursor::pos().toPointF());
    return DrawButtons(1, static_cast<float>(punto.x()), static_cast<float>(punto.y()));
}

void clsCoolbar::KeyDownEvent()
{
    MouseMoveEvent(0, 0, -1, -1);
}

void clsCoolbar::KeyUpEvent()
{
    MouseMoveEvent(0, 0, -1, -1);
}

void clsCoolbar::ResizeEvent()
{
    Refresh();
}

// The mouse has rested over the bar for the delay: show the tooltip once.
void clsCoolbar::TimerEvent()
{
    if (suggerimentoVisibile)
        return;
    ShowToolTip();
    tmr.stop();
}

void clsCoolbar::Refresh()
{
    DrawButtons(0, 0, 0);
}

void clsCoolbar::PositionButtons()
{
    const int larghezza = mostraTesto ? grande.width() : piccolo.width();
    const int inizio = MargineSinistro + (mostraManiglia ? LarghezzaManiglia : 0);
    for (int i = 0; i < ButtonCount(); ++i)
        pulsanti[i].x = inizio + i * larghezza;
    for (int prima : separatori)
        for (int i = std::max(prima, 1) - 1; i < ButtonCount(); ++i)
            pulsanti[i].x += LarghezzaSeparatore;
}

// Hit-tests the point and has the bar drawn for it: the enabled button under it raised, or
// sunken while the left button alone is held. A point that changes neither the button
// under the mouse nor the buttons held draws nothing. (0, 0, 0) redraws everything.
// Returns the enabled button under the point, else 0.
int clsCoolbar::DrawButtons(int Button, float X, float Y)
{
    if (coloriDiSistema && ColoriCorrenti() != colori) {
        ApplySystemColours();
        Refresh();
    }
    if (pulsanti.empty())
        return 0;

    const int altezza = AltezzaBarra() + 1;
    if (minimumHeight() != altezza || maximumHeight() != altezza)
        setFixedHeight(altezza);

    int colpito = 0;
    if (X <= width()) {
        for (int i = 1; i <= ButtonCount(); ++i) {
            const QRect r = ButtonRect(i);
            if (X >= r.left() && X <= r.left() + r.width() && Y >= r.top() &&
                Y <= r.top() + r.height())
                colpito = i;
        }
    }
    testoSuggerimento = colpito != 0 ? pulsanti[colpito - 1].toolTipText : QString();

    const bool ridisegnoCompleto = Button == 0 && X == 0 && Y == 0;
    if (!ridisegnoCompleto) {
        if (colpito == ultimoColpito && Button == ultimoTasto)
            return 0;
        ultimoColpito = colpito;
        ultimoTasto = Button;
    }
    disegnatoColpito = colpito != 0 && pulsanti[colpito - 1].enabled ? colpito : 0;
    disegnatoTasto = Button;
    update();
    return disegnatoColpito;
}

// Loads the colours in use and rebuilds the working strip from the master: with the
// system's colours its three standard greys take the palette's face, shadow and
// highlight, so the pictures blend with the bar.
void clsCoolbar::ApplySystemColours()
{
    colori = ColoriCorrenti();
    picBMP = picMaster;
    picBMP2x = picMaster2x;
    if (!coloriDiSistema)
        return;
    const std::pair<QRgb, QColor> sostituzioni[] = {
        {qRgb(192, 192, 192), colori.face},
        {qRgb(128, 128, 128), colori.shadow},
        {qRgb(255, 255, 255), colori.highlight},
    };
    for (QImage* striscia : {&picBMP, &picBMP2x}) {
        if (striscia->isNull())
            continue;
        // The pictures are drawn on the light grey face: on a dark one their lines would
        // fade into it. The three greys stay as they are, to be replaced below.
        *striscia = RicoloraPerFaccia(
            *striscia, QColor(192, 192, 192), colori.face,
            {sostituzioni[0].first, sostituzioni[1].first, sostituzioni[2].first});
        for (const auto& [vecchio, nuovo] : sostituzioni) {
            QImage scratch(striscia->size(), QImage::Format_RGB32);
            scratch.fill(nuovo);
            TransparentBlit(scratch, *striscia, vecchio);
            *striscia = scratch;
        }
    }
}

void clsCoolbar::ShowToolTip()
{
    const QString testo = testoSuggerimento.trimmed();
    if (testo.isEmpty())
        return;
    if (!suggerimento)
        suggerimento = std::make_unique<frmToolTip>(this);
    suggerimento->Move(QCursor::pos() + SpostamentoSuggerimento);
    suggerimento->SetCaption(QLatin1Char(' ') + testo + QLatin1Char(' '));
    suggerimentoVisibile = true;
}

void clsCoolbar::HideToolTip()
{
    if (!suggerimentoVisibile)
        return;
    suggerimento->SetCaption(QString());
    suggerimentoVisibile = false;
}

clsCoolbar::Colori clsCoolbar::ColoriCorrenti() const
{
    if (!coloriDiSistema)
        return {Qt::white, QColor(128, 128, 128), QColor(192, 192, 192), Qt::black};
    const QPalette& p = palette();
    return {p.color(QPalette::Light), p.color(QPalette::Dark), p.color(QPalette::Button),
            p.color(QPalette::ButtonText)};
}

QSize clsCoolbar::DimensionePulsante() const
{
    return mostraTesto ? grande : piccolo;
}

int clsCoolbar::AltezzaBarra() const
{
    return 2 * CimaPulsanti + DimensionePulsante().height();
}

void clsCoolbar::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    DisegnaBarra(pittore);
    if (pulsanti.empty())
        return;
    for (int i = 1; i <= ButtonCount(); ++i)
        DisegnaPulsante(pittore, i);
    DisegnaSeparatori(pittore);
    if (disegnatoColpito != 0)
        DisegnaCornice(pittore, disegnatoColpito);
    DisegnaFuoco(pittore);
}

// The face, the edges of the bar style and the gripper handle.
void clsCoolbar::DisegnaBarra(QPainter& pittore) const
{
    pittore.fillRect(rect(), colori.face);
    const int h = AltezzaBarra();
    for (const LineaBordo& linea : BordiBarra) {
        if (linea.style != stileBarra)
            continue;
        const int y = linea.fromBottom ? h - linea.y : linea.y;
        Linea(pittore, 0, y, width() - 1, y, linea.shadow ? colori.shadow : colori.highlight);
    }
    if (!mostraManiglia)
        return;
    const int cima = CimaPulsanti;
    const int fondo = CimaPulsanti + DimensionePulsante().height();
    for (int x : {3, 6})
        Linea(pittore, x, cima, x, fondo, colori.highlight);
    for (int x : {5, 8})
        Linea(pittore, x, cima, x, fondo, colori.shadow);
    Linea(pittore, 3, cima, 8, cima, colori.highlight);
    Linea(pittore, 3, fondo, 8, fondo, colori.shadow);
}

// Button i: its picture from the strip row for its state, and its caption, both shifted
// while the mouse is over it.
void clsCoolbar::DisegnaPulsante(QPainter& pittore, int i) const
{
    const Pulsante& pulsante = pulsanti[i - 1];
    const QRect r = ButtonRect(i);
    pittore.fillRect(r.adjusted(0, 0, 1, 1), colori.face);

    const bool sotto = i == disegnatoColpito;
    const QPoint spostamento = !sotto                ? QPoint()
                               : disegnatoTasto == 1 ? spostamentoAbbassato
                                                     : spostamentoSollevato;
    const QPoint posto(r.left() + Centra(r.width() - bitmap.width()) + spostamento.x(),
                       r.top() + CimaBitmap + spostamento.y());
    const int riga = !pulsante.enabled ? 2 : sotto ? 1 : 0;
    // A dense screen takes the pictures from the strip drawn at twice the size, pixel for
    // pixel at a ratio of 2; at any ratio the strip does not match exactly they are scaled
    // smoothly rather than pixel-doubled.
    const qreal rapporto = devicePixelRatioF();
    const int scala = rapporto > 1 && !picBMP2x.isNull() ? 2 : 1;
    const QImage& striscia = scala == 2 ? picBMP2x : picBMP;
    const QRect sorgente(QPoint((i - 1) * bitmap.width(), riga * bitmap.height()) * scala,
                         bitmap * scala);
    // The last picture of a strip may be cut narrower than the others.
    const QRect copiabile = sorgente & striscia.rect();
    if (!copiabile.isEmpty()) {
        pittore.setRenderHint(QPainter::SmoothPixmapTransform, rapporto != scala);
        const QRectF destinazione(posto + QPointF(copiabile.topLeft() - sorgente.topLeft()) / scala,
                                  QSizeF(copiabile.size()) / scala);
        pittore.drawImage(destinazione, striscia, copiabile);
    }

    if (!mostraTesto)
        return;
    const QFontMetrics metriche(font());
    const QPoint didascalia(r.left() +
                                Centra(r.width() - metriche.horizontalAdvance(pulsante.caption)) +
                                spostamento.x(),
                            posto.y() + bitmap.height() + SpazioDidascalia + metriche.ascent());
    pittore.setFont(font());
    if (pulsante.enabled) {
        pittore.setPen(colori.text);
        pittore.drawText(didascalia, pulsante.caption);
        return;
    }
    // Engraved: a highlight copy under a shadow copy one pixel up and to the left.
    pittore.setPen(colori.highlight);
    pittore.drawText(didascalia, pulsante.caption);
    pittore.setPen(colori.shadow);
    pittore.drawText(didascalia - QPoint(1, 1), pulsante.caption);
}

// An etched line in the gap before each button that has a separator.
void clsCoolbar::DisegnaSeparatori(QPainter& pittore) const
{
    const int hBarra = AltezzaBarra() + 1;
    for (int prima : separatori) {
        if (prima < 1 || prima > ButtonCount())
            continue;
        const QRect r = ButtonRect(prima);
        const int x = r.left() - LarghezzaSeparatore / 2 - 1;
        int cima = r.top();
        int fondo = r.top() + r.height();
        if (stileSeparatori == 1) {
            cima = stileBarra == 0 ? 0 : 1;
            fondo = stileBarra == 0 ? hBarra - 1 : hBarra - 2;
        }
        Linea(pittore, x, cima, x, fondo, colori.shadow);
        Linea(pittore, x + 1, cima, x + 1, fondo, colori.highlight);
    }
}

// The frame of the button under the mouse: sunken while the left button alone is held,
// raised otherwise.
void clsCoolbar::DisegnaCornice(QPainter& pittore, int i) const
{
    const QRect r = ButtonRect(i);
    const int sinistra = r.left();
    const int cima = r.top();
    const int destra = r.left() + r.width();
    const int fondo = r.top() + r.height();
    const bool premuto = disegnatoTasto == 1;
    const QColor& contorno = premuto ? colori.shadow : colori.highlight;
    const QColor& basso = premuto ? colori.highlight : colori.shadow;
    Linea(pittore, sinistra, cima, destra, cima, contorno);
    Linea(pittore, sinistra, cima, sinistra, fondo, contorno);
    Linea(pittore, sinistra, fondo, destra, fondo, basso);
    Linea(pittore, destra, cima, destra, fondo, basso);
}

void clsCoolbar::DisegnaFuoco(QPainter& pittore) const
{
    const int i = FocusedButton();
    if (!hasFocus() || i == 0)
        return;
    pittore.setPen(QPen(colori.text, 1, Qt::DotLine));
    pittore.setBrush(Qt::NoBrush);
    pittore.drawRect(ButtonRect(i).adjusted(2, 2, -2, -2));
}

void clsCoolbar::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    MouseMoveEvent(MascheraTasti(event->buttons()), MascheraModificatori(event->modifiers()),
                   static_cast<float>(p.x()), static_cast<float>(p.y()));
}

void clsCoolbar::mousePressEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    MouseDownEvent(MascheraTasti(event->button()), MascheraModificatori(event->modifiers()),
                   static_cast<float>(p.x()), static_cast<float>(p.y()));
}

void clsCoolbar::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    const int numero =
        MouseUpEvent(MascheraTasti(event->button()), MascheraModificatori(event->modifiers()),
                     static_cast<float>(p.x()), static_cast<float>(p.y()));
    if (numero != 0)
        emit ButtonClicked(numero);
}

// Leaving the bar by any route ends the hover: a move off it, but also a leave that no
// move announced (a fast flick after a click, a window or popup coming up under the
// pointer).
void clsCoolbar::leaveEvent(QEvent*)
{
    DimenticaPuntatore();
}

void clsCoolbar::hideEvent(QHideEvent*)
{
    DimenticaPuntatore();
}

// Forgets where the pointer was: no button is drawn under it, no tooltip waits or shows,
// and the next move over a button draws it whatever the last one was.
void clsCoolbar::DimenticaPuntatore()
{
    tmr.stop();
    HideToolTip();
    ultimaX = -1;
    ultimaY = -1;
    ultimoColpito = 0;
    ultimoTasto = 0;
    if (disegnatoColpito != 0) {
        disegnatoColpito = 0;
        disegnatoTasto = 0;
        update();
    }
}

// Any other key (Tab above all) goes on to the window.
void clsCoolbar::keyPressEvent(QKeyEvent* event)
{
    const int attuale = FocusedButton();
    switch (event->key()) {
    case Qt::Key_Left:
        SpostaFuoco(Abilitato(attuale, -1));
        break;
    case Qt::Key_Right:
        SpostaFuoco(Abilitato(attuale, 1));
        break;
    case Qt::Key_Home:
        SpostaFuoco(Abilitato(0, 1));
        break;
    case Qt::Key_End:
        SpostaFuoco(Abilitato(ButtonCount() + 1, -1));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        PressButton(attuale);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void clsCoolbar::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    SpostaFuoco(FocusedButton());
}

void clsCoolbar::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void clsCoolbar::resizeEvent(QResizeEvent*)
{
    ResizeEvent();
}

// A new desktop palette recolours the pictures at the redraw. A window that loses the
// focus (to a dialog, another program) no longer has the pointer's hover.
void clsCoolbar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        Refresh();
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        DimenticaPuntatore();
    QWidget::changeEvent(event);
}

} // namespace orvanta::widgets
