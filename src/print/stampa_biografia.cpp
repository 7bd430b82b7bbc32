// The biography print: one section on a page, or every section, each on a page of its own.
#include "core/testo/biografia.h"
#include "core/testo/latin1.h"
#include "core/testo/tronca_al_nul.h"
#include "print/cornice.h"

namespace orvanta::print::Stampe {

namespace {

// Header and text lines of the eighth section, whose text is a list and not a paragraph.
constexpr std::size_t RigaElenco = 22;

// Line k of the table, empty past its end.
std::string_view Riga(const std::vector<std::string>& righe, std::size_t k)
{
    return k < righe.size() ? std::string_view(righe[k]) : std::string_view();
}

// A header without its brackets, centred, and the section's entry of the outline, which
// opens its page.
void Titolo(clsPDFCreator& pdf, std::string_view intestazione, float y)
{
    const std::string_view nome = intestazione.size() < 2
                                      ? std::string_view()
                                      : intestazione.substr(1, intestazione.size() - 2);
    pdf.DrawText(MezzaPagina, y, nome, Alignment::Centre);
    pdf.AddBookmark(nome, 0, 0);
}

// The ";"-separated items of the list, one a line from y 4.
void Elenco(clsPDFCreator& pdf, std::string_view testo)
{
    float y = 4;
    for (std::size_t inizio = 0;; y += 0.5f) {
        const std::size_t fine = testo.find(';', inizio);
        pdf.DrawText(2, y, testo.substr(inizio, fine - inizio), Alignment::Left);
        if (fine == std::string_view::npos)
            break;
        inizio = fine + 1;
    }
}

void Paragrafo(clsPDFCreator& pdf, std::string_view testo, float y)
{
    std::string paragrafo(testo);
    pdf.DrawParagraph(2, y, 17, 22, paragrafo, 1, 0.8f, Alignment::Justified, 0);
}

} // namespace

std::optional<std::vector<std::string>> CaricaBiografia(const std::string& cartella)
{
    orvanta::core::LettoreRighe file(cartella + "vorlano.plq");
    if (!file.Aperto())
        return std::nullopt;
    return CaricaBiografia(file);
}

std::vector<std::string> CaricaBiografia(orvanta::core::LettoreRighe& file)
{
    const std::string testo = orvanta::core::LeggiTestoIni(file);
    std::vector<std::string> righe;
    const std::string_view t(testo);
    for (std::size_t inizio = 0;;) {
        const std::size_t fine = t.find("\r\n", inizio);
        righe.push_back(orvanta::core::DaLatin1(t.substr(inizio, fine - inizio)));
        if (fine == std::string_view::npos)
            break;
        inizio = fine + 2;
    }
    return righe;
}

void StampaBiografia(const Lavoro& lavoro, const std::vector<std::string>& RigheBiografia,
                     int selezione)
{
    clsPDFCreator pdf;
    ApriDocumento(pdf, lavoro);
    NumeroPagina(pdf);
    Cornice(pdf, "Vorlano Belmurri", "La vita e le opere", 2.5f);
    pdf.SetFont("Times New Roman", 12, FontStyle::Regular);
    if (selezione != 0) {
        const auto h = static_cast<std::size_t>(RigaSezione(selezione));
        Titolo(pdf, Riga(RigheBiografia, h), 3.5f);
        pdf.SetFontSize(11);
        if (h + 1 == RigaElenco)
            Elenco(pdf, Riga(RigheBiografia, RigaElenco));
        else
            Paragrafo(pdf, Riga(RigheBiografia, h + 1), 4);
    } else {
        for (std::size_t i = 0; i < RigheBiografia.size(); ++i) {
            const std::string_view riga = RigheBiografia[i];
            // The first section sits under the title lines, the others at the top.
            const float y = i <= 2 ? 3.5f : 2;
            // The file ends with a line of NUL characters, which is no text.
            if (orvanta::core::TroncaAlNul(riga).empty())
                continue;
            if (riga.front() == '[') {
                pdf.SetFontSize(12);
                Titolo(pdf, riga, y);
                continue;
            }
            pdf.SetFontSize(11);
            if (i == RigaElenco) {
                Elenco(pdf, riga);
                continue;
            }
            Paragrafo(pdf, riga, y + 0.5f);
            pdf.EndPage();
            NuovaPagina(pdf);
            NumeroPagina(pdf);
            RichiamaPiede(pdf);
        }
    }
    ChiudiDocumento(pdf, lavoro);
}

} // namespace orvanta::print::Stampe
