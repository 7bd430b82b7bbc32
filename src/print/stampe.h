// The print jobs: each lays one view out as a PDF file with the program's own writer and
// hands the finished file on (to the desktop's viewer, in the program).
#pragma once

#include "core/fronte/archivio_fronte.h"
#include "core/note/archivio_note.h"
#include "core/sistema/impostazioni.h"
#include "core/studio/grafico.h"
#include "core/testo/cifre_opera.h"
#include "core/testo/testo_poema.h"
#include "pdf/clsPDFCreator.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::print::Stampe {

// What every job is given besides its own data.
struct Lavoro {
    // The PDF file to write; an existing file is replaced only once the new one is complete.
    std::string file;
    // The folder (ending with "/") where the job finds the pictures it draws.
    std::string cartella;
    // The credit line of the footers and the Creator and Producer properties.
    orvanta::core::Impostazioni impostazioni;
    // Receives the finished document (the viewer launch); nothing happens when empty.
    std::function<void(const orvanta::pdf::clsPDFCreator&)> consegna;
};

// The names of the jobs' files in the temporary folder.
inline constexpr std::string_view FileOpera = "orvanta.pdf";
inline constexpr std::string_view FileBiografia = "vorlano.pdf";
inline constexpr std::string_view FileNumeri = "numeri.pdf";
inline constexpr std::string_view FileInferno = "inferno.pdf";
inline constexpr std::string_view FilePurgatorio = "purgatorio.pdf";
inline constexpr std::string_view FileParadiso = "paradiso.pdf";
inline constexpr std::string_view FileNote = "note.pdf";
// Book + "_" + canto in decimal + ".pdf", shared by the canto and the verse print.
std::string FileCanto(std::string_view libro, int canto);

// The whole canto in up to three columns of 60 verses; item 0 of `versi` is verse 1. With
// `metrica` each verse shows its metre: its syllables parted, its joins and dieresis
// marked in grey, its stressed syllables in bold.
void StampaCanto(const Lavoro& lavoro, std::string_view libro, int canto,
                 const std::vector<std::string>& versi, bool metrica = false);
// Items `primo` to `ultimo` (0-based, at most 60) of the canto in one column. Throws
// std::out_of_range when the range is not inside the list.
void StampaVersi(const Lavoro& lavoro, std::string_view libro, int canto, int primo, int ultimo,
                 const std::vector<std::string>& versi, bool metrica = false);

// A second text beside the poem: how the print names it ("Nome (en)") and its lines of the
// canto printed.
struct AFronte {
    std::string titolo;
    orvanta::core::CantoAFronte canto;
};
// "Nome (lingua)".
std::string TitoloAFronte(const orvanta::core::TestoAFronte& testo);
// The second text `testo` beside canto `g` (1 to 100); no lines for a canto it lacks.
AFronte AFronteDelCanto(const orvanta::core::TestoAFronte& testo, int g);
// The canto, or its verses `primo` to `ultimo` (0-based), and the second text in two
// columns, aligned as the reader aligns them (core::AllineaCanto): line beside line, or
// block beside block, a block kept on one page when a page holds it. A selection takes the
// whole blocks it touches. Throws std::out_of_range when the range is not inside the list.
void StampaCantoAFronte(const Lavoro& lavoro, std::string_view libro, int canto,
                        const std::vector<std::string>& versi, const AFronte& fronte);
void StampaVersiAFronte(const Lavoro& lavoro, std::string_view libro, int canto, int primo,
                        int ultimo, const std::vector<std::string>& versi, const AFronte& fronte);

// Every line of cartella + "orvanta.plq"; no value when the file cannot be read.
std::optional<orvanta::core::TabellaRighe> CaricaOpera(const std::string& cartella);
// The cantos of that table (the core's cut, which the numbers page counts by too).
using orvanta::core::CantiOpera;
// The whole poem: a cover, one page per canto and a title page before each later book.
void StampaOpera(const Lavoro& lavoro, const orvanta::core::TabellaRighe& RigheOpera);

// The lines of cartella + "vorlano.plq" as one text split at its line ends (so with one
// empty line more at the end); no value when the file cannot be read.
std::optional<std::vector<std::string>> CaricaBiografia(const std::string& cartella);
// The same lines from a reader of the biography text.
std::vector<std::string> CaricaBiografia(orvanta::core::LettoreRighe& file);
// Line of the header of biography section `selezione` (1 to 8).
constexpr int RigaSezione(int selezione)
{
    return 3 * (selezione - 1);
}
// Section `selezione` (1 to 8) on one page, or with 0 every section, each on a page.
void StampaBiografia(const Lavoro& lavoro, const std::vector<std::string>& RigheBiografia,
                     int selezione);

// The numbers page with the figures of the installed text, and the portrait cartella +
// "vorlano.gif".
void StampaNumeri(const Lavoro& lavoro, const orvanta::core::CifreOpera& cifre);

// The structure diagrams of the three books.
void StampaInferno(const Lavoro& lavoro);
void StampaPurgatorio(const Lavoro& lavoro);
void StampaParadiso(const Lavoro& lavoro);

// A note and the tercet it stands under: item 0 of `terzina` is verse `primo` of the text
// in use (empty when the text no longer has the verse).
struct NotaConTerzina {
    orvanta::core::Annotazione nota;
    int primo;
    std::vector<std::string> terzina;
};
// The notes in the order given, each under its tercet, with a heading and an outline entry
// for each book and canto; a note whose verse no longer reads as it did says so.
void StampaNote(const Lavoro& lavoro, const std::vector<NotaConTerzina>& note);

// The charts of the study aids, two a page under the page's title `titolo` (UTF-8), each
// laid out as on screen (core::DisponiGrafico) in the series' colours on the white paper.
void StampaGrafici(const Lavoro& lavoro, std::string_view titolo,
                   std::span<const orvanta::core::Grafico> grafici);

} // namespace orvanta::print::Stampe
