// The structure diagrams of the three books: fixed sequences of bands, lines, circles and
// labels in Verdana, drawn in the order of the tables below.
#include "print/cornice.h"

#include <span>

namespace orvanta::print::Stampe {

namespace {

// The four kinds of item the switch in Diagramma can draw.
enum class Forma { Banda, Linea, Cerchio, Etichetta };

// One item of a diagram. The four numbers a to d change meaning with forma, and labels also use a
// and b as their anchor point.
struct Elemento {
    Forma forma;
    float a, b, c, d; // band: x, y, width, height; line: x1, y1, x2, y2; circle: x, y, radius
    std::string_view testo = {};
    float corpo = 0;      // labels: size in points
    int allineamento = 0; // labels: Alignment::Left, Right or Centre
    // 100 means no scaling; Diagramma changes the scaling only for a label with another value and
    // puts it back to 100 after it.
    float scala = 100;    // labels: horizontal scaling in percent
};

// Only the geometry is set; the text stays empty, corpo 0 and scala 100, all unused for bands.
constexpr Elemento B(float x, float y, float w, float h)
{
    return {Forma::Banda, x, y, w, h};
}
constexpr Elemento L(float x1, float y1, float x2, float y2)
{
    return {Forma::Linea, x1, y1, x2, y2};
}
// The fourth number is set to 0 and is not read for circles.
constexpr Elemento O(float x, float y, float r)
{
    return {Forma::Cerchio, x, y, r, 0};
}
// c and d are zero for labels; scala keeps 100 unless given, as in the "PURGATORIO" and "EMPIREO"
// labels.
constexpr Elemento T(float corpo, int allineamento, float x, float y, std::string_view testo,
                     float scala = 100)
{
    return {Forma::Etichetta, x, y, 0, 0, testo, corpo, allineamento, scala};
}

// Short names for the alignments, keeping the tables below narrow.
constexpr int S = Alignment::Left, D = Alignment::Right, C = Alignment::Centre;

constexpr Elemento inferno[] = {
    B(3, 4.7f, 15, 0.5f),
    T(9, C, 10.5f, 5.05f, "Ignavi (ANTINFERNO)"),
    T(9, C, 10.5f, 5.55f, "Acheronte"),
    B(3.5f, 5.7f, 14, 0.5f),
    T(8, S, 2, 6.05f, "1\u00b0 Cerchio"),
    T(9, C, 10.5f, 6.05f, "Infedeli (LIMBO)"),
    B(4, 6.2f, 13, 0.5f),
    T(8, S, 2.5f, 6.55f, "2\u00b0 Cerchio"),
    T(9, C, 10.5f, 6.55f, "Lussuriosi"),
    B(4.5f, 6.7f, 12, 0.5f),
    T(8, S, 3, 7.05f, "3\u00b0 Cerchio"),
    T(9, C, 10.5f, 7.05f, "Golosi"),
    B(5, 7.2f, 11, 0.5f),
    T(8, S, 3.5f, 7.55f, "4\u00b0 Cerchio"),
    T(9, C, 10.5f, 7.55f, "Avari e prodighi"),
    B(5.5f, 7.7f, 10, 0.5f),
    T(8, S, 4, 8.05f, "5\u00b0 Cerchio"),
    T(9, C, 10.5f, 8.05f, "Iracondi e accidiosi (STIGE)"),
    B(6, 8.2f, 9, 0.5f),
    T(8, S, 4.5f, 8.55f, "6\u00b0 Cerchio"),
    T(9, C, 10.5f, 8.55f, "Eresiarchi (Citt\u00e0 di Dite)"),
    T(9, S, 15.5f, 8.8f, "Burrato"),
    B(6.5f, 8.7f, 8, 1.5f),
    T(8, S, 5, 9.55f, "7\u00b0 Cerchio"),
    T(9, S, 7.5f, 9.55f, "Violenti"),
    B(10.5f, 8.7f, 4, 0.5f),
    B(10.5f, 9.2f, 4, 0.5f),
    B(10.5f, 9.7f, 4, 0.5f),
    T(7, S, 9.3f, 9.05f, "1\u00b0 Girone"),
    T(7, S, 9.3f, 9.55f, "2\u00b0 Girone"),
    T(7, S, 9.3f, 10.05f, "3\u00b0 Girone"),
    T(7, S, 10.6f, 9.05f, "Omicidi e predoni (FLEGETONTE)"),
    T(7, S, 10.6f, 9.55f, "Suicidi e scialacquatori"),
    T(7, S, 10.6f, 10.05f, "Bestemmiatori, sodomiti, usurai"),
    T(9, S, 15, 10.3f, "Ripa discoscesa"),
    B(7, 10.2f, 7, 5),
    T(8, S, 5.5f, 12.55f, "8\u00b0 Cerchio"),
    T(9, S, 7.5f, 12.55f, "Fraudolenti"),
    B(11, 10.2f, 3, 0.5f),
    B(11, 10.7f, 3, 0.5f),
    B(11, 11.2f, 3, 0.5f),
    B(11, 11.7f, 3, 0.5f),
    B(11, 12.2f, 3, 0.5f),
    B(11, 12.7f, 3, 0.5f),
    B(11, 13.2f, 3, 0.5f),
    B(11, 13.7f, 3, 0.5f),
    B(11, 14.2f, 3, 0.5f),
    B(11, 14.7f, 3, 0.5f),
    T(7, D, 10.8f, 10.55f, "1\u00b0 Bolgia"),
    T(7, D, 10.8f, 11.05f, "2\u00b0 Bolgia"),
    T(7, D, 10.8f, 11.55f, "3\u00b0 Bolgia"),
    T(7, D, 10.8f, 12.05f, "4\u00b0 Bolgia"),
    T(7, D, 10.8f, 12.55f, "5\u00b0 Bolgia"),
    T(7, D, 10.8f, 13.05f, "6\u00b0 Bolgia"),
    T(7, D, 10.8f, 13.55f, "7\u00b0 Bolgia"),
    T(7, D, 10.8f, 14.05f, "8\u00b0 Bolgia"),
    T(7, D, 10.8f, 14.55f, "9\u00b0 Bolgia"),
    T(7, D, 10.8f, 15.05f, "10\u00b0 Bolgia"),
    T(7, S, 11.2f, 10.55f, "Seduttori"),
    T(7, S, 11.2f, 11.05f, "Adulatori"),
    T(7, S, 11.2f, 11.55f, "Simoniaci"),
    T(7, S, 11.2f, 12.05f, "Indovini"),
    T(7, S, 11.2f, 12.55f, "Barattieri"),
    T(7, S, 11.2f, 13.05f, "Ipocriti"),
    T(7, S, 11.2f, 13.55f, "Ladri"),
    T(7, S, 11.2f, 14.05f, "Mali consiglieri"),
    T(7, S, 11.2f, 14.55f, "Seminatori di discordie"),
    T(7, S, 11.2f, 15.05f, "Falsari"),
    T(9, S, 14.5f, 15.3f, "Pozza dei Giganti"),
    B(7.5f, 15.2f, 6, 2),
    T(8, S, 6, 16.3f, "9\u00b0 Cerchio"),
    T(9, S, 7.6f, 16.3f, "Traditori"),
    B(10.7f, 15.2f, 2.8f, 0.5f),
    B(10.7f, 15.7f, 2.8f, 0.5f),
    B(10.7f, 16.2f, 2.8f, 0.5f),
    B(10.7f, 16.7f, 2.8f, 0.5f),
    T(6, S, 8.9f, 15.55f, "1\u00b0Zona - Caina"),
    T(6, S, 8.9f, 16.05f, "2\u00b0Zona - Antenora"),
    T(6, S, 8.9f, 16.55f, "3\u00b0Zona - Tolomea"),
    T(6, S, 8.9f, 17.05f, "4\u00b0Zona - Giudecca"),
    T(7, S, 10.75f, 15.55f, "Traditori dei parenti"),
    T(7, S, 10.75f, 16.05f, "Traditori della patria"),
    T(7, S, 10.75f, 16.55f, "Traditori dei commensali"),
    T(7, S, 10.75f, 17.05f, "Traditori dei benefattori"),
    T(9, C, 10.5f, 17.7f, "Burrella"),
};

// The line pairs at x 18.5 to 19 are brackets on the right: a tick at each end joined by a
// vertical line with a gap, and the side label ("PURGATORIO" at y 6.85, "ANTI" at 10.85) sits in
// that gap, narrowed to 80 percent. The bands widen by 1 at each step downward, the 7th terrace at
// the top.
constexpr Elemento purgatorio[] = {
    L(18.5f, 5, 19, 5),
    L(18.75f, 5, 18.75f, 6.5f),
    L(18.75f, 7, 18.75f, 8.5f),
    L(18.5f, 8.5f, 19, 8.5f),
    T(9, C, 10.5f, 4.5f, "Paradiso terrestre"),
    B(8, 5, 5, 0.5f),
    T(8, S, 6.5f, 5.35f, "7\u00b0 Cornice"),
    T(9, C, 10.5f, 5.35f, "Lussuriosi"),
    B(7.5f, 5.5f, 6, 0.5f),
    T(8, S, 6, 5.85f, "6\u00b0 Cornice"),
    T(9, C, 10.5f, 5.85f, "Golosi"),
    B(7, 6, 7, 0.5f),
    T(8, S, 5.5f, 6.35f, "5\u00b0 Cornice"),
    T(9, C, 10.5f, 6.35f, "Avari e prodighi"),
    B(6.5f, 6.5f, 8, 0.5f),
    T(8, S, 5, 6.85f, "4\u00b0 Cornice"),
    T(9, C, 10.5f, 6.85f, "Accidiosi"),
    T(10, S, 17.8f, 6.85f, "PURGATORIO", 80),
    B(6, 7, 9, 0.5f),
    T(8, S, 4.5f, 7.35f, "3\u00b0 Cornice"),
    T(9, C, 10.5f, 7.35f, "Iracondi"),
    B(5.5f, 7.5f, 10, 0.5f),
    T(8, S, 4, 7.85f, "2\u00b0 Cornice"),
    T(9, C, 10.5f, 7.85f, "Invidiosi"),
    B(5, 8, 11, 0.5f),
    T(8, S, 3.5f, 8.35f, "1\u00b0 Cornice"),
    T(9, C, 10.5f, 8.35f, "Superbi"),
    T(9, C, 10.5f, 9, "Porta del Purgatorio"),
    T(9, C, 10.5f, 9.5f, "Valletta fiorita"),
    L(18.5f, 10, 19, 10),
    L(18.75f, 10, 18.75f, 10.5f),
    L(18.75f, 11.5f, 18.75f, 12),
    L(18.5f, 12, 19, 12),
    B(4.5f, 10, 12, 0.5f),
    T(8, S, 3, 10.35f, "4\u00b0 Schiera"),
    T(9, C, 10.5f, 10.35f, "Principi negligenti"),
    B(4, 10.5f, 13, 0.5f),
    T(8, S, 2.5f, 10.85f, "3\u00b0 Schiera"),
    T(9, C, 10.5f, 10.85f, "Negligenti morti di morte violenta"),
    T(10, S, 18.4f, 10.85f, "ANTI", 80),
    B(3.5f, 11, 14, 0.5f),
    T(8, S, 2, 11.35f, "2\u00b0 Schiera"),
    T(9, C, 10.5f, 11.35f, "Negligenti che attesero a convertirsi in punto di morte"),
    T(10, S, 17.8f, 11.35f, "PURGATORIO", 80),
    B(3, 11.5f, 15, 0.5f),
    T(8, S, 1.5f, 11.85f, "1\u00b0 Schiera"),
    T(9, C, 10.5f, 11.85f, "Negligenti scomunicati"),
    T(9, C, 10.5f, 12.5f, "Scoperta piaggia"),
    T(9, C, 10.5f, 13, "Alta ripa"),
    T(9, C, 10.5f, 13.5f, "Spiaggia"),
};

// Three circles centred at (10.5, 6) with radii 1, 1.5 and 2, then bands that narrow by 0.5 at
// each step down (0.25 on each side), all still centred at x 10.5.
constexpr Elemento paradiso[] = {
    O(10.5f, 6, 1),
    O(10.5f, 6, 1.5f),
    O(10.5f, 6, 2),
    T(10, C, 10.5f, 6.1f, "DIO"),
    T(9, S, 13, 6.1f, "Nove cerchi angelici"),
    O(10.5f, 9, 0.5f),
    T(9, S, 12, 9.1f, "La Candida rosa"),
    T(10, C, 10.5f, 10.2f, "EMPIREO", 120),
    B(5, 10.5f, 11, 0.5f),
    T(9, C, 10.5f, 10.85f, "Primo mobile o cielo cristallino"),
    B(5.25f, 11, 10.5f, 0.5f),
    T(9, C, 10.5f, 11.35f, "Cielo stellato"),
    B(5.5f, 11.5f, 10, 0.5f),
    T(9, C, 10.5f, 11.85f, "Saturno"),
    B(5.75f, 12, 9.5f, 0.5f),
    T(9, C, 10.5f, 12.35f, "Giove"),
    B(6, 12.5f, 9, 0.5f),
    T(9, C, 10.5f, 12.85f, "Marte"),
    B(6.25f, 13, 8.5f, 0.5f),
    T(9, C, 10.5f, 13.35f, "Sole"),
    B(6.5f, 13.5f, 8, 0.5f),
    T(9, C, 10.5f, 13.85f, "Venere"),
    B(6.75f, 14, 7.5f, 0.5f),
    T(9, C, 10.5f, 14.35f, "Mercurio"),
    B(7, 14.5f, 7, 0.5f),
    T(9, C, 10.5f, 14.85f, "Luna"),
    B(7.25f, 15, 6.5f, 0.5f),
    T(9, C, 10.5f, 15.35f, "Sfera del fuoco"),
    T(9, C, 10.5f, 16, "Aria del Paradiso terrestre"),
};

// Each diagram is a document of its own: framed with its name, then the items drawn strictly in
// table order, so a later item is painted over an earlier one.
void Diagramma(const Lavoro& lavoro, std::string_view nome, std::string_view piede,
               std::span<const Elemento> elementi)
{
    clsPDFCreator pdf;
    ApriDocumento(pdf, lavoro);
    Cornice(pdf, "Vorlano Belmurri - Ostrana Orvanta", nome, 2.5f);
    // Tracks the font size in force, starting at 9 to match the SetFont below, so SetFontSize is
    // called only when a label's size differs.
    float corpo = 9;
    pdf.SetFont("Verdana", corpo, FontStyle::Regular);
    // A solid hairline; cap and join stay as they are.
    pdf.SetLineStyle(0.02f, -1, -1, 0, 0, 0);
    for (const Elemento& e : elementi) {
        switch (e.forma) {
        case Forma::Banda:
            pdf.DrawRect(e.a, e.b, e.c, e.d, PathPaint::Stroke, 0);
            break;
        case Forma::Linea:
            pdf.DrawLine(e.a, e.b, e.c, e.d, PathPaint::Stroke);
            break;
        case Forma::Cerchio:
            pdf.DrawCircle(e.a, e.b, e.c, PathPaint::Stroke);
            break;
        case Forma::Etichetta:
            if (e.corpo != corpo) {
                corpo = e.corpo;
                pdf.SetFontSize(corpo);
            }
            // The scaling is set for this one label and restored right after it, so the next
            // labels are drawn at full width.
            if (e.scala != 100)
                pdf.SetTextHorizontalScaling(e.scala);
            pdf.DrawText(e.a, e.b, e.testo, e.allineamento);
            if (e.scala != 100)
                pdf.SetTextHorizontalScaling(100);
            break;
        }
    }
    ChiudiDocumento(pdf, lavoro, piede);
}

} // namespace

// The three entry points differ only in the title, the text given to ChiudiDocumento and the table
// drawn.
void StampaInferno(const Lavoro& lavoro)
{
    Diagramma(lavoro, "Inferno vorlanesco", "Struttura dell'Inferno", inferno);
}

void StampaPurgatorio(const Lavoro& lavoro)
{
    Diagramma(lavoro, "Purgatorio vorlanesco", "Struttura del Purgatorio", purgatorio);
}

void StampaParadiso(const Lavoro& lavoro)
{
    Diagramma(lavoro, "Paradiso vorlanesco", "Struttura del Paradiso", paradiso);
}

} // namespace orvanta::print::Stampe
