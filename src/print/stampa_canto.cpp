// The canto print (three columns of 60 verses) and the print of a selection of verses.
#include "core/studio/segni_metrici.h"
#include "core/testo/cantiche.h"
#include "core/testo/latin1.h"
#include "core/testo/numero_romano.h"
#include "print/cornice.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace orvanta::print::Stampe {

namespace {

constexpr float AltezzaRiga = 0.3f;
constexpr int VersiPerColonna = 60;
constexpr float LarghezzaColonna = 6;
// Where a column's tercet numbers and verses begin, from its left edge.
constexpr float XNumero = 1.8f;
constexpr float XVerso = 2.5f;
// A verse's room: up to the numbers of the next column, less a blank's width.
constexpr float SpazioVerso = LarghezzaColonna + XNumero - XVerso - 0.1f;

// The verse with its metre marked, in the verses' font and `corpo`: the stressed syllables
// in bold, the marks in grey; narrowed to `spazio` as a plain verse is. A verse outside
// ISO 8859-1 has no scansion and is drawn plain.
void VersoMetrico(clsPDFCreator& pdf, float x, float y, std::string_view verso, float corpo,
                  float spazio)
{
    const auto latin1 = orvanta::core::ALatin1(verso);
    if (!latin1) {
        pdf.DrawText(x, y, verso, Alignment::Left);
        return;
    }
    const auto pezzi = orvanta::core::SegniMetrici(*latin1, orvanta::core::Scandisci(*latin1));
    const auto stile = [](const orvanta::core::PezzoMetrico& p) {
        return p.tratto == orvanta::core::Tratto::Accentata ||
                       p.tratto == orvanta::core::Tratto::Dialefe
                   ? FontStyle::Bold
                   : FontStyle::Regular;
    };
    std::vector<float> larghezze;
    float totale = 0;
    for (const auto& p : pezzi) {
        pdf.SetFont("Times New Roman", corpo, stile(p));
        larghezze.push_back(pdf.TextLength(p.testo));
        totale += larghezze.back();
    }
    float scala = 100;
    if (totale > spazio) {
        scala = std::floor(1000 * spazio / totale) / 10;
        pdf.SetTextHorizontalScaling(scala);
    }
    for (std::size_t i = 0; i < pezzi.size(); ++i) {
        const bool tenue = pezzi[i].tratto == orvanta::core::Tratto::Divisione ||
                           pezzi[i].tratto == orvanta::core::Tratto::Giunzione;
        if (tenue)
            pdf.SetColorFill("#808080");
        pdf.SetFont("Times New Roman", corpo, stile(pezzi[i]));
        pdf.DrawText(x, y, pezzi[i].testo, Alignment::Left);
        if (tenue)
            pdf.SetColorFill("#000000");
        x += larghezze[i] * scala / 100;
    }
    if (scala != 100)
        pdf.SetTextHorizontalScaling(100);
    pdf.SetFont("Times New Roman", corpo, FontStyle::Regular);
}

} // namespace

void IntestazioneCanto(clsPDFCreator& pdf, std::string_view libro, int canto)
{
    NumeroPagina(pdf);
    Cornice(pdf, "Vorlano Belmurri - Ostrana Orvanta",
            std::string(libro) + " - Canto " + orvanta::core::NumeroRomano(canto), 2.5f);
}

void VersoInSpazio(clsPDFCreator& pdf, float x, float y, std::string_view verso, float spazio)
{
    const float larghezza = pdf.TextLength(verso);
    if (larghezza <= spazio) {
        pdf.DrawText(x, y, verso, Alignment::Left);
        return;
    }
    pdf.SetTextHorizontalScaling(std::floor(1000 * spazio / larghezza) / 10);
    pdf.DrawText(x, y, verso, Alignment::Left);
    pdf.SetTextHorizontalScaling(100);
}

std::string FileCanto(std::string_view libro, int canto)
{
    return std::string(libro) + "_" + std::to_string(canto) + ".pdf";
}

namespace {

// The columns of n verses, verso(i) giving verse i + 1 in UTF-8, each drawn plain or with
// its metre.
template <class Testo>
void Colonne(clsPDFCreator& pdf, std::size_t n, float y0, Testo verso, bool metrica = false)
{
    int vuote = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const int v = static_cast<int>(i) + 1;
        // Columns 2 and 3 begin with verses 61 and 121; a longer canto stays in column 3.
        const int colonna = std::min((v - 1) / VersiPerColonna, 2);
        const float x = LarghezzaColonna * static_cast<float>(colonna);
        const int riga = static_cast<int>(i) - colonna * VersiPerColonna + vuote;
        const float y = y0 + AltezzaRiga * static_cast<float>(riga);
        if (orvanta::core::FineTerzina(v)) {
            pdf.SetFontSize(7);
            pdf.DrawText(x + XNumero, y, std::to_string(v), Alignment::Left);
            pdf.SetFontSize(8);
            ++vuote;
        }
        if (metrica)
            VersoMetrico(pdf, x + XVerso, y, verso(i), 8, SpazioVerso);
        else
            VersoInSpazio(pdf, x + XVerso, y, verso(i), SpazioVerso);
        if (v == VersiPerColonna || v == 2 * VersiPerColonna)
            vuote = 0;
    }
}

} // namespace

void VersiInColonne(clsPDFCreator& pdf, std::span<const std::string> versi, float y0, bool metrica)
{
    Colonne(
        pdf, versi.size(), y0, [&](std::size_t i) -> std::string_view { return versi[i]; },
        metrica);
}

void VersiInColonne(clsPDFCreator& pdf, std::span<const std::string_view> versiLatin1, float y0)
{
    // Each verse converted into the same buffer, which the writer has read before the next.
    std::string utf8;
    Colonne(pdf, versiLatin1.size(), y0, [&](std::size_t i) -> std::string_view {
        utf8.clear();
        orvanta::core::AggiungiDaLatin1(utf8, versiLatin1[i]);
        return utf8;
    });
}

void StampaCanto(const Lavoro& lavoro, std::string_view libro, int canto,
                 const std::vector<std::string>& versi, bool metrica)
{
    clsPDFCreator pdf;
    ApriDocumento(pdf, lavoro);
    IntestazioneCanto(pdf, libro, canto);
    pdf.SetFont("Times New Roman", 8, FontStyle::Regular);
    VersiInColonne(pdf, versi, 3.5f, metrica);
    ChiudiDocumento(pdf, lavoro);
}

void StampaVersi(const Lavoro& lavoro, std::string_view libro, int canto, int primo, int ultimo,
                 const std::vector<std::string>& versi, bool metrica)
{
    if (primo < 0 || ultimo < primo || static_cast<std::size_t>(ultimo) >= versi.size())
        throw std::out_of_range("versi " + std::to_string(primo + 1) + " - " +
                                std::to_string(ultimo + 1) + " fuori dal canto di " +
                                std::to_string(versi.size()) + " versi");
    clsPDFCreator pdf;
    ApriDocumento(pdf, lavoro);
    IntestazioneCanto(pdf, libro, canto);
    pdf.SetFontSize(10);
    pdf.DrawText(MezzaPagina, 3.3f,
                 primo == ultimo
                     ? "Verso " + std::to_string(primo + 1)
                     : "Versi " + std::to_string(primo + 1) + " - " + std::to_string(ultimo + 1),
                 Alignment::Centre);
    pdf.SetFont("Times New Roman", 8, FontStyle::Regular);
    // Empty rows follow the tercets of the canto, not of the selection.
    int vuote = 0;
    for (int i = primo; i <= ultimo; ++i) {
        const int v = i + 1;
        const float y = 4 + AltezzaRiga * static_cast<float>(i - primo + vuote);
        if (orvanta::core::FineTerzina(v)) {
            pdf.SetFontSize(7);
            pdf.DrawText(7, y, std::to_string(v), Alignment::Left);
            ++vuote;
        }
        pdf.SetFontSize(8);
        const std::string& verso = versi[static_cast<std::size_t>(i)];
        if (metrica)
            VersoMetrico(pdf, 8, y, verso, 8, std::numeric_limits<float>::infinity());
        else
            pdf.DrawText(8, y, verso, Alignment::Left);
    }
    ChiudiDocumento(pdf, lavoro);
}

} // namespace orvanta::print::Stampe
