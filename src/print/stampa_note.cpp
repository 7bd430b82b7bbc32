// The reader's notes as a PDF: each note under its tercet, in the order of the poem, with
// a heading and an outline entry for each book and each canto that has notes.
#include "core/testo/cantiche.h"
#include "core/testo/numero_romano.h"
#include "print/cornice.h"

#include <algorithm>

namespace orvanta::print::Stampe {

namespace {

constexpr float XNumero = 3.3f;
constexpr float XTesto = 3.6f;
constexpr float LarghezzaTesto = 18.5f - XTesto;
constexpr float AltezzaRiga = 0.45f;
constexpr float PrimaRiga = 3.6f;
constexpr float UltimaRiga = 27.2f;
// The lines a page holds below its heading.
constexpr int RighePerPagina = static_cast<int>((UltimaRiga - PrimaRiga) / AltezzaRiga);

std::vector<std::string> Righe(clsPDFCreator& pdf, std::string_view testo)
{
    return RigheInLarghezza(pdf, testo, LarghezzaTesto);
}

class Impaginatore {
public:
    explicit Impaginatore(clsPDFCreator& pdf) : pdf_(pdf) {}

    void Intestazione()
    {
        NumeroPagina(pdf_);
        Cornice(pdf_, "Vorlano Belmurri - Ostrana Orvanta", "Note di lettura", 2.5f);
        y_ = PrimaRiga;
    }

    // Goes to a new page unless `righe` more lines fit on this one; true when it did.
    bool Spazio(int righe)
    {
        if (y_ + AltezzaRiga * static_cast<float>(righe) <= UltimaRiga)
            return false;
        pdf_.EndPage();
        NuovaPagina(pdf_);
        Intestazione();
        return true;
    }

    // A heading with its outline entry; it keeps `seguito` lines of what follows with it.
    void Titolo(const std::string& testo, int livello, int seguito)
    {
        Spazio(2 + seguito);
        y_ += livello == 0 ? AltezzaRiga : AltezzaRiga / 2;
        pdf_.AddBookmark(testo, livello, 0);
        pdf_.SetFont("Verdana", livello == 0 ? 13.0f : 11.0f, FontStyle::Bold);
        pdf_.DrawText(livello == 0 ? MezzaPagina : XTesto, y_, testo,
                      livello == 0 ? Alignment::Centre : Alignment::Left);
        y_ += AltezzaRiga * 1.5f;
    }

    void Nota(const NotaConTerzina& n)
    {
        const orvanta::core::Annotazione& a = n.nota;
        const std::size_t indice = static_cast<std::size_t>(a.posto.verso - n.primo);
        const bool cambiato = indice >= n.terzina.size() || n.terzina[indice] != a.testoVerso;
        pdf_.SetFont("Times New Roman", 10, FontStyle::Italic);
        std::vector<std::string> righe = Righe(pdf_, a.testo);
        if (cambiato) {
            const auto era =
                Righe(pdf_, "(" + std::string(orvanta::core::VersoCambiato) +
                                ": la nota fu scritta per \xC2\xAB" + a.testoVerso + "\xC2\xBB)");
            righe.insert(righe.begin(), era.begin(), era.end());
        }
        // The tercet and the note together on one page when a page holds them; a longer
        // note goes on, line by line, on the pages after.
        Spazio(std::min(static_cast<int>(n.terzina.size() + righe.size()), RighePerPagina));
        for (std::size_t i = 0; i < n.terzina.size(); ++i) {
            const int verso = n.primo + static_cast<int>(i);
            pdf_.SetFont("Times New Roman", 7, FontStyle::Regular);
            pdf_.DrawText(XNumero, y_, std::to_string(verso), Alignment::Right);
            pdf_.SetFont("Times New Roman", 10,
                         verso == a.posto.verso ? FontStyle::Bold : FontStyle::Regular);
            pdf_.DrawText(XTesto, y_, n.terzina[i], Alignment::Left);
            y_ += AltezzaRiga;
        }
        for (const std::string& riga : righe) {
            Spazio(1);
            pdf_.SetFont("Times New Roman", 10, FontStyle::Italic);
            pdf_.DrawText(XTesto + 0.5f, y_, riga, Alignment::Left);
            y_ += AltezzaRiga;
        }
        y_ += AltezzaRiga / 2;
    }

private:
    clsPDFCreator& pdf_;
    float y_ = PrimaRiga;
};

} // namespace

void StampaNote(const Lavoro& lavoro, const std::vector<NotaConTerzina>& note)
{
    clsPDFCreator pdf;
    ApriDocumento(pdf, lavoro);
    Impaginatore pagina(pdf);
    pagina.Intestazione();
    if (note.empty()) {
        pdf.SetFont("Times New Roman", 10, FontStyle::Italic);
        pdf.DrawText(MezzaPagina, PrimaRiga + 1, "Nessuna nota.", Alignment::Centre);
    }
    const orvanta::core::PostoVerso nessuno{-1, -1, -1};
    orvanta::core::PostoVerso ultimo = nessuno;
    for (const NotaConTerzina& n : note) {
        const orvanta::core::PostoVerso& p = n.nota.posto;
        const int righe = static_cast<int>(n.terzina.size()) + 1;
        if (p.libro != ultimo.libro)
            pagina.Titolo(
                std::string(orvanta::core::Cantiche[static_cast<std::size_t>(p.libro)].nome), 0,
                2 + righe);
        if (p.libro != ultimo.libro || p.canto != ultimo.canto)
            pagina.Titolo("Canto " + orvanta::core::NumeroRomano(p.canto), 1, righe);
        pagina.Nota(n);
        ultimo = p;
    }
    ChiudiDocumento(pdf, lavoro);
}

} // namespace orvanta::print::Stampe
