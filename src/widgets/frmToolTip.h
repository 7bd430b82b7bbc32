// The toolbar's tooltip popup: a pale yellow box that sizes itself to its text, stays on
// the screen and never takes the focus from the window underneath.
#pragma once

#include <QWidget>

class QLabel;

namespace orvanta::widgets {

class frmToolTip : public QWidget {
    Q_OBJECT
public:
    explicit frmToolTip(QWidget* parent = nullptr);

    // Where the popup should open (its top left corner, in screen coordinates); the next
    // caption decides whether and how big it shows.
    void Move(const QPoint& topLeft);

    // A caption that is blank hides the popup; any other shows it, sized to the text and
    // kept inside the screen.
    void SetCaption(const QString& caption);
    QString Caption() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void lblToolTip_Change();

    QLabel* lblToolTip;
};

} // namespace orvanta::widgets
