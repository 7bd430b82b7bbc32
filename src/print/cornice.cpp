// The frame every print job shares: set-up, page frame and the "Footers" template, which
// is defined after the last page so that it can carry the page total.
#include "print/cornice.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace orvanta::print::Stampe {

namespace {

constexpr std::string_view Piede = "Footers";
constexpr float YPiede = 28;

int AnnoCorrente()
{
    const std::time_t adesso = std::time(nullptr);
    std::tm locale{};
    localtime_r(&adesso, &locale);
    return locale.tm_year + 1900;
}

// The folder a file lies in, links resolved, so that two spellings of one folder compare
// equal; the file itself need not exist.
std::filesystem::path CartellaDi(const std::string& file)
{
    std::error_code errore;
    const std::filesystem::path assoluto = std::filesystem::absolute(file, errore);
    return std::filesystem::weakly_canonical(assoluto.parent_path() / "x", errore).parent_path();
}

} // namespace

void ApriDocumento(clsPDFCreator& pdf, const Lavoro& lavoro, bool filtri)
{
    const orvanta::core::Impostazioni& i = lavoro.impostazioni;
    pdf.SetDocProperty("Ostrana Orvanta", "Orvanta", "Vorlano Belmurri", i.creatore, i.produttore,
                       "");
    pdf.SetScale(orvanta::pdf::ScaleCentimetre, 1.0f);
    pdf.SetPaperSize(orvanta::pdf::PaperA4, 0, 0);
    pdf.Margin(0);
    pdf.Orientation(0);
    if (filtri)
        pdf.FilterDecode(ImageFilter::LZW);
    pdf.PDFReader(0);
    // A print among the pictures, in the private folder, is its owner's alone as everything
    // else there; one written elsewhere is an ordinary file.
    if (!lavoro.cartella.empty() && CartellaDi(lavoro.file) == CartellaDi(lavoro.cartella + "x"))
        pdf.NewFileMode(0600);
    pdf.BeginDoc(lavoro.file);
    // One range of page labels from the first page: a viewer numbers the pages 1 to N as
    // the footers count them (covers and title pages included), where a range begun on
    // every page would label each of them 1.
    pdf.BeginPage(0, orvanta::pdf::LabelDecimal, "", -1);
}

void NuovaPagina(clsPDFCreator& pdf)
{
    pdf.BeginPage(0, orvanta::pdf::LabelNone, "", -1);
}

void NumeroPagina(clsPDFCreator& pdf, float x)
{
    pdf.SetFont("Times New Roman", 6, FontStyle::Regular);
    pdf.DrawText(x, YPiede, "pag. " + std::to_string(pdf.Pages()), Alignment::Right);
}

void RichiamaPiede(clsPDFCreator& pdf)
{
    pdf.PlayObject(Piede);
}

void Cornice(clsPDFCreator& pdf, std::string_view titolo, std::string_view seconda, float ySeconda)
{
    RichiamaPiede(pdf);
    pdf.SetFont("Verdana", 14, FontStyle::BoldItalic);
    pdf.DrawText(MezzaPagina, 1.7f, titolo, Alignment::Centre);
    pdf.SetFontSize(12);
    pdf.DrawText(MezzaPagina, ySeconda, seconda, Alignment::Centre);
}

std::string Crediti(const orvanta::core::Impostazioni& impostazioni)
{
    return impostazioni.rigaCrediti + std::to_string(AnnoCorrente());
}

void ChiudiDocumento(clsPDFCreator& pdf, const Lavoro& lavoro, std::string_view destra, int opzioni)
{
    pdf.EndPage();
    pdf.BeginObject(Piede, opzioni);
    pdf.SetFont("Times New Roman", 6, FontStyle::Regular);
    pdf.DrawText(2, YPiede, Crediti(lavoro.impostazioni), Alignment::Left);
    pdf.DrawText(19, YPiede,
                 destra.empty() ? "di " + std::to_string(pdf.Pages()) : std::string(destra),
                 Alignment::Right);
    pdf.EndObject();
    pdf.EndDoc();
    if (lavoro.consegna)
        lavoro.consegna(pdf);
}

std::vector<std::string> RigheInLarghezza(clsPDFCreator& pdf, std::string_view testo,
                                          float larghezza)
{
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    while (inizio <= testo.size()) {
        const std::size_t fine = std::min(testo.find('\n', inizio), testo.size());
        const std::string_view paragrafo = testo.substr(inizio, fine - inizio);
        std::string riga;
        std::size_t p = 0;
        while (p < paragrafo.size()) {
            const std::size_t spazio =
                std::min(paragrafo.find_first_of(" \t", p), paragrafo.size());
            const std::string_view parola = paragrafo.substr(p, spazio - p);
            p = spazio + 1;
            if (parola.empty())
                continue;
            const std::string con =
                riga.empty() ? std::string(parola) : riga + " " + std::string(parola);
            if (!riga.empty() && pdf.TextLength(con) > larghezza) {
                righe.push_back(riga);
                riga = parola;
            } else {
                riga = con;
            }
        }
        righe.push_back(riga);
        inizio = fine + 1;
    }
    return righe;
}

} // namespace orvanta::print::Stampe
