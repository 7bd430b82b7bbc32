// The splash window shown for two seconds at a normal start.
#pragma once

#include <QLabel>
#include <QWidget>

namespace orvanta::core {
struct Impostazioni;
}

namespace orvanta::app {

class Splash : public QWidget {
    Q_OBJECT
public:
    explicit Splash(const core::Impostazioni& impostazioni, QWidget* genitore = nullptr);

    QLabel* Label1[3];
    QLabel* Label2_2;
    QLabel* Label4; // version
    QLabel* Label5; // credit line

signals:
    // Once, when the splash has been painted for the first time.
    void Dipinto();

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    bool dipinto_ = false;
};

} // namespace orvanta::app
