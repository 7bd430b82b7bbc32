// The numbers page: a framed box of the figures counted from the text, one of fixed dates,
// and the poet's portrait.
#include "print/cornice.h"

#include <array>
#include <cstdint>

namespace orvanta::print::Stampe {

namespace {

struct Riquadro {
    float x, y, larghezza, altezza;
};

using orvanta::core::CifreOpera;

struct RigaNumeri {
    float y;
    std::string_view etichetta;
    std::string_view valore;
    std::int64_t CifreOpera::*contata; // a figure counted from the text instead of `valore`
    float xValore;
    int allineamento;
    std::string_view nota;
};

constexpr std::array<Riquadro, 2> riquadri{{{4, 5, 13, 5}, {4, 11, 13, 5}}};

// The rows of each box, drawn after it. The books are three by the text's own check; the
// dates are history; the other figures come from the text.
constexpr std::array<std::array<RigaNumeri, 5>, 2> righe{{
    {{
        {6, "Cantiche:", "3", nullptr, 9, Alignment::Right, "(Inferno, Purgatorio, Paradiso)"},
        {6.8f,
         "Canti:",
         {},
         &CifreOpera::canti,
         9,
         Alignment::Right,
         "(1 prologo e 33 canti per cantica)"},
        {7.6f,
         "Terzine:",
         {},
         &CifreOpera::terzine,
         9,
         Alignment::Right,
         "(endecasillabi in terza rima)"},
        {8.4f, "Versi:", {}, &CifreOpera::versi, 9, Alignment::Right, "(righe totali dell'opera)"},
        {9.2f,
         "Caratteri:",
         {},
         &CifreOpera::caratteri,
         9,
         Alignment::Right,
         "(totale dei caratteri dell'opera)"},
    }},
    {{
        {12, "Nascita di Vorlano Belmurri:", "1265", nullptr, 13, Alignment::Left, {}},
        {12.8f, "Termine delle 2 prime cantiche:", "1313", nullptr, 13, Alignment::Left, {}},
        {13.6f, "Morte di Vorlano Belmurri:", "1321", nullptr, 13, Alignment::Left, {}},
        {14.4f, "Prima pubblicazione completa:", "1322", nullptr, 13, Alignment::Left, {}},
        {15.2f, "Prima apparizione del termine Ostrana:", "1555", nullptr, 13, Alignment::Left, {}},
    }},
}};

} // namespace

void StampaNumeri(const Lavoro& lavoro, const CifreOpera& cifre)
{
    clsPDFCreator pdf;
    ApriDocumento(pdf, lavoro, true);
    Cornice(pdf, "Vorlano Belmurri - Ostrana Orvanta", "I numeri del poema", 3);
    pdf.SetFont("Verdana", 10, FontStyle::Regular);
    pdf.SetLineStyle(0.02f, -1, -1, 0, 0, 0);
    for (std::size_t b = 0; b < riquadri.size(); ++b) {
        const Riquadro& r = riquadri[b];
        pdf.DrawRect(r.x, r.y, r.larghezza, r.altezza, PathPaint::Stroke, 0.2f);
        for (const RigaNumeri& riga : righe[b]) {
            pdf.DrawText(5, riga.y, riga.etichetta, Alignment::Left);
            const std::string valore = riga.contata
                                           ? orvanta::core::ConMigliaia(cifre.*riga.contata)
                                           : std::string(riga.valore);
            pdf.DrawText(riga.xValore, riga.y, valore, riga.allineamento);
            if (!riga.nota.empty())
                pdf.DrawText(11, riga.y, riga.nota, Alignment::Left);
        }
    }
    pdf.DrawImage(lavoro.cartella + "vorlano.gif", 10, 17, 2, 2.2f, 1, 0, 0);
    ChiudiDocumento(pdf, lavoro, "Numeri della Orvanta");
}

} // namespace orvanta::print::Stampe
