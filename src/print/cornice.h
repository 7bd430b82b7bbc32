// What the print jobs share: the document set-up, the page frame, the footer template
// defined after the last page, and the verse columns of a canto page.
#pragma once

#include "print/stampe.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::print::Stampe {

using orvanta::pdf::clsPDFCreator;
namespace Alignment = orvanta::pdf::Alignment;
namespace FontStyle = orvanta::pdf::FontStyle;
namespace ImageFilter = orvanta::pdf::ImageFilter;
namespace PathPaint = orvanta::pdf::PathPaint;

// The page's vertical centre line, on which everything centred is drawn.
inline constexpr float MezzaPagina = 10.5f;

// Properties, centimetres, A4 portrait without margin, the file opened and the first page
// begun. `filtri`: the jobs with pictures compress them with LZW.
void ApriDocumento(clsPDFCreator& pdf, const Lavoro& lavoro, bool filtri = false);

// Every later page of a job: the same values as the first, in the first one's label range.
void NuovaPagina(clsPDFCreator& pdf);

// "pag. " and the page number in Times 6 pt, ending at x.
void NumeroPagina(clsPDFCreator& pdf, float x = 18.5f);

// Plays the footer template, which ChiudiDocumento defines.
void RichiamaPiede(clsPDFCreator& pdf);

// The footer template played, then the title line at y 1.7 and the second line in 12 pt.
void Cornice(clsPDFCreator& pdf, std::string_view titolo, std::string_view seconda, float ySeconda);

// The credit line followed by the current year.
std::string Crediti(const orvanta::core::Impostazioni& impostazioni);

// Ends the last page, defines "Footers" (the credit line at the left, at the right
// `destra` or else "di " and the page total), ends the document and hands it on.
void ChiudiDocumento(clsPDFCreator& pdf, const Lavoro& lavoro, std::string_view destra = {},
                     int opzioni = orvanta::pdf::TemplateEveryPage);

// The page number, frame, title lines and the heading "Libro - Canto N" of the jobs of a
// canto's verses; leaves "Verdana" selected.
void IntestazioneCanto(clsPDFCreator& pdf, std::string_view libro, int canto);

// The words of a text (a tab parts them as a space does) in lines no wider than `larghezza`
// in the selected font; the text's own line ends are kept, and a word wider than the room
// stands on a line alone.
std::vector<std::string> RigheInLarghezza(clsPDFCreator& pdf, std::string_view testo,
                                          float larghezza);

// A verse at (x, y), narrowed to `spazio` when it is wider, as a typesetter would: its
// letters keep their height, and it never runs into what stands after it.
void VersoInSpazio(clsPDFCreator& pdf, float x, float y, std::string_view verso, float spazio);

// The verses of a canto in columns of 60 from row 0 at y0, every third numbered and
// followed by an empty row; item 0 is verse 1. Times 8 pt must be selected. A canto read on
// its own comes as UTF-8; a canto of the whole-work table as the text's ISO 8859-1 lines.
void VersiInColonne(clsPDFCreator& pdf, std::span<const std::string> versi, float y0,
                    bool metrica = false);
void VersiInColonne(clsPDFCreator& pdf, std::span<const std::string_view> versiLatin1, float y0);

} // namespace orvanta::print::Stampe
