// The information view: what the program is, its version, the author's links, features.
#pragma once

#include <QLabel>
#include <QUrl>
#include <QWidget>

#include <array>
#include <functional>

namespace orvanta::core {
struct Impostazioni;
}

namespace orvanta::app {

class About : public QWidget {
    Q_OBJECT
public:
    explicit About(const core::Impostazioni& impostazioni, QWidget* genitore = nullptr);

    // Index 5 opens a new mail to the author, 6 the author's web page; the others nothing.
    void Label2_Click(int indice);

    // How links are opened: the desktop's handler unless a test puts its own.
    std::function<bool(const QUrl&)> apriUrl;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void MostraFunzionalita();

    // The controls, private: the tests find each control by its object name, which is its
    // member's name and, in a member array, its index ("Label20" to "Label27").
    std::array<QLabel*, 3> Label1{};
    std::array<QLabel*, 8> Label2{};
    QLabel* Label3 = nullptr;

    QString email_;
    QString sito_;
};

} // namespace orvanta::app
