// What the tests of the reading views share: a fresh private folder and scripted dialogs
// for every test, the poem text put in place, and counts worked out independently.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QSet>
#include <QtTest>

#include "controlli.h"
#include "core/sistema/cartella_temp.h"
#include "core/studio/stato.h"
#include "dialoghi_finti.h"
#include "support/ambiente_temporaneo.h"
#include "support/conta_testo.h"
#include "views/Orvanta.h"
#include "views/preferenze_viste.h"

#include <filesystem>
#include <memory>

namespace orvanta::test {

// Per test: the environment, the dialogs, a fresh shared state and the preferences of the
// fresh folder (none), so that a place or a choice one test leaves is not the next one's.
struct BancoViste {
    std::unique_ptr<AmbienteTemporaneo> ambiente;
    std::unique_ptr<DialoghiFinti> dialoghi;
    orvanta::core::StatoApplicazione stato;

    void Prepara()
    {
        ambiente = std::make_unique<AmbienteTemporaneo>();
        orvanta::views::RicaricaPreferenze();
        dialoghi = std::make_unique<DialoghiFinti>();
        stato = {};
    }
    void Libera()
    {
        dialoghi.reset();
        ambiente.reset();
    }

    // A reader on this state, its verse list `larghezzaLista` wide, shown; null when the
    // window never appears.
    std::unique_ptr<orvanta::views::Orvanta> Lettore(int larghezzaLista)
    {
        auto vista = std::make_unique<orvanta::views::Orvanta>(stato);
        Controllo<QListWidget>(*vista, "List1")->setFixedWidth(larghezzaLista);
        vista->show();
        if (!QTest::qWaitForWindowExposed(vista.get()))
            return nullptr;
        QApplication::processEvents();
        return vista;
    }
};

// The two texts every search check runs on: the built-in one and the real one.
inline void TestiDaProvare()
{
    QTest::addColumn<QString>("testo");
    QTest::newRow("incorporato") << "incorporato";
    QTest::newRow("riferimento") << "riferimento";
}

// Copies that text where the views read it; false when the real text is absent.
inline bool PreparaTesto(const QString& testo)
{
    const auto sorgente =
        testo == "riferimento" ? TestoRiferimento() : std::filesystem::path(ORVANTA_POEM_FILE);
    return !sorgente.empty() &&
           std::filesystem::copy_file(sorgente, orvanta::core::CartellaTemp() + "orvanta.plq");
}

inline QSet<int> Selezionate(const QAbstractItemView* lista)
{
    QSet<int> righe;
    for (const QModelIndex& i : lista->selectionModel()->selectedIndexes())
        righe.insert(i.row());
    return righe;
}

} // namespace orvanta::test
