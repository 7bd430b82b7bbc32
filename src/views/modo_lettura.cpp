// The reading mode.
#include "views/modo_lettura.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "core/testo/cantiche.h"
#include "core/testo/numero_romano.h"
#include "core/testo/testo_poema.h"
#include "views/accessibilita.h"
#include "views/colonna_fronte.h"
#include "views/delegato_versi.h"
#include "views/fronte_viste.h"
#include "views/pagine_lettura.h"
#include "views/zoom.h"

#include <algorithm>
#include <utility>

namespace orvanta::views {

namespace {

// The column of the verses is as wide as this many capital Ms of the font, so that a line
// stays easy to follow on a wide screen; the screen's width when it is narrower.
constexpr int emColonna = 36;

// The heading's size from the verses'.
constexpr double scalaTitolo = 1.4;

} // namespace

// The reader's verse counts from 1 and Carica takes a row from 0, so verse 1 opens at row 0;
// Carica also clamps a verse past the canto's end to its last row.
ModoLettura::ModoLettura(Lettura lettura, QWidget* lettore)
    : QWidget(lettore, Qt::Window), percorso_(std::move(lettura.percorso)),
      fronte_(std::move(lettura.fronte))
{
    setObjectName(QStringLiteral("ModoLettura"));
    // Leaving with Esc or F11 calls close(), which then destroys the window; `lettore` stays its
    // owner until then.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Lettura"));
    setFocusPolicy(Qt::StrongFocus);
    // The whole screen around the narrow column is filled with the list's base colour, so the
    // margins do not show the window colour.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);

    auto* colonna = new QVBoxLayout(this);
    Titolo = new QLabel(this);
    Titolo->setObjectName(QStringLiteral("Titolo"));
    Titolo->setAlignment(Qt::AlignHCenter);
    colonna->addWidget(Titolo);
    if (fronte_) {
        const QString intestazione = QString::fromStdString(fronte_->Intestazione());
        IntestazioneFronte = new QLabel(intestazione, this);
        IntestazioneFronte->setObjectName(QStringLiteral("IntestazioneFronte"));
        IntestazioneFronte->setAccessibleName(intestazione);
        IntestazioneFronte->setAlignment(Qt::AlignHCenter);
        IntestazioneFronte->setWordWrap(true);
        colonna->addWidget(IntestazioneFronte);
    }
    Versi = new QListWidget(this);
    Versi->setObjectName(QStringLiteral("Versi"));
    Versi->setFont(lettura.font);
    Versi->setFrameShape(QFrame::NoFrame);
    // The list never takes focus, so every key reaches this window's keyPressEvent, which does the
    // paging.
    Versi->setFocusPolicy(Qt::NoFocus);
    // Pages are made by hiding rows, not by scrolling, so there is no selection and no scroll bar.
    Versi->setSelectionMode(QAbstractItemView::NoSelection);
    Versi->setResizeMode(QListView::Adjust);
    Versi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Versi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    delegato_ = new DelegatoVersi(Versi);
    delegato_->ImpostaNumeri(lettura.numeri);
    delegato_->ImpostaFronte(fronte_ != nullptr);
    Versi->setItemDelegate(delegato_);
    colonna->addWidget(Versi, 1);
    new Zoom(Versi, this, lettura.chiaveZoom, lettura.puntiPredefiniti);
    // After the zoom's: the wheel alone turns the page, with Ctrl it is the zoom's.
    Versi->viewport()->installEventFilter(this);
    // The list itself is also filtered, for its FontChange, so that a new size recomputes the
    // column and the page.
    Versi->installEventFilter(this);

    // The margins are set before the canto is loaded, because the page's rows depend on the
    // column's width and the viewport's height.
    Colonna();
    Carica(lettura.cantoGlobale, lettura.verso - 1);
    // The geometry is set before showFullScreen so that the window opens on the monitor where the
    // reader is.
    if (QScreen* schermo = lettore->window()->screen()) {
        setScreen(schermo);
        setGeometry(schermo->geometry());
    }
    showFullScreen();
    activateWindow();
    setFocus();
}

void ModoLettura::Carica(int g, std::optional<int> alto)
{
    cantoGlobale_ = g;
    const core::Riferimento riferimento = core::RiferimentoCanto(g);
    const std::string_view libro = core::Cantiche[static_cast<std::size_t>(riferimento.libro)].nome;
    Titolo->setText(QStringLiteral("%1 \u00B7 Canto %2")
                        .arg(QString::fromUtf8(libro.data(), static_cast<qsizetype>(libro.size())),
                             QString::fromStdString(core::NumeroRomano(riferimento.canto))));
    Versi->clear();
    // A canto that cannot be read loads as no rows: its page is then empty, and paging still moves
    // to the next or previous canto.
    const std::vector<std::string> versi =
        core::LeggiCanto(percorso_, g).value_or(std::vector<std::string>{});
    const std::vector<RigaFronte> fronte =
        fronte_ ? fronte_->Righe(g, versi) : std::vector<RigaFronte>{};
    for (std::size_t i = 0; i < versi.size(); ++i) {
        const QString testo = QString::fromStdString(versi[i]);
        auto* voce = new QListWidgetItem(testo);
        // Read aloud as the reader's list reads it: the verse's place, and its second text.
        const int riga = static_cast<int>(i);
        voce->setData(Qt::AccessibleTextRole,
                      VersoParlato(riferimento.libro, riferimento.canto, riga + 1, testo,
                                   DaLeggere(fronte, riga)));
        Versi->addItem(voce);
    }
    // The second text's column is set up only once every verse row exists.
    if (fronte_)
        MostraFronte(Versi, fronte);
    const int righe = Versi->count();
    // With a row, it is clamped: 50 in a canto of 40 rows gives 39. Without one, PaginaPrecedente
    // from the row after the last gives the last page's start; with no rows it gives none, hence
    // 0.
    alto_ = alto ? std::clamp(*alto, 0, std::max(0, righe - 1))
                 : PaginaPrecedente(Altezze(), righe, AltezzaPagina()).value_or(0);
    MostraPagina();
}

// The delegate's size hints depend on the current font and column width, so the heights are
// measured again on every call and never cached.
std::vector<int> ModoLettura::Altezze() const
{
    std::vector<int> altezze;
    altezze.reserve(static_cast<std::size_t>(Versi->count()));
    for (int i = 0; i < Versi->count(); ++i)
        altezze.push_back(Versi->sizeHintForRow(i));
    return altezze;
}

int ModoLettura::AltezzaPagina() const
{
    return Versi->viewport()->height();
}

// For example, an 'M' 12 px wide gives 432 px plus the delegate's margin, say 20, which is 452;
// doubled to 904 with the second text, it leaves side margins of (1920 − 904) / 2 = 508 on a 1920
// px screen.
void ModoLettura::Colonna()
{
    const QFont& font = Versi->font();
    QFont titolo = font;
    titolo.setPointSizeF(font.pointSizeF() * scalaTitolo);
    titolo.setBold(true);
    Titolo->setFont(titolo);
    if (IntestazioneFronte) {
        QFont corsivo = font;
        corsivo.setItalic(true);
        IntestazioneFronte->setFont(corsivo);
    }
    // With the second text, its column as wide again beside the verses'.
    const int colonne = fronte_ ? 2 : 1;
    const int larghezza = (QFontMetrics(font).horizontalAdvance(QLatin1Char('M')) * emColonna +
                           delegato_->Margine(font)) *
                          colonne;
    // On a screen narrower than the column, the margins are zero and the column takes the whole
    // width.
    const int margine = std::max(0, (width() - larghezza) / 2);
    layout()->setContentsMargins(margine, font.pointSize(), margine, 0);
}

void ModoLettura::MostraPagina()
{
    // When no next page exists, this page reaches the canto's last row, so it shows everything
    // down to the end.
    const int fine = PaginaSeguente(Altezze(), alto_, AltezzaPagina()).value_or(Versi->count());
    for (int i = 0; i < Versi->count(); ++i)
        Versi->setRowHidden(i, i < alto_ || i >= fine);
    // The rows above are hidden, so scrolling to the top puts the page's first row at the top of
    // the view.
    Versi->scrollToTop();
}

void ModoLettura::PaginaAvanti()
{
    if (const auto dopo = PaginaSeguente(Altezze(), alto_, AltezzaPagina())) {
        alto_ = *dopo;
        MostraPagina();
    } else if (cantoGlobale_ < core::NumeroCanti) {
        Carica(cantoGlobale_ + 1, 0);
    }
}

void ModoLettura::PaginaIndietro()
{
    if (const auto prima = PaginaPrecedente(Altezze(), alto_, AltezzaPagina())) {
        alto_ = *prima;
        MostraPagina();
    } else if (cantoGlobale_ > 1) {
        // No row is given, so the previous canto opens on its last page, right where the reader
        // left it.
        Carica(cantoGlobale_ - 1, std::nullopt);
    }
}

void ModoLettura::keyPressEvent(QKeyEvent* evento)
{
    const bool maiuscolo = evento->modifiers() & Qt::ShiftModifier;
    switch (evento->key()) {
    case Qt::Key_Space:
        if (maiuscolo)
            PaginaIndietro();
        else
            PaginaAvanti();
        return;
    case Qt::Key_PageDown:
        PaginaAvanti();
        return;
    case Qt::Key_PageUp:
        PaginaIndietro();
        return;
    case Qt::Key_Escape:
    case Qt::Key_F11: {
        const core::Riferimento riferimento = core::RiferimentoCanto(cantoGlobale_);
        // The signal carries the page's first verse, counted from 1. It is sent before close(),
        // while the window still exists.
        emit Lasciato(riferimento.libro, riferimento.canto, alto_ + 1);
        close();
        return;
    }
    default:
        QWidget::keyPressEvent(evento);
    }
}

// A new width moves the margins; the viewport's own Resize, caught in eventFilter, then repages.
void ModoLettura::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    Colonna();
}

bool ModoLettura::eventFilter(QObject* oggetto, QEvent* evento)
{
    // The column's width is measured in the font's 'M's, and the rows' heights depend on the font,
    // so both are redone.
    if (oggetto == Versi && evento->type() == QEvent::FontChange) {
        Colonna();
        MostraPagina();
    } else if (oggetto == Versi->viewport() && evento->type() == QEvent::Resize) {
        // The rows' heights and the page's are those of the list as it is now laid out.
        MostraPagina();
    } else if (oggetto == Versi->viewport() && evento->type() == QEvent::Wheel) {
        const auto* rotella = static_cast<QWheelEvent*>(evento);
        // A negative vertical delta, a turn of the wheel towards the user, moves forward. A Ctrl
        // wheel or a purely horizontal one falls through to the zoom.
        if (!(rotella->modifiers() & Qt::ControlModifier) && rotella->angleDelta().y() != 0) {
            if (rotella->angleDelta().y() < 0)
                PaginaAvanti();
            else
                PaginaIndietro();
            // Consuming the event keeps the list from scrolling and keeps the filters installed
            // earlier, the zoom's, from seeing it.
            return true;
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

} // namespace orvanta::views
