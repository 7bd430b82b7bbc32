// The numbers view. Cantos, tercets, verses and characters are counted from the installed
// text, by the same count as the numbers print; the dates are history.
#include "views/Numeri.h"

#include <QFrame>
#include <QLabel>

#include "core/sistema/risorse.h"
#include "core/testo/cifre_opera.h"
#include "core/testo/testo_poema.h"
#include "views/accessibilita.h"
#include "views/etichette.h"
#include "views/impaginazione.h"
#include "views/nomi_controlli.h"
#include "views/testo_poema_viste.h"
#include "views/titolo_ombreggiato.h"
#include "widgets/contrasto.h"
#include "widgets/schermo.h"

namespace orvanta::views {

namespace {

// A figure row: either a fixed text in `cifra` or, when `contata` is set, the member of the
// counted figures to show instead.
struct RigaCifra {
    const char* didascalia;
    const char* cifra;
    std::int64_t core::CifreOpera::*contata; // a figure counted from the text instead of `cifra`
    const char* nota;
};

// Only the first row is fixed; the other four come from the counts of the text.
constexpr std::array<RigaCifra, 5> cifre{{
    {"Cantiche:", "3", nullptr, "(Inferno, Purgatorio, Paradiso)"},
    {"Canti:", nullptr, &core::CifreOpera::canti, "(1 prologo e 33 canti per cantica)"},
    {"Terzine:", nullptr, &core::CifreOpera::terzine, "(endecasillabi in terza rima)"},
    {"Versi:", nullptr, &core::CifreOpera::versi, "(righe totali dell'opera)"},
    {"Caratteri:", nullptr, &core::CifreOpera::caratteri, "(totale dei caratteri dell'opera)"},
}};

struct RigaData {
    const char* didascalia;
    const char* data;
};

// Fixed texts, never counted.
constexpr std::array<RigaData, 5> date{{
    {"Nascita di Vorlano Belmurri:", "1265"},
    {"Termine delle 2 prime cantiche:", "1316"},
    {"Morte di Vorlano Belmurri:", "1321"},
    {"Prima pubblicazione completa:", "1322"},
    {"Prima apparizione del termine Ostrana:", "1555"},
}};

// What a screen reader says for the frames and the portrait; each figure and date is named
// by its caption and described by its value.
// clang-format off
constexpr NomeAccessibile nomiAccessibili[] = {
    {"Frame10", "L'opera in cifre", nullptr},
    {"Frame11", "Date", nullptr},
    {"Image1", "Ritratto di Vorlano Belmurri", nullptr},
};
// clang-format on

// Rows inside a frame, in twips from the frame's corner.
constexpr int primaRiga = 210;
// Row i starts at 210 + 375·i. The fifth row (i = 4) runs from 1710 to 1980, inside the figures
// frame's height of 2190 and the dates frame's 2130.
constexpr int passoRiga = 375;
constexpr int altezzaRiga = 270;

// A sunken box under `genitore`, its twips turned into a rectangle by RettangoloTwips.
QFrame* Cornice(QWidget* genitore, int sinistra, int alto, int larghezza, int altezza)
{
    auto* cornice = new QFrame(genitore);
    cornice->setFrameStyle(QFrame::Box | QFrame::Sunken);
    cornice->setGeometry(widgets::RettangoloTwips(sinistra, alto, larghezza, altezza));
    return cornice;
}

} // namespace

Numeri::Numeri(QWidget* genitore) : QWidget(genitore)
{
    setWindowTitle(QStringLiteral("I numeri"));
    widgets::FacciaPulsante(*this);

    auto* titolo = new TitoloOmbreggiato(QStringLiteral("La Orvanta in numeri"), this);
    titolo->setGeometry(QRect(QPoint(widgets::Px(2160), widgets::Px(420)), titolo->sizeHint()));

    // Without a readable text the counted figures stay empty, and the user is told why.
    const std::string poema = PercorsoPoema();
    // Stays empty when TestoDisponibile refuses the text or TabellaOpera yields no table; the
    // counted figures then show nothing.
    std::optional<core::CifreOpera> contate;
    if (TestoDisponibile(this, poema))
        if (const auto righe = core::TabellaOpera(poema))
            contate = core::ContaCifre(*righe);

    const QFont font = widgets::FontSans(9.75);
    // The figures frame; the row labels are its children, positioned from its corner.
    Frame1[0] = Cornice(this, 2160, 1185, 6825, 2190);
    for (std::size_t i = 0; i < cifre.size(); ++i) {
        const int y = primaRiga + static_cast<int>(i) * passoRiga;
        const RigaCifra& riga = cifre[i];
        // A fixed row shows its text. A counted row reads its member through the pointer, grouped
        // by ConMigliaia, or shows nothing without counts.
        const QString cifra =
            !riga.contata ? QString::fromUtf8(riga.cifra)
            : contate     ? QString::fromStdString(core::ConMigliaia((*contate).*riga.contata))
                          : QString();
        // Each row has three labels: the caption at 240, the figure right-aligned from 1680 over a
        // width of 900, and the note from 2820.
        Etichetta(Frame1[0], QString::fromUtf8(riga.didascalia), font, 240, y, 1440, altezzaRiga);
        Cifre[i] = Etichetta(Frame1[0], cifra, font, 1680, y, 900, altezzaRiga);
        Cifre[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The caption without its final colon: "Canti:" gives "Canti".
        Cifre[i]->setAccessibleName(QString::fromUtf8(riga.didascalia).chopped(1));
        Cifre[i]->setAccessibleDescription(cifra + QLatin1Char(' ') + QString::fromUtf8(riga.nota));
        Etichetta(Frame1[0], QString::fromUtf8(riga.nota), font, 2820, y, 3900, altezzaRiga);
    }
    NominaFila(Cifre, "Cifre");

    Frame1[1] = Cornice(this, 4020, 3405, 4965, 2130);
    NominaFila(Frame1, "Frame1");
    for (std::size_t i = 0; i < date.size(); ++i) {
        const int y = primaRiga + static_cast<int>(i) * passoRiga;
        Etichetta(Frame1[1], QString::fromUtf8(date[i].didascalia), font, 150, y, 4020,
                  altezzaRiga);
        Date[i] =
            Etichetta(Frame1[1], QString::fromUtf8(date[i].data), font, 4140, y, 660, altezzaRiga);
        Date[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Date[i]->setAccessibleName(QString::fromUtf8(date[i].didascalia).chopped(1));
        Date[i]->setAccessibleDescription(Date[i]->text());
    }
    NominaFila(Date, "Date");

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The portrait resource is prepared for the label's device pixel ratio.
    Image1->setPixmap(widgets::ImmagineNitida(widgets::ImmagineRisorsa(core::RisorsaRitratto),
                                              Image1->devicePixelRatioF()));
    Image1->setGeometry(widgets::RettangoloTwips(2160, 4620, 840, 915));
    NominaControlli(this, nomiAccessibili);
}

// The children are placed by fixed geometry with no layout, so the hint comes from DimensioneVista
// rather than from them.
QSize Numeri::sizeHint() const
{
    return DimensioneVista();
}

} // namespace orvanta::views
