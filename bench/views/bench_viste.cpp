// The reading views with the real text, off screen: opening the whole-work search, a
// first search that ends near the end of the poem, and a change of canto in the reader,
// without notes and with 100 notes and 100 bookmarks in each of the two cantos.
#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QListWidget>
#include <QPushButton>

#include "core/note/archivio_note.h"
#include "core/sistema/cartella_temp.h"
#include "core/sistema/risorse.h"
#include "core/studio/stato.h"
#include "support/gui/controlli.h"
#include "support/gui/dialoghi_finti.h"
#include "views/Orvanta.h"
#include "views/Ricerca.h"
#include "views/modello_opera.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <string>

namespace {

using orvanta::test::Controllo;

// The real text when it is beside the project, else the built-in stand-in, in a private
// temporary folder of this run.
void PreparaTesto()
{
    const std::filesystem::path riferimento(ORVANTA_REFERENCE_POEM);
    if (std::filesystem::exists(riferimento))
        std::filesystem::copy_file(riferimento, orvanta::core::CartellaTemp() + "orvanta.plq",
                                   std::filesystem::copy_options::overwrite_existing);
    else
        orvanta::core::EstraiRisorsa("orvanta.plq", orvanta::core::RisorsaPoema);
}

void Mostra(QWidget& vista)
{
    vista.resize(vista.sizeHint());
    vista.show();
    QApplication::processEvents();
}

void AperturaRicerca(benchmark::State& stato)
{
    orvanta::core::StatoApplicazione condiviso;
    for (auto _ : stato) {
        orvanta::views::Ricerca vista(condiviso);
        Mostra(vista);
        benchmark::DoNotOptimize(Controllo<QListView>(vista, "List1")->currentIndex());
    }
}
BENCHMARK(AperturaRicerca)->Unit(benchmark::kMillisecond);

// "&Cerca" with a verse of the last canto, from a selection of the whole list (one range)
// or of the hits of a common word (hundreds of single rows).
void PrimaRicercaVersoLaFine(benchmark::State& stato)
{
    orvanta::test::DialoghiFinti dialoghi;
    orvanta::core::StatoApplicazione condiviso;
    orvanta::views::Ricerca vista(condiviso);
    Mostra(vista);
    const auto& voci = vista.Modello().Voci();
    const QString finale = QString::fromStdString(voci[voci.size() - 10].testo);
    auto* List1 = Controllo<QListView>(vista, "List1");
    auto* successivo = Controllo<QPushButton>(vista, "btnFind", 1);
    const bool sparsa = stato.range(0) != 0;
    for (auto _ : stato) {
        stato.PauseTiming();
        if (sparsa) {
            dialoghi.testi = {QStringLiteral("amor")};
            vista.btnFind_Click(0);
            while (successivo->isEnabled())
                vista.btnFind_Click(1);
        } else {
            List1->selectAll();
        }
        dialoghi.testi = {finale};
        stato.ResumeTiming();
        vista.btnFind_Click(0);
    }
    if (List1->currentIndex().row() != static_cast<int>(voci.size()) - 10)
        stato.SkipWithError("the search did not land on the verse");
}
BENCHMARK(PrimaRicercaVersoLaFine)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("selezione_sparsa")
    ->Unit(benchmark::kMillisecond);

// A new notes store with `quante` notes and as many bookmarks in each of the cantos.
void PreparaNote(int quante, int libro, std::initializer_list<int> canti)
{
    std::filesystem::remove_all(std::filesystem::path(orvanta::core::PercorsoNote()).parent_path());
    auto note = orvanta::core::ApriNote().archivio;
    for (const int canto : canti)
        for (int v = 1; v <= quante; ++v) {
            note->ScriviNota({libro, canto, v}, "verso", "una nota di lettura su questo verso");
            note->AggiungiSegnalibro({libro, canto, v}, "verso");
        }
}

// The reader opened on its first canto (the notes store opened with it), with that canto
// holding as many notes and bookmarks as the argument says.
void AperturaLettore(benchmark::State& stato)
{
    PreparaNote(static_cast<int>(stato.range(0)), 0, {1});
    orvanta::core::StatoApplicazione condiviso;
    for (auto _ : stato) {
        orvanta::views::Orvanta vista(condiviso);
        Mostra(vista);
        benchmark::DoNotOptimize(Controllo<QListWidget>(vista, "List1")->currentRow());
    }
}
BENCHMARK(AperturaLettore)->Arg(0)->Arg(100)->ArgName("note")->Unit(benchmark::kMillisecond);

// Back and forth between the first canto of "Paradiso" and its last, the farthest in the
// file; each canto with as many notes and bookmarks as the argument says.
void CambioCanto(benchmark::State& stato)
{
    PreparaNote(static_cast<int>(stato.range(0)), 2, {1, 33});
    orvanta::core::StatoApplicazione condiviso;
    orvanta::views::Orvanta vista(condiviso);
    Mostra(vista);
    Controllo<QComboBox>(vista, "Libro")->setCurrentIndex(2);
    auto* Canti = Controllo<QComboBox>(vista, "Canti");
    int posizione = 0;
    for (auto _ : stato) {
        posizione = posizione == 0 ? 32 : 0;
        Canti->setCurrentIndex(posizione);
    }
}
BENCHMARK(CambioCanto)->Arg(0)->Arg(100)->ArgName("note")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    char cartella[] = "/tmp/orvanta-bench-XXXXXX";
    if (!::mkdtemp(cartella))
        return 1;
    ::setenv("XDG_RUNTIME_DIR", cartella, 1);
    // The reader's notes of this run, away from the user's own and from the text.
    ::setenv("XDG_DATA_HOME", (std::string(cartella) + "/dati").c_str(), 1);
    QApplication applicazione(argc, argv);
    PreparaTesto();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(cartella);
    return 0;
}
