// The reading views with the real text, off screen: opening the whole-work search, a
// first search that ends near the end of the poem, and a change of canto in the reader,
// without notes and with 100 notes and 100 bookmarks in each of the two cantos, and with a
// second text beside the verses; the reader
// with the longest canto at 24 pt laid out and painted in a window that grows to
// 2560 x 1600, a zoom step, and a search hit opened in its canto.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListView>
#include <QListWidget>
#include <QPushButton>

#include "core/fronte/archivio_fronte.h"
#include "core/note/archivio_note.h"
#include "core/sistema/cartella_temp.h"
#include "core/sistema/risorse.h"
#include "core/studio/stato.h"
#include "core/testo/cantiche.h"
#include "core/testo/testo_poema.h"
#include "support/gui/controlli.h"
#include "support/gui/dialoghi_finti.h"
#include "views/Orvanta.h"
#include "views/Ricerca.h"
#include "views/colonna_fronte.h"
#include "views/modello_opera.h"
#include "views/navigazione.h"
#include "views/preferenze_viste.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <map>
#include <memory>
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
// file; each canto with as many notes and bookmarks as the first argument says, its
// verses plain or with their metre marked, laid out and drawn as the list shows them.
void CambioCanto(benchmark::State& stato)
{
    PreparaNote(static_cast<int>(stato.range(0)), 2, {1, 33});
    orvanta::core::StatoApplicazione condiviso;
    orvanta::views::Orvanta vista(condiviso);
    Mostra(vista);
    Controllo<QAction>(vista, "Metrica")->setChecked(stato.range(1) != 0);
    Controllo<QComboBox>(vista, "Libro")->setCurrentIndex(2);
    auto* Canti = Controllo<QComboBox>(vista, "Canti");
    QWidget* foglio = Controllo<QListWidget>(vista, "List1")->viewport();
    int posizione = 0;
    for (auto _ : stato) {
        posizione = posizione == 0 ? 32 : 0;
        Canti->setCurrentIndex(posizione);
        foglio->repaint();
    }
    Controllo<QAction>(vista, "Metrica")->setChecked(false);
}
BENCHMARK(CambioCanto)
    ->Args({0, 0})
    ->Args({100, 0})
    ->Args({0, 1})
    ->ArgNames({"note", "metrica"})
    ->Unit(benchmark::kMillisecond);

// A second text of the poem's size kept in the store: each canto's verses with a word
// changed in every fifth, as an Italian edition (`lingua` "it", whose readings the reader
// compares) or as a translation.
void PreparaFronte(const std::string& nome, const std::string& lingua)
{
    orvanta::core::TestoAFronte testo{nome, lingua, {}};
    const std::string poema = orvanta::core::CartellaTemp() + "orvanta.plq";
    for (int g = 1; g <= orvanta::core::NumeroCanti; ++g) {
        orvanta::core::CantoAFronte canto;
        canto.righe = orvanta::core::LeggiCanto(poema, g).value_or(std::vector<std::string>{});
        for (std::size_t v = 0; v < canto.righe.size(); v += 5)
            canto.righe[v] += " altra";
        testo.canti.push_back(std::move(canto));
    }
    orvanta::core::SalvaTestoAFronte(testo);
}

// The same back and forth with a second text in its column, line beside line: a
// translation, or an Italian edition whose differing verses are marked.
void CambioCantoAFronte(benchmark::State& stato)
{
    PreparaNote(0, 2, {1, 33});
    const bool edizione = stato.range(0) != 0;
    PreparaFronte(edizione ? "edizione" : "traduzione", edizione ? "it" : "en");
    orvanta::core::StatoApplicazione condiviso;
    orvanta::views::Orvanta vista(condiviso);
    Mostra(vista);
    vista.MostraTestoAFronte(edizione ? "edizione" : "traduzione");
    Controllo<QComboBox>(vista, "Libro")->setCurrentIndex(2);
    auto* Canti = Controllo<QComboBox>(vista, "Canti");
    auto* List1 = Controllo<QListWidget>(vista, "List1");
    int posizione = 0;
    for (auto _ : stato) {
        posizione = posizione == 0 ? 32 : 0;
        Canti->setCurrentIndex(posizione);
        List1->viewport()->repaint();
    }
    if (!vista.TestoAFronte() || List1->item(0)->data(orvanta::views::RuoloFronte).isNull())
        stato.SkipWithError("the second text is not beside the verses");
    vista.MostraTestoAFronte({});
}
BENCHMARK(CambioCantoAFronte)->Arg(0)->Arg(1)->ArgName("edizione")->Unit(benchmark::kMillisecond);

// The canto with the most verses, as the whole-work list counts them.
orvanta::core::Riferimento CantoPiuLungo(const std::vector<orvanta::core::VoceOpera>& voci)
{
    std::map<int, int> versi;
    for (const auto& voce : voci)
        if (voce.testo.c_str()[0] != '\0')
            ++versi[voce.canto];
    const auto massimo = std::max_element(versi.begin(), versi.end(),
                                          [](auto a, auto b) { return a.second < b.second; });
    return orvanta::core::RiferimentoCanto(massimo->first);
}

// The reader's text size kept in the preferences while it lives, as if chosen before.
struct ZoomScelto {
    explicit ZoomScelto(int punti)
    {
        orvanta::views::PreferenzeCorrenti().Imposta("zoom.lettore", punti);
    }
    ~ZoomScelto() { orvanta::views::PreferenzeCorrenti().Imposta("zoom.lettore", std::string()); }
};

// The reader on the longest canto with its text at `punti` points, shown at the smallest
// size of the main window, inside a window as large as the largest size measured (a child's
// resize takes effect at once, as the main window's views do when it grows).
struct LettoreLungo {
    explicit LettoreLungo(int punti) : zoom(punti)
    {
        orvanta::views::Ricerca ricerca(condiviso);
        const auto canto = CantoPiuLungo(ricerca.Modello().Voci());
        finestra.resize(2560, 1600);
        vista = std::make_unique<orvanta::views::Orvanta>(condiviso, &finestra);
        finestra.show();
        vista->resize(725, 510);
        vista->MostraVerso(canto.libro, canto.canto, 1);
        QApplication::processEvents();
    }

    // Lays the view out at `dimensione` and paints it once, as a window manager's resize
    // does: the verse list's own layout runs at once instead of after its coalescing delay.
    void Ridimensiona(QSize dimensione)
    {
        vista->resize(dimensione);
        List1()->doItemsLayout();
        vista->repaint();
    }

    QListWidget* List1() const { return Controllo<QListWidget>(*vista, "List1"); }

    ZoomScelto zoom;
    orvanta::core::StatoApplicazione condiviso;
    QWidget finestra;
    std::unique_ptr<orvanta::views::Orvanta> vista;
};

// From the main window's smallest size to 2560 x 1600: each iteration times the growth,
// its layout (every verse measured again) and its paint; the way back is not timed.
void RidimensionaCantoLungo(benchmark::State& stato)
{
    LettoreLungo lettore(24);
    int larghezza = 0;
    for (auto _ : stato) {
        lettore.Ridimensiona(QSize(2560, 1600));
        stato.PauseTiming();
        const QListWidget* lista = lettore.List1();
        larghezza = lista->visualItemRect(lista->item(lista->count() - 1)).width();
        if (larghezza != lista->viewport()->width() || larghezza < 2000)
            larghezza = 0;
        lettore.Ridimensiona(QSize(725, 510));
        QApplication::processEvents();
        stato.ResumeTiming();
    }
    if (larghezza == 0)
        stato.SkipWithError("the verses were not laid out at the new width");
}
BENCHMARK(RidimensionaCantoLungo)->Unit(benchmark::kMillisecond);

// Ctrl++ then Ctrl+- alternately on the longest canto, in a 1920 x 1080 view: each step
// sets the size (remembered in the preferences), lays the verses out again and paints.
void PassoZoom(benchmark::State& stato)
{
    LettoreLungo lettore(24);
    lettore.Ridimensiona(QSize(1920, 1080));
    QApplication::processEvents();
    QListWidget* List1 = lettore.List1();
    bool piu = false;
    for (auto _ : stato) {
        piu = !piu;
        QKeyEvent tasto(QEvent::KeyPress, piu ? Qt::Key_Plus : Qt::Key_Minus, Qt::ControlModifier);
        QApplication::sendEvent(List1, &tasto);
        List1->doItemsLayout();
        lettore.vista->repaint();
    }
    if (List1->font().pointSize() != (piu ? 25 : 24))
        stato.SkipWithError("the zoom keys did not reach the verse list");
}
BENCHMARK(PassoZoom)->Unit(benchmark::kMillisecond);

// What the main window does with a hit: the reader shown on its verse and painted.
class ApreNelLettore : public orvanta::views::Navigazione {
public:
    explicit ApreNelLettore(orvanta::views::Orvanta& lettore) : lettore_(lettore) {}
    void VaiAlVerso(int libro, int canto, int verso) override
    {
        lettore_.MostraVerso(libro, canto, verso);
        lettore_.repaint();
    }

private:
    orvanta::views::Orvanta& lettore_;
};

// Enter on a hit of the whole-work search, alternately one in the first canto and one in
// the last, so that every opening loads and paints another canto.
void AperturaColpo(benchmark::State& stato)
{
    orvanta::core::StatoApplicazione condiviso;
    orvanta::views::Orvanta lettore(condiviso);
    Mostra(lettore);
    ApreNelLettore navigazione(lettore);
    orvanta::views::Ricerca vista(navigazione, condiviso);
    Mostra(vista);
    auto* List1 = Controllo<QListView>(vista, "List1");
    const int ultimo = static_cast<int>(vista.Modello().Voci().size()) - 10;
    bool primo = false;
    for (auto _ : stato) {
        primo = !primo;
        stato.PauseTiming();
        List1->setCurrentIndex(List1->model()->index(primo ? 10 : ultimo, 0));
        stato.ResumeTiming();
        QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(List1, &invio);
    }
    if (Controllo<QComboBox>(lettore, "Libro")->currentIndex() != (primo ? 0 : 2))
        stato.SkipWithError("Enter did not open the hit in the reader");
}
BENCHMARK(AperturaColpo)->Unit(benchmark::kMillisecond);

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
    // Its choices (the place read, the zoom, Metrica) away from the user's preferences.
    ::setenv("XDG_CONFIG_HOME", (std::string(cartella) + "/config").c_str(), 1);
    QApplication applicazione(argc, argv);
    PreparaTesto();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(cartella);
    return 0;
}
