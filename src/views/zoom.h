// The size of a view's reading text, which the reader changes with Ctrl++ (or Ctrl+=),
// Ctrl+-, Ctrl+0 and Ctrl+wheel, and which the view finds again at the next start.
#pragma once

#include <QObject>

#include <string>

class QWidget;

namespace orvanta::views {

class Zoom : public QObject {
public:
    static constexpr int Minimo = 8;
    static constexpr int Massimo = 48;

    // Gives `testo` the size kept under `chiave` (the view's own `predefinito` when none) and
    // listens for the keys on `ambito` (the widget or window that has the focus around it)
    // and for the wheel on `testo`. Owned by `testo`.
    Zoom(QWidget* testo, QWidget* ambito, std::string chiave, double predefinito);

    double Punti() const { return punti_; }
    // One point larger (positive) or smaller, within Minimo and Massimo.
    void Passo(int verso);
    // Back to the view's own size.
    void Ripristina();
    // Takes again the size kept under the key, which another view sharing it may have
    // changed.
    void Rileggi();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Applica(double punti, bool proprio);

    QWidget* testo_;
    std::string chiave_;
    double predefinito_;
    double punti_;
};

} // namespace orvanta::views
