// The charts' print: each laid out in points in its half of an A4 page, and drawn in
// centimetres, the job's unit.
#include "print/cornice.h"

#include <cstdio>

namespace orvanta::print::Stampe {

namespace {

// Where a chart's box lies on its page, and its size (centimetres), and its text size.
constexpr float Sinistra = 1.5f, Larghezza = 18.0f, Altezza = 11.5f;
// Top edge in centimetres of each chart's box: two charts share a page, the first box spanning 4
// to 15.5 and the second 16 to 27.5, given Altezza 11.5.
constexpr float Alti[]{4.0f, 16.0f};
constexpr double Corpo = 9; // points
// 2.54 cm per inch over 72 points per inch, about 0.0353 cm per point; so the 18 cm box width
// reaches DisponiGrafico as about 510 points.
constexpr double CmPerPunto = 2.54 / 72;

// Formats as "#RRGGBB", for example r 255, g 128, b 0 gives "#FF8000"; the 8-char buffer holds
// those 7 characters and the terminator.
std::string Esadecimale(orvanta::core::ColoreRgb c)
{
    char testo[8];
    std::snprintf(testo, sizeof testo, "#%02X%02X%02X", c.r, c.g, c.b);
    return testo;
}

// Fine and any value not listed in the switch both fall through to right alignment.
int Allineamento(orvanta::core::Ancora ancora)
{
    switch (ancora) {
    case orvanta::core::Ancora::Inizio:
        return Alignment::Left;
    case orvanta::core::Ancora::Centro:
        return Alignment::Centre;
    case orvanta::core::Ancora::Fine:
        break;
    }
    return Alignment::Right;
}

// Lays the chart out in points inside a box of Larghezza by Altezza converted to points, then maps
// each point coordinate back to centimetres, offset by Sinistra and the box top: x 100 points
// becomes 1.5 + 3.53 = 5.03 cm.
void DisegnaGrafico(clsPDFCreator& pdf, const orvanta::core::Grafico& grafico, float alto)
{
    const orvanta::core::DisegnoGrafico d =
        orvanta::core::DisponiGrafico(grafico, Larghezza / CmPerPunto, Altezza / CmPerPunto, Corpo);
    const auto x = [](double punti) { return Sinistra + static_cast<float>(punti * CmPerPunto); };
    const auto y = [alto](double punti) { return alto + static_cast<float>(punti * CmPerPunto); };
    const auto cm = [](double punti) { return static_cast<float>(punti * CmPerPunto); };
    // The scale's lines light and behind the bars, the base line dark.
    pdf.SetLineStyle(0.02f, -1, -1, 0, 0, 0);
    pdf.SetColorLine("#B0B0B0");
    for (const auto& l : d.linee)
        pdf.DrawLine(x(l.x1), y(l.y1), x(l.x2), y(l.y2));
    for (const auto& b : d.barre) {
        // The series index picks its colour from ColoriSerie, so bars and squares of one series
        // match.
        pdf.SetColorFill(
            Esadecimale(orvanta::core::ColoriSerie[static_cast<std::size_t>(b.serie)]));
        pdf.DrawRect(x(b.x), y(b.y), cm(b.larghezza), cm(b.altezza), PathPaint::Fill);
    }
    for (const auto& q : d.quadrati) {
        pdf.SetColorFill(
            Esadecimale(orvanta::core::ColoriSerie[static_cast<std::size_t>(q.serie)]));
        pdf.DrawRect(x(q.x), y(q.y), cm(q.lato), cm(q.lato), PathPaint::Fill);
    }
    // Drawn after the bars and squares, so the dark base line lies over their feet.
    pdf.SetColorLine("#000000");
    pdf.DrawLine(x(d.base.x1), y(d.base.y1), x(d.base.x2), y(d.base.y2));
    pdf.SetColorFill("#000000");
    for (const auto& t : d.testi) {
        pdf.SetFont("Verdana", static_cast<float>(t.corpo),
                    t.grassetto ? FontStyle::Bold : FontStyle::Regular);
        pdf.DrawText(x(t.x), y(t.y), t.testo, Allineamento(t.ancora));
    }
}

} // namespace

// Slot i % 2 puts even charts at the top and odd ones at the bottom; each even chart after the
// first ends the page. Three charts give page one with charts 0 and 1 and page two with chart 2 at
// the top.
void StampaGrafici(const Lavoro& lavoro, std::string_view titolo,
                   std::span<const orvanta::core::Grafico> grafici)
{
    clsPDFCreator pdf;
    ApriDocumento(pdf, lavoro);
    for (std::size_t i = 0; i < grafici.size(); ++i) {
        const std::size_t posto = i % std::size(Alti);
        if (posto == 0) {
            if (i > 0) {
                pdf.EndPage();
                NuovaPagina(pdf);
            }
            Cornice(pdf, "Vorlano Belmurri - Ostrana Orvanta", titolo, 3);
        }
        DisegnaGrafico(pdf, grafici[i], Alti[posto]);
    }
    // With no charts the loop never draws the frame, so the single page gets it here.
    if (grafici.empty())
        Cornice(pdf, "Vorlano Belmurri - Ostrana Orvanta", titolo, 3);
    ChiudiDocumento(pdf, lavoro);
}

} // namespace orvanta::print::Stampe
