// SVG text of the charts: rectangles, lines and texts at the layout's places.
#include "print/grafici_svg.h"

#include "core/sistema/scrittura_atomica.h"

#include <charconv>
#include <cstdio>

namespace orvanta::print {

namespace {

// Every chart is laid out in the same 900 x 420 box with 13 as its text size, and Altezza is also
// the step by which each chart sits below the one before.
constexpr double Larghezza = 900, Altezza = 420, Corpo = 13;

// A coordinate with at most two decimals, whatever the locale.
std::string Numero(double v)
{
    char testo[32];
    // Fixed notation with two decimals does not depend on the locale, and it always writes a
    // decimal point, so the loop below strips only zeros after the point: 12.50 gives "12.5" and
    // 100.00 gives "100".
    const auto fine = std::to_chars(testo, testo + sizeof testo, v, std::chars_format::fixed, 2);
    std::string s(testo, fine.ptr);
    while (s.ends_with('0'))
        s.pop_back();
    if (s.ends_with('.'))
        s.pop_back();
    // A small negative value such as -0.001 becomes "-0.00", then "-0", and is written as "0".
    return s == "-0" ? "0" : s;
}

// Text and attribute values with the five characters XML reserves escaped.
void AggiungiTesto(std::string& svg, std::string_view testo)
{
    // The text is escaped byte by byte, so the bytes of UTF-8 characters (all 0x80 or above) pass
    // through unchanged.
    for (const char c : testo)
        switch (c) {
        case '&':
            svg += "&amp;";
            break;
        case '<':
            svg += "&lt;";
            break;
        case '>':
            svg += "&gt;";
            break;
        case '"':
            svg += "&quot;";
            break;
        case '\'':
            svg += "&apos;";
            break;
        default:
            svg += c;
        }
}

std::string Colore(int serie)
{
    const orvanta::core::ColoreRgb c = orvanta::core::ColoriSerie[static_cast<std::size_t>(serie)];
    char testo[8];
    // Gives "#rrggbb" in lowercase hex: seven characters plus the terminator fill the eight-byte
    // buffer.
    std::snprintf(testo, sizeof testo, "#%02x%02x%02x", c.r, c.g, c.b);
    return testo;
}

std::string_view Ancora(orvanta::core::Ancora ancora)
{
    // Fine, and any value not listed, maps to "end".
    switch (ancora) {
    case orvanta::core::Ancora::Inizio:
        return "start";
    case orvanta::core::Ancora::Centro:
        return "middle";
    case orvanta::core::Ancora::Fine:
        break;
    }
    return "end";
}

void Rettangolo(std::string& svg, double x, double y, double l, double a, int serie)
{
    // The tag is left open so that the caller can close it with "/>" or give it a child element.
    svg += "<rect x=\"" + Numero(x) + "\" y=\"" + Numero(y) + "\" width=\"" + Numero(l) +
           "\" height=\"" + Numero(a) + "\" fill=\"" + Colore(serie) + "\" stroke=\"none\"";
}

void Grafico(std::string& svg, const orvanta::core::Grafico& grafico, double alto)
{
    const orvanta::core::DisegnoGrafico d =
        orvanta::core::DisponiGrafico(grafico, Larghezza, Altezza, Corpo);
    // All of a chart's coordinates are relative to its own box, and the group moves them down to
    // its place on the page.
    svg += "<g transform=\"translate(0 " + Numero(alto) + ")\">\n";
    const auto linea = [&svg](const orvanta::core::LineaDisegnata& l, std::string_view colore) {
        svg += "<line x1=\"" + Numero(l.x1) + "\" y1=\"" + Numero(l.y1) + "\" x2=\"" +
               Numero(l.x2) + "\" y2=\"" + Numero(l.y2) + "\" stroke=\"" + std::string(colore) +
               "\"/>\n";
    };
    // Drawing order sets stacking: grid lines first, then the black base, bars, legend squares and
    // texts last, on top.
    for (const auto& l : d.linee)
        linea(l, "#b0b0b0");
    linea(d.base, "#000000");
    for (const auto& b : d.barre) {
        Rettangolo(svg, b.x, b.y, b.larghezza, b.altezza, b.serie);
        svg += "><title>";
        AggiungiTesto(svg, b.barra->descrizione);
        svg += "</title></rect>\n";
    }
    for (const auto& q : d.quadrati) {
        Rettangolo(svg, q.x, q.y, q.lato, q.lato, q.serie);
        svg += "/>\n";
    }
    for (const auto& t : d.testi) {
        svg += "<text x=\"" + Numero(t.x) + "\" y=\"" + Numero(t.y) + "\" font-size=\"" +
               Numero(t.corpo) + "\" text-anchor=\"" + std::string(Ancora(t.ancora)) + "\"";
        if (t.grassetto)
            svg += " font-weight=\"bold\"";
        svg += '>';
        AggiungiTesto(svg, t.testo);
        svg += "</text>\n";
    }
    svg += "</g>\n";
}

} // namespace

std::string SvgGrafici(std::span<const orvanta::core::Grafico> grafici)
{
    // The picture is as tall as the charts stacked: 3 charts give 1260. An empty span gives a
    // picture of height 0.
    const double altezza = Altezza * static_cast<double>(grafici.size());
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      Numero(Larghezza) + "\" height=\"" + Numero(altezza) + "\" viewBox=\"0 0 " +
                      Numero(Larghezza) + " " + Numero(altezza) +
                      "\" font-family=\"DejaVu Sans, Verdana, sans-serif\">\n"
                      "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    for (std::size_t i = 0; i < grafici.size(); ++i)
        Grafico(svg, grafici[i], Altezza * static_cast<double>(i));
    svg += "</svg>\n";
    return svg;
}

void ScriviSvgGrafici(const std::string& file, std::span<const orvanta::core::Grafico> grafici)
{
    // The whole text is built before writing, and its bytes go to ScriviFileAtomico as one span.
    const std::string svg = SvgGrafici(grafici);
    orvanta::core::ScriviFileAtomico(
        file, std::span(reinterpret_cast<const unsigned char*>(svg.data()), svg.size()));
}

} // namespace orvanta::print
