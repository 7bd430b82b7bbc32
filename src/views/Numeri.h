// The numbers view: figures about the poem and dates of its history, fixed texts.
#pragma once

#include <QWidget>

#include <array>

class QFrame;
class QLabel;

namespace orvanta::views {

class Numeri : public QWidget {
    Q_OBJECT
public:
    explicit Numeri(QWidget* genitore = nullptr);
    QSize sizeHint() const override;

private:
    // The controls, private: the tests find each control by its object name, which is its
    // member's name and, in a member array, its index ("Cifre0" to "Cifre4").
    std::array<QFrame*, 2> Frame1{};
    QLabel* Image1 = nullptr;
    // Each row of the frames: caption, figure and (first frame only) note.
    std::array<QLabel*, 5> Cifre{};
    std::array<QLabel*, 5> Date{};
};

} // namespace orvanta::views
