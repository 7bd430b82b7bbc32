// The print jobs in one table: for each job the name the companion's `stampa` knows it by,
// the arguments it takes there, the rule of its file's name, the pictures it draws and
// the text it reads, and the call that draws it. The program's Print commands and the
// companion's `stampa` both run the jobs from this table, so a job that gains a picture
// changes here and in its drawing only.
#pragma once

#include "core/sistema/risorse.h"
#include "print/stampe.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::print::Stampe {

// A picture a job draws from its folder: the file's name there and the resource it is
// written from before the job runs.
struct Figura {
    std::string_view file;
    int risorsa;
};

// The text a job reads besides the verses its arguments select; each caller reads it
// from its own place (the program from its temporary folder, the companion from the
// text in use and its own bytes).
enum class Testo { Nessuno, Poema, Biografia };

// The arguments of a job, in the order the companion takes them. A canto is counted in
// its book, and the verses in the canto, so each comes after what it is counted in.
enum class Argomento { Libro, Canto, PrimoVerso, UltimoVerso, Sezione };

// One run of a job: its arguments and the text it reads, gathered by the caller.
struct Richiesta {
    std::string libro;
    int canto = 0;
    // Items of `versi`, from 0: the first and the last printed.
    int primo = 0;
    int ultimo = 0;
    // Biography section 1 to 8, or 0 for all of them.
    int sezione = 0;
    // The verses of the canto, item 0 being verse 1.
    std::vector<std::string> versi;
    // Testo::Poema: every line of the poem text.
    orvanta::core::TabellaRighe opera;
    // Testo::Biografia: the lines of the biography (CaricaBiografia).
    std::vector<std::string> biografia;
    // The verses with their metre marked, for the jobs of LavoriConMetrica.
    bool metrica = false;
    // A second text beside the verses, for the jobs of LavoriAFronte.
    std::optional<AFronte> fronte;
};

// The jobs that can mark the metre of their verses, and those that can set a second text
// beside them (not both at once).
inline constexpr std::string_view LavoriConMetrica[]{"canto", "versi"};
inline constexpr std::string_view LavoriAFronte[]{"canto", "versi"};

struct VoceCatalogo {
    // The companion's name for the job.
    std::string_view nome;
    // The first `obbligatori` arguments must be given; the others may be left out.
    std::span<const Argomento> argomenti;
    std::size_t obbligatori;
    // The name of the job's file in the temporary folder.
    std::string (*file)(const Richiesta&);
    // Written into the folder before the job runs.
    std::span<const Figura> figure;
    Testo testo;
    // Draws the document and hands it on.
    void (*stampa)(const Lavoro&, const Richiesta&);
};

template <const std::string_view& nome>
std::string FileFisso(const Richiesta&)
{
    return std::string(nome);
}

inline std::string FileDelCanto(const Richiesta& r)
{
    return FileCanto(r.libro, r.canto);
}

// The pictures the jobs draw.
inline constexpr Figura Ritratto{"vorlano.gif", orvanta::core::RisorsaRitratto};
inline constexpr Figura Curva{"curva.gif", orvanta::core::RisorsaCurva};
inline constexpr Figura Fregio{"fregio.gif", orvanta::core::RisorsaFregio};

inline constexpr Argomento ArgomentiCanto[]{Argomento::Libro, Argomento::Canto};
inline constexpr Argomento ArgomentiVersi[]{Argomento::Libro, Argomento::Canto,
                                            Argomento::PrimoVerso, Argomento::UltimoVerso};
inline constexpr Argomento ArgomentiBiografia[]{Argomento::Sezione};

inline constexpr Figura FigureNumeri[]{Ritratto};
inline constexpr Figura FigureOpera[]{Ritratto, Curva, Fregio};

inline constexpr VoceCatalogo Catalogo[]{
    {"canto",
     ArgomentiCanto,
     2,
     FileDelCanto,
     {},
     Testo::Nessuno,
     [](const Lavoro& l, const Richiesta& r) {
         if (r.fronte)
             StampaCantoAFronte(l, r.libro, r.canto, r.versi, *r.fronte);
         else
             StampaCanto(l, r.libro, r.canto, r.versi, r.metrica);
     }},
    {"versi",
     ArgomentiVersi,
     4,
     FileDelCanto,
     {},
     Testo::Nessuno,
     [](const Lavoro& l, const Richiesta& r) {
         if (r.fronte)
             StampaVersiAFronte(l, r.libro, r.canto, r.primo, r.ultimo, r.versi, *r.fronte);
         else
             StampaVersi(l, r.libro, r.canto, r.primo, r.ultimo, r.versi, r.metrica);
     }},
    {"opera",
     {},
     0,
     FileFisso<FileOpera>,
     FigureOpera,
     Testo::Poema,
     [](const Lavoro& l, const Richiesta& r) { StampaOpera(l, r.opera); }},
    {"biografia",
     ArgomentiBiografia,
     0,
     FileFisso<FileBiografia>,
     {},
     Testo::Biografia,
     [](const Lavoro& l, const Richiesta& r) { StampaBiografia(l, r.biografia, r.sezione); }},
    {"numeri",
     {},
     0,
     FileFisso<FileNumeri>,
     FigureNumeri,
     Testo::Poema,
     [](const Lavoro& l, const Richiesta& r) {
         StampaNumeri(l, orvanta::core::ContaCifre(r.opera));
     }},
    {"inferno",
     {},
     0,
     FileFisso<FileInferno>,
     {},
     Testo::Nessuno,
     [](const Lavoro& l, const Richiesta&) { StampaInferno(l); }},
    {"purgatorio",
     {},
     0,
     FileFisso<FilePurgatorio>,
     {},
     Testo::Nessuno,
     [](const Lavoro& l, const Richiesta&) { StampaPurgatorio(l); }},
    {"paradiso",
     {},
     0,
     FileFisso<FileParadiso>,
     {},
     Testo::Nessuno,
     [](const Lavoro& l, const Richiesta&) { StampaParadiso(l); }},
};

// The job of that name; none when the catalogue has no such job.
constexpr const VoceCatalogo* CercaLavoro(std::string_view nome)
{
    for (const VoceCatalogo& voce : Catalogo)
        if (voce.nome == nome)
            return &voce;
    return nullptr;
}

// A job the caller names in its own code: a name the catalogue lacks does not compile.
consteval const VoceCatalogo& Voce(std::string_view nome)
{
    return *CercaLavoro(nome);
}

} // namespace orvanta::print::Stampe
