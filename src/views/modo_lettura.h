// The reading mode (F11 in the reader): the canto alone on the whole screen, its heading
// and its verses in the reader's font, size and verse numbers, read a page at a time, one
// canto after another.
#pragma once

#include <QFont>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;

namespace orvanta::views {

class DelegatoVersi;
class TestoFronteViste;
enum class NumeriVersi;

class ModoLettura : public QWidget {
    Q_OBJECT
public:
    // What the reader hands over: the text's file, where to start (the canto's global index
    // and a verse from 1), its font and verse numbers, and the key and own size of its zoom,
    // which the mode shares; and the second text in its column beside the verses, if any.
    struct Lettura {
        std::string percorso;
        int cantoGlobale = 1;
        int verso = 1;
        QFont font;
        NumeriVersi numeri;
        std::string chiaveZoom;
        double puntiPredefiniti = 0;
        std::shared_ptr<const TestoFronteViste> fronte;
    };

    // Opens full screen on the screen of `lettore`'s window, which owns it; it closes itself
    // when left.
    ModoLettura(Lettura lettura, QWidget* lettore);

    // Space and PgDn: the next page, or the next canto's first at the end of one.
    void PaginaAvanti();
    // PgUp and Shift+Space: the page before, or the previous canto's last at the top of one.
    void PaginaIndietro();

signals:
    // Left with Esc or F11, on the page that starts at verse `verso` of canto `canto` of
    // book `libro`.
    void Lasciato(int libro, int canto, int verso);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // Loads canto `g`, its page starting at row `alto`, or its last page when none.
    void Carica(int g, std::optional<int> alto);
    // The heading's font and the verses' column, as wide as suits the font, centred.
    void Colonna();
    // Shows the rows of the page from `alto_` that fit, and only them.
    void MostraPagina();
    std::vector<int> Altezze() const;
    int AltezzaPagina() const;

    // The controls, named as their members.
    QLabel* Titolo = nullptr;
    // Under it, with the second text's column, the text's name; none without it.
    QLabel* IntestazioneFronte = nullptr;
    QListWidget* Versi = nullptr;

    DelegatoVersi* delegato_ = nullptr;
    std::string percorso_;
    std::shared_ptr<const TestoFronteViste> fronte_;
    int cantoGlobale_ = 1;
    int alto_ = 0;
};

} // namespace orvanta::views
