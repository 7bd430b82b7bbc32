// The main window's status bar: two sunken panes, each painted with a small icon and a
// text that is shortened in its middle when it does not fit.
#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>

#include <array>

namespace orvanta::widgets {

class CStatusBar32x : public QWidget {
    Q_OBJECT
public:
    explicit CStatusBar32x(QWidget* parent = nullptr);

    // Splits the bar into its two panes (0 to 300 pixels, 300 to the end), both empty, and
    // shows it.
    void Create();

    // Gives pane Pane (0 to 2) icon IconNum of the program (0 the program's own icon, 1 the
    // status icon); any other pane or index leaves the pane as it was.
    void SetIcon(int Pane, int IconNum);

    // Repaints the pane.
    void UpdateStatBar(int Pane);

    // Paints pane Pane with its icon and strText and returns the text as it shows, with an
    // ellipsis in its middle when it is too long for the pane. The caller leaves room for
    // the icon with leading blanks. IconNum is not used: the icon is the pane's own.
    QString DrawTextPic(int Pane, const QString& strText, int IconNum = 0);

    // The whole text the pane was last given; empty for a pane that does not exist.
    QString PaneText(int Pane) const;

    // Makes the pane an ordinary text pane, without icon, showing StringToAdd.
    void SetStatBarText(int PaneNumber, const QString& StringToAdd);

    QSize sizeHint() const override;

    // The colour of the panes' texts: the palette's, as their face is.
    QColor ColoreTesto() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Pannello {
        QString testo;
        bool disegnatoDalProgramma = true;
    };

    QRect RettangoloPannello(int Pane) const;
    QString TestoVisibile(int Pane, const QString& testo) const;
    QFont CaratterePannello() const;

    bool creata = false;
    std::array<QIcon, 3> icone;
    std::array<Pannello, 2> pannelli;
};

} // namespace orvanta::widgets
