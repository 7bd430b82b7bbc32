// The canto, or a selection of its verses, with a second text beside it in two columns.
#include "core/fronte/allineamento.h"
#include "core/testo/cantiche.h"
#include "print/cornice.h"

#include <algorithm>
#include <stdexcept>

namespace orvanta::print::Stampe {

namespace {

constexpr float Corpo = 9;
constexpr float AltezzaRiga = 0.38f;
constexpr float UltimaRiga = 27.2f;
// The poem's column: the tercet numbers end at XNumero, the verses run from XVerso; the
// second text's column from XFronte, a rule before it at XRegola.
constexpr float XNumero = 2.6f;
constexpr float XVerso = 2.8f;
constexpr float SpazioVerso = 7.4f;
constexpr float XRegola = 10.7f;
constexpr float XFronte = 11;
constexpr float SpazioFronte = 8.2f;
// A line of the second text too long for its column goes on below, set in by this much.
constexpr float Rientro = 0.3f;

// Verses beside lines of the second text, drawn from one height: a verse and its line, or a
// block of verses and its lines.
struct Coppia {
    std::vector<int> versi;         // from 0
    std::vector<std::string> righe; // already cut to the column's width
    std::vector<bool> seguito;      // the line goes on from the one above
};

// What is kept on one page when a page holds it: a tercet line beside line, else a block.
struct Gruppo {
    std::vector<Coppia> coppie;
    bool blocco = false;
};

class Impaginatore {
public:
    Impaginatore(clsPDFCreator& pdf, std::string_view libro, int canto, std::string titoloFronte,
                 std::string sottotitolo)
        : pdf_(pdf), libro_(libro), canto_(canto), titoloFronte_(std::move(titoloFronte)),
          sottotitolo_(std::move(sottotitolo))
    {
        Intestazione();
    }

    // The lines of `testo` in the second text's column, the first against the margin.
    void Dividi(Coppia& coppia, std::string_view testo)
    {
        pdf_.SetFont("Times New Roman", Corpo, FontStyle::Regular);
        const auto righe = RigheInLarghezza(pdf_, testo, SpazioFronte - Rientro);
        for (std::size_t i = 0; i < righe.size(); ++i) {
            coppia.righe.push_back(righe[i]);
            coppia.seguito.push_back(i > 0);
        }
    }

    void Disegna(const Gruppo& gruppo, const std::vector<std::string>& versi)
    {
        int alto = 0;
        for (const Coppia& c : gruppo.coppie)
            alto += static_cast<int>(std::max(c.versi.size(), c.righe.size()));
        if (y_ > primaRiga_ && !Entra(alto))
            Pagina();
        for (const Coppia& c : gruppo.coppie) {
            const std::size_t righe = std::max(c.versi.size(), c.righe.size());
            for (std::size_t k = 0; k < righe; ++k) {
                // Only a group taller than a page is cut.
                if (!Entra(1))
                    Pagina();
                if (k < c.versi.size())
                    Verso(c.versi[k], versi);
                if (k < c.righe.size()) {
                    pdf_.SetFont("Times New Roman", Corpo, FontStyle::Regular);
                    pdf_.DrawText(XFronte + (c.seguito[k] ? Rientro : 0), y_, c.righe[k],
                                  Alignment::Left);
                }
                Regola(gruppo.blocco, k == 0, k + 1 == righe);
                y_ += AltezzaRiga;
            }
        }
        y_ += AltezzaRiga;
    }

private:
    void Intestazione()
    {
        IntestazioneCanto(pdf_, libro_, canto_);
        float y = 3.3f;
        if (!sottotitolo_.empty()) {
            pdf_.SetFontSize(10);
            pdf_.DrawText(MezzaPagina, y, sottotitolo_, Alignment::Centre);
            y += 0.5f;
        }
        pdf_.SetFont("Times New Roman", 8, FontStyle::Italic);
        pdf_.DrawText(XVerso, y, "Ostrana Orvanta", Alignment::Left);
        pdf_.DrawText(XFronte, y, titoloFronte_, Alignment::Left);
        primaRiga_ = y_ = y + 0.6f;
    }

    void Pagina()
    {
        pdf_.EndPage();
        NuovaPagina(pdf_);
        Intestazione();
    }

    bool Entra(int righe) const
    {
        return y_ + AltezzaRiga * static_cast<float>(righe - 1) <= UltimaRiga;
    }

    void Verso(int i, const std::vector<std::string>& versi)
    {
        const int v = i + 1;
        if (orvanta::core::FineTerzina(v)) {
            pdf_.SetFont("Times New Roman", 7, FontStyle::Regular);
            pdf_.DrawText(XNumero, y_, std::to_string(v), Alignment::Right);
        }
        pdf_.SetFont("Times New Roman", Corpo, FontStyle::Regular);
        VersoInSpazio(pdf_, XVerso, y_, versi[static_cast<std::size_t>(i)], SpazioVerso);
    }

    // The rule between the columns; beside a block, a bracket that holds its lines together.
    void Regola(bool blocco, bool prima, bool ultima)
    {
        const float sopra = y_ - AltezzaRiga * 0.75f, sotto = y_ + AltezzaRiga * 0.25f;
        pdf_.SetColorLine("#808080");
        if (!blocco) {
            pdf_.DrawLine(XRegola, sopra, XRegola, sotto);
            return;
        }
        const float cima = prima ? sopra + 0.05f : sopra, fondo = ultima ? sotto - 0.05f : sotto;
        pdf_.DrawLine(XRegola, cima, XRegola, fondo);
        if (prima)
            pdf_.DrawLine(XRegola, cima, XRegola + 0.15f, cima);
        if (ultima)
            pdf_.DrawLine(XRegola, fondo, XRegola + 0.15f, fondo);
    }

    clsPDFCreator& pdf_;
    std::string_view libro_;
    int canto_;
    std::string titoloFronte_;
    std::string sottotitolo_;
    float primaRiga_ = 0;
    float y_ = 0;
};

// Verses `primo` to `ultimo` (0-based) and the second text beside them, grown to the
// whole blocks they touch.
void Stampa(const Lavoro& lavoro, std::string_view libro, int canto, int primo, int ultimo,
            const std::vector<std::string>& versi, const AFronte& fronte, bool selezione)
{
    const core::CantoAFronte& testo = fronte.canto;
    const core::AllineamentoCanto allineamento =
        core::AllineaCanto(static_cast<int>(versi.size()), testo.righe, testo.strofe);
    const bool perBlocchi = allineamento.modo != core::ModoAllineamento::RigaPerRiga;
    std::vector<const core::BloccoAllineato*> scelti;
    for (const core::BloccoAllineato& b : allineamento.blocchi)
        if (b.primoVerso <= ultimo && b.primoVerso + b.versi - 1 >= primo)
            scelti.push_back(&b);
    if (!scelti.empty()) {
        primo = std::min(primo, scelti.front()->primoVerso);
        ultimo = std::max(ultimo, scelti.back()->primoVerso + scelti.back()->versi - 1);
    }
    clsPDFCreator pdf;
    ApriDocumento(pdf, lavoro);
    const std::string sottotitolo = !selezione        ? std::string()
                                    : primo == ultimo ? "Verso " + std::to_string(primo + 1)
                                                      : "Versi " + std::to_string(primo + 1) +
                                                            " - " + std::to_string(ultimo + 1);
    Impaginatore pagina(pdf, libro, canto, fronte.titolo, sottotitolo);
    Gruppo gruppo;
    gruppo.blocco = perBlocchi;
    for (const core::BloccoAllineato* b : scelti) {
        Coppia coppia;
        for (int v = b->primoVerso; v < b->primoVerso + b->versi; ++v)
            coppia.versi.push_back(v);
        for (int r = b->primaRiga; r < b->primaRiga + b->righe; ++r)
            pagina.Dividi(coppia, testo.righe[static_cast<std::size_t>(r)]);
        gruppo.coppie.push_back(std::move(coppia));
        // Line beside line a group is a tercet, as the canto print parts them.
        const int fine = b->primoVerso + b->versi;
        if (perBlocchi || orvanta::core::FineTerzina(fine) || b == scelti.back()) {
            pagina.Disegna(gruppo, versi);
            gruppo.coppie.clear();
        }
    }
    ChiudiDocumento(pdf, lavoro);
}

} // namespace

std::string TitoloAFronte(const orvanta::core::TestoAFronte& testo)
{
    return testo.nome + " (" + testo.lingua + ")";
}

AFronte AFronteDelCanto(const orvanta::core::TestoAFronte& testo, int g)
{
    const auto i = static_cast<std::size_t>(g - 1);
    return {TitoloAFronte(testo),
            g >= 1 && i < testo.canti.size() ? testo.canti[i] : orvanta::core::CantoAFronte{}};
}

void StampaCantoAFronte(const Lavoro& lavoro, std::string_view libro, int canto,
                        const std::vector<std::string>& versi, const AFronte& fronte)
{
    Stampa(lavoro, libro, canto, 0, static_cast<int>(versi.size()) - 1, versi, fronte, false);
}

void StampaVersiAFronte(const Lavoro& lavoro, std::string_view libro, int canto, int primo,
                        int ultimo, const std::vector<std::string>& versi, const AFronte& fronte)
{
    if (primo < 0 || ultimo < primo || static_cast<std::size_t>(ultimo) >= versi.size())
        throw std::out_of_range("versi " + std::to_string(primo + 1) + " - " +
                                std::to_string(ultimo + 1) + " fuori dal canto di " +
                                std::to_string(versi.size()) + " versi");
    Stampa(lavoro, libro, canto, primo, ultimo, versi, fronte, true);
}

} // namespace orvanta::print::Stampe
