// The main window's flat toolbar: a row of picture buttons cut from one image strip, with
// captions, separators, a gripper handle, hover and press frames and a delayed tooltip.
// Tab brings the keyboard into it: Left and Right (Home, End) move among the enabled
// buttons, Enter and Space press the one marked; screen readers see it through
// coolbar_accessibile.h.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

namespace orvanta::widgets {

class frmToolTip;

class clsCoolbar : public QWidget {
    Q_OBJECT
public:
    explicit clsCoolbar(QWidget* parent = nullptr);
    ~clsCoolbar() override;

    static QString Version();

    // Binds the image strip: one row of button pictures per state (normal, under the mouse,
    // disabled), button i's picture at x = (i - 1) x the picture width. Then redraws.
    // picMaster2x, when given, is the same strip drawn at twice the size: on a screen of
    // more than one device pixel to the pixel the pictures come from it.
    void Create(const QImage& picMaster, const QImage& picMaster2x = QImage());

    // Appends a button, numbered from 1 in the order of the calls, enabled; with captions
    // shown the big buttons grow to hold the caption in the bar's current font.
    void AddButton(const QString& sCaption, const QString& sToolTipText);
    // Puts a separator before that button.
    void AddBar(int iButtonToPrecede);
    void EnableButton(int iButtonNo, bool bEnabled);
    void SetBitmapSize(int iWidth, int iHeight);
    void SetBigButtonSize(int iWidth, int iHeight);
    void SetSmallButtonSize(int iWidth, int iHeight);
    // How far the picture and caption move when the mouse is over a button, and while it is
    // pressed.
    void RaisedOffset(int iXOffset, int iYOffset);
    void LoweredOffset(int iXOffset, int iYOffset);

    void UseSystemColours(bool bUseSystemColours);
    bool UseSystemColours() const;
    void ShowHandle(bool bShowHandle);
    bool ShowHandle() const;
    void ShowText(bool fShow);
    bool ShowText() const;
    // 0 flat, 1 etched top and bottom edges, 2 raised, 3 sunken; anything else means 1.
    void BarStyle(int iStyle);
    int BarStyle() const;
    // 0 separators as high as the buttons, 1 as high as the bar; anything else means 0.
    void SeparatorStyle(int iStyle);
    int SeparatorStyle() const;
    void ShowToolTips(bool fShowTips);
    bool ShowToolTips() const;

    int ButtonCount() const;
    QSize sizeHint() const override;
    // Where button i (1 to the count) lies in the bar, empty for any other number.
    QRect ButtonRect(int i) const;
    // Button i's caption, tooltip and state (1 to the count).
    QString ButtonCaption(int i) const;
    QString ButtonToolTip(int i) const;
    bool ButtonEnabled(int i) const;
    // Presses enabled button i as a click on it would; false for any other number.
    bool PressButton(int i);
    // The button the keyboard is on, 0 when there is none enabled.
    int FocusedButton() const;

    // The bar's reactions to its events. Button is the mouse-button mask (1 left, 2 right,
    // 4 middle), Shift the keys (1 shift, 2 control, 4 alt), X and Y are in the bar. The
    // bar forwards its own mouse, key, resize and timer events here; a host may call them
    // as well.
    int MouseMoveEvent(int Button, int Shift, float X, float Y);
    int MouseDownEvent(int Button, int Shift, float X, float Y);
    // The number of the enabled button under (X, Y), 0 when there is none.
    int MouseUpEvent(int Button, int Shift, float X, float Y);
    // The enabled button under the mouse pointer, drawn pressed; 0 when there is none.
    int ClickEvent();
    void KeyDownEvent();
    void KeyUpEvent();
    void ResizeEvent();
    void TimerEvent();
    void Refresh();

signals:
    // A mouse button was released over enabled button number (1 to the count).
    void ButtonClicked(int number);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Pulsante {
        QString caption;
        QString toolTipText;
        bool enabled = true;
        int x = 0;
    };
    struct Colori {
        QColor highlight, shadow, face, text;
        bool operator==(const Colori&) const = default;
    };

    void PositionButtons();
    int DrawButtons(int Button, float X, float Y);
    void ApplySystemColours();
    void ShowToolTip();
    void HideToolTip();
    void DimenticaPuntatore();
    Colori ColoriCorrenti() const;
    QSize DimensionePulsante() const;
    int AltezzaBarra() const;

    void DisegnaBarra(QPainter& pittore) const;
    void DisegnaPulsante(QPainter& pittore, int i) const;
    void DisegnaSeparatori(QPainter& pittore) const;
    void DisegnaCornice(QPainter& pittore, int i) const;
    // The dotted mark of the keyboard's button while the bar has the focus.
    void DisegnaFuoco(QPainter& pittore) const;
    // The first enabled button from `da` (excluded) going by `passo`, 0 when there is none.
    int Abilitato(int da, int passo) const;
    // Moves the keyboard to button i (ignoring 0) and tells screen readers.
    void SpostaFuoco(int i);

    std::vector<Pulsante> pulsanti;
    std::vector<int> separatori;

    QSize grande{60, 40};
    QSize piccolo{28, 28};
    QSize bitmap{20, 20};
    QPoint spostamentoSollevato{0, 0};
    QPoint spostamentoAbbassato{1, 1};
    bool mostraManiglia = true;
    bool mostraTesto = false;
    int stileBarra = 1;
    int stileSeparatori = 0;
    bool mostraSuggerimenti = true;
    bool coloriDiSistema = true;

    Colori colori;
    // The strips as given and as recoloured, at 1x and at 2x.
    QImage picMaster;
    QImage picBMP;
    QImage picMaster2x;
    QImage picBMP2x;
    QTimer tmr;
    std::unique_ptr<frmToolTip> suggerimento;

    bool creata = false;
    QString testoSuggerimento;
    bool suggerimentoVisibile = false;
    int ultimoColpito = 0;
    int ultimoTasto = 0;
    float ultimaX = 0;
    float ultimaY = 0;
    // What the last drawing showed: the enabled button under the mouse and the mouse
    // buttons held then.
    int disegnatoColpito = 0;
    int disegnatoTasto = 0;
    // The button the keyboard is on.
    int fuoco = 0;
};

} // namespace orvanta::widgets
