// EstraiRisorsa writes the biography and the three pictures byte for byte, as the
// program carries them and as the project holds them.
#include "core/sistema/cartella_temp.h"
#include "core/sistema/risorse.h"
#include "immagini_magick.h"
#include "support/ambiente_temporaneo.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace orvanta::test;

struct Risorsa {
    const char* nome;
    int id;
};

constexpr Risorsa kRisorse[] = {
    {"vorlano.plq", orvanta::core::RisorsaBiografia},
    {"vorlano.gif", orvanta::core::RisorsaRitratto},
    {"curva.gif", orvanta::core::RisorsaCurva},
    {"fregio.gif", orvanta::core::RisorsaFregio},
};

TEST(EstraiRisorsa, ScriveBiografiaEImmaginiBytePerByte)
{
    AmbienteTemporaneo ambiente;
    for (const Risorsa& r : kRisorse) {
        SCOPED_TRACE(r.nome);
        const std::string progetto = LeggiFile(FileRisorsa(r.nome));
        ASSERT_FALSE(progetto.empty());
        // A stale, longer file must be replaced, not overwritten in part.
        const fs::path file = fs::path(orvanta::core::CartellaTemp()) / r.nome;
        ScriviFile(file, progetto + progetto);
        ASSERT_TRUE(orvanta::core::EstraiRisorsa(r.nome, r.id));
        const std::string scritto = LeggiFile(file);
        EXPECT_EQ(scritto.size(), progetto.size());
        EXPECT_TRUE(scritto == progetto) << "the extracted bytes differ";
    }
}

} // namespace
