// The whole-work print: a cover, one page per canto laid out as the canto print, and a
// title page before the first canto of each later book.
#include "core/testo/cantiche.h"
#include "core/testo/numero_romano.h"
#include "core/testo/testo_poema.h"
#include "print/cornice.h"

namespace orvanta::print::Stampe {

namespace {

// The cover and the book title pages: ornaments, the poet, the title, the portrait, the
// book and the credit line; neither page number nor footer. The book's outline entry
// opens here.
void Frontespizio(clsPDFCreator& pdf, const Lavoro& lavoro, std::string_view libro)
{
    pdf.AddBookmark(libro, 0, 0);
    const std::string curva = lavoro.cartella + "curva.gif";
    const std::string fregio = lavoro.cartella + "fregio.gif";
    pdf.DrawImage(curva, 3, 5, 3.61f, 3.55f, 1, 0, 0);
    pdf.DrawImage(fregio, 6.61f, 5, 10.13f, 1.03f, 1, 0, 0);
    // Turned about its centre, the frieze stands upright under the corner.
    pdf.DrawImage(fregio, -1.5f, 13, 10.13f, 1.03f, 1, 0, 90);
    pdf.SetFont("Times New Roman", 18, FontStyle::Italic);
    pdf.DrawText(MezzaPagina, 8, "Vorlano Belmurri", Alignment::Centre);
    pdf.SetFontSize(26);
    pdf.DrawText(MezzaPagina, 9, "Ostrana Orvanta", Alignment::Centre);
    pdf.DrawImage(lavoro.cartella + "vorlano.gif", 9.5f, 11, 2, 2.2f, 1, 0, 0);
    pdf.SetFont("Times New Roman", 28, FontStyle::Italic);
    pdf.DrawText(MezzaPagina, 15, libro, Alignment::Centre);
    pdf.SetFont("Times New Roman", 6, FontStyle::Regular);
    pdf.DrawText(MezzaPagina, 28, Crediti(lavoro.impostazioni), Alignment::Centre);
}

// A canto's page, with its outline entry under its book's.
void PaginaCanto(clsPDFCreator& pdf, int c)
{
    const orvanta::core::Riferimento r = orvanta::core::RiferimentoCanto(c);
    NuovaPagina(pdf);
    pdf.AddBookmark("Canto " + orvanta::core::NumeroRomano(r.canto), 1, 0);
    NumeroPagina(pdf, 18.4f);
    RichiamaPiede(pdf);
    pdf.SetFont("Verdana", 14, FontStyle::BoldItalic);
    pdf.DrawText(MezzaPagina, 2,
                 std::string(orvanta::core::Cantiche[static_cast<std::size_t>(r.libro)].nome) +
                     " - Canto " + orvanta::core::NumeroRomano(r.canto),
                 Alignment::Centre);
    pdf.SetFont("Times New Roman", 8, FontStyle::Regular);
}

} // namespace

std::optional<orvanta::core::TabellaRighe> CaricaOpera(const std::string& cartella)
{
    return orvanta::core::TabellaOpera(cartella + "orvanta.plq");
}

void StampaOpera(const Lavoro& lavoro, const orvanta::core::TabellaRighe& RigheOpera)
{
    clsPDFCreator pdf;
    ApriDocumento(pdf, lavoro, true);
    Frontespizio(pdf, lavoro, orvanta::core::Cantiche[0].nome);
    const auto canti = CantiOpera(RigheOpera);
    for (std::size_t k = 0; k < canti.size(); ++k) {
        const int c = static_cast<int>(k) + 1;
        pdf.EndPage();
        const orvanta::core::Riferimento r = orvanta::core::RiferimentoCanto(c);
        if (r.canto == 1 && r.libro > 0) {
            NuovaPagina(pdf);
            Frontespizio(pdf, lavoro,
                         orvanta::core::Cantiche[static_cast<std::size_t>(r.libro)].nome);
            pdf.EndPage();
        }
        PaginaCanto(pdf, c);
        VersiInColonne(pdf, canti[k], 3.2f);
    }
    ChiudiDocumento(pdf, lavoro, {}, orvanta::pdf::TemplateNotFirstPage);
}

} // namespace orvanta::print::Stampe
