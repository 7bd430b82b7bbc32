// The committed resources are exactly what their generator scripts write: a script
// changed without its output committed (or the reverse) fails here.
#include "immagini_magick.h"
#include "support/ambiente_temporaneo.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace orvanta::test;

// The scripts need Pillow; Debian's interpreter has it when python3-pil is installed,
// while a python3 found first on the PATH may be another installation without it.
std::string PythonConPillow()
{
    for (const char* interprete : {"/usr/bin/python3", "python3"})
        if (std::system((std::string(interprete) + " -c 'import PIL' >/dev/null 2>&1").c_str()) ==
            0)
            return interprete;
    return {};
}

TEST(Generatori, RiscrivonoEsattamenteIFileDelProgetto)
{
    const std::string python = PythonConPillow();
    if (python.empty())
        GTEST_SKIP()
            << "no Python 3 with Pillow (Debian package python3-pil) to run the generators";

    AmbienteTemporaneo ambiente;
    const fs::path copia = ambiente.Radice() / "resources";
    fs::create_directory(copia);
    for (const auto& file : fs::directory_iterator(FileRisorsa("")))
        if (file.path().extension() == ".py")
            fs::copy_file(file.path(), copia / file.path().filename());

    // Each script writes next to itself, so the copies write into the copy.
    for (const char* script : {"genera_biografia.py", "genera_immagini.py", "genera_icone.py"}) {
        const std::string comando =
            "cd " + Quota(copia) + " && " + python + " " + script + " >/dev/null";
        ASSERT_EQ(std::system(comando.c_str()), 0) << script;
    }

    int confrontati = 0;
    for (const auto& file : fs::recursive_directory_iterator(copia)) {
        const fs::path relativo = fs::relative(file.path(), copia);
        if (!file.is_regular_file() || file.path().extension() == ".py" ||
            relativo.begin()->string() == "__pycache__")
            continue;
        SCOPED_TRACE(relativo.string());
        // Compared whole, not printed: the files are binary and large.
        EXPECT_TRUE(LeggiFile(file.path()) == LeggiFile(FileRisorsa(relativo.string())))
            << "the committed file differs from what its generator writes now";
        ++confrontati;
    }
    // The biography, three GIFs, the strip, the cursor, the list and the icons at least.
    EXPECT_GE(confrontati, 8);
}

} // namespace
