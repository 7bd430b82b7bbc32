// The splash window shown for two seconds at a normal start.
#pragma once

#include <QLabel>
#include <QWidget>

#include <array>

namespace orvanta::core {
struct Impostazioni;
}

namespace orvanta::app {

class Splash : public QWidget {
    Q_OBJECT
public:
    explicit Splash(const core::Impostazioni& impostazioni, QWidget* genitore = nullptr);

signals:
    // Once, when the splash has been painted for the first time.
    void Dipinto();

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    // The controls, private: the tests find each control by its object name, which is its
    // member's name and, in a member array, its index ("Label10" to "Label12").
    std::array<QLabel*, 3> Label1{};
    QLabel* Label2_2 = nullptr;
    QLabel* Label4 = nullptr; // version
    QLabel* Label5 = nullptr; // credit line

    bool dipinto_ = false;
};

} // namespace orvanta::app
