// The Italian reasons of failures: the table, and what the user reads for the errors the
// program and the PDF writer raise, including real ones from the system.
#include "core/sistema/motivi_errore.h"
#include "support/nomi_casi.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace {

using orvanta::core::MotivoErrore;
using orvanta::core::SpiegaErrore;

// Each case pairs an errno value with the exact Italian text MotivoErrore must return for it. The
// last case, 9999, has no entry of its own, so the expected text falls back to a form that carries
// the number itself.
struct CasoMotivo {
    int codice;
    const char* motivo;
};

// One test instance runs for each CasoMotivo. The instantiation below names each instance "errno"
// followed by the code, so a failing code shows in the test name.
class Motivi : public testing::TestWithParam<CasoMotivo> {};

TEST_P(Motivi, InItaliano)
{
    EXPECT_EQ(MotivoErrore(GetParam().codice), GetParam().motivo);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Codici, Motivi,
                         testing::Values(CasoMotivo{ENOENT, "File o cartella inesistente"},
                                         CasoMotivo{EACCES, "Permesso negato"},
                                         CasoMotivo{ENOSPC, "Spazio esaurito sul disco"},
                                         CasoMotivo{EISDIR, "È una cartella"},
                                         CasoMotivo{EROFS, "File system in sola lettura"},
                                         CasoMotivo{EPERM, "Operazione non permessa"},
                                         CasoMotivo{ENOTDIR, "Un elemento del percorso non è una cartella"},
                                         CasoMotivo{9999, "Errore di sistema n. 9999"}),
                         [](const auto& info) { return "errno" + std::to_string(info.param.codice); });
// clang-format on

struct CasoSpiegazione {
    // The nome field becomes the instance's name through NomeDalCampo. lancia throws the error
    // under test, and atteso is the whole line SpiegaErrore must produce for it.
    const char* nome;
    std::function<void()> lancia;
    std::string atteso;
};

class Spiegazioni : public testing::TestWithParam<CasoSpiegazione> {};

TEST_P(Spiegazioni, FileEMotivo)
{
    // The error is caught as std::exception, so system_error, filesystem_error, runtime_error and
    // bad_alloc all reach SpiegaErrore through their common base.
    try {
        GetParam().lancia();
        // This line is reached only if lancia returned without throwing, which counts as a failure
        // of the case itself.
        FAIL() << "nothing was thrown";
    } catch (const std::exception& e) {
        EXPECT_EQ(SpiegaErrore(e), GetParam().atteso) << e.what();
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Errori, Spiegazioni,
    testing::Values(
        // The program's own contexts are Italian already: they stay, the reason changes.
        CasoSpiegazione{"contesto del programma",
                        [] { throw std::system_error(EACCES, std::generic_category(), "impossibile scrivere /a/b.plq"); },
                        "impossibile scrivere /a/b.plq: Permesso negato"},
        // The writer names its file in quotes within an English context: the file stays.
        CasoSpiegazione{"contesto dello scrittore",
                        [] {
                            // The expected text drops the English words and keeps only the path
                            // between the quotes, followed by the Italian reason for ENOSPC.
                            throw std::system_error(ENOSPC, std::generic_category(),
                                                    "cannot write PDF file \"/tmp/x/numeri.pdf\"");
                        },
                        "/tmp/x/numeri.pdf: Spazio esaurito sul disco"},
        CasoSpiegazione{"senza contesto", [] { throw std::system_error(EROFS, std::system_category()); },
                        "File system in sola lettura"},
        CasoSpiegazione{"errore di filesystem",
                        [] {
                            // With a filesystem_error carrying one path, the expected line starts
                            // with that path, not the "cannot copy" context. A few lines below, an
                            // io_errc stream error must come back exactly as its own what() text.
                            throw std::filesystem::filesystem_error("cannot copy", "/x/y", {},
                                                                    std::make_error_code(std::errc::is_a_directory));
                        },
                        "/x/y: È una cartella"},
        // Errors that are not the system's keep their own (Italian) text.
        CasoSpiegazione{"altro errore", [] { throw std::runtime_error("Impossibile trovare il file /t/orvanta.plq"); },
                        "Impossibile trovare il file /t/orvanta.plq"},
        CasoSpiegazione{"memoria esaurita", [] { throw std::bad_alloc(); }, "Memoria esaurita"},
        CasoSpiegazione{"altra categoria",
                        [] { throw std::system_error(std::make_error_code(std::io_errc::stream), "lettura"); },
                        std::system_error(std::make_error_code(std::io_errc::stream), "lettura").what()}),
    orvanta::test::NomeDalCampo<&CasoSpiegazione::nome>());
// clang-format on

// The start-up message's form: the error number only when the system gave one.
TEST(SpiegaErrore, ConIlNumeroDelSistemaSoltanto)
{
    // A runtime_error has no system number, so the text comes back unchanged and nothing is
    // appended.
    EXPECT_EQ(orvanta::core::SpiegaErroreConNumero(std::runtime_error(
                  "Il file di blocco /r/orvanta.lock non \xC3\xA8 utilizzabile")),
              "Il file di blocco /r/orvanta.lock non \xC3\xA8 utilizzabile");
    // For a system_error the errno value is appended after " - ". The expected 28 is ENOSPC as
    // this platform numbers it.
    EXPECT_EQ(orvanta::core::SpiegaErroreConNumero(
                  std::system_error(ENOSPC, std::generic_category(), "impossibile scrivere /a")),
              "impossibile scrivere /a: Spazio esaurito sul disco - 28");
    // bad_alloc carries no error number either, so only the Italian reason is expected.
    EXPECT_EQ(orvanta::core::SpiegaErroreConNumero(std::bad_alloc()), "Memoria esaurita");
}

// Real failures of the system, as the file functions report them.
TEST(SpiegaErrore, FallimentiVeriDelSistema)
{
    // The process id in the folder name keeps separate runs of this test from sharing, or
    // removing, each other's files.
    const auto cartella =
        std::filesystem::temp_directory_path() / ("orvanta-motivi-" + std::to_string(::getpid()));
    std::filesystem::create_directories(cartella);
    std::error_code ec;
    // The error_code overload reports the missing source without throwing, so its raw value can be
    // handed straight to MotivoErrore.
    std::filesystem::copy_file(cartella / "manca", cartella / "copia", ec);
    EXPECT_EQ(MotivoErrore(ec.value()), "File o cartella inesistente");
    try {
        // The throwing overload fails the same way. The expected line names the source path, the
        // first of the two, rather than the destination.
        std::filesystem::copy_file(cartella / "manca", cartella / "copia");
        FAIL();
    } catch (const std::filesystem::filesystem_error& e) {
        EXPECT_EQ(SpiegaErrore(e), (cartella / "manca").string() + ": File o cartella inesistente");
    }
    // A regular file named "dentro" makes the path dentro/sotto pass through something that is not
    // a directory. Creating it then fails with ENOTDIR, not ENOENT.
    std::ofstream(cartella / "dentro").put('x');
    std::filesystem::create_directory(cartella / "dentro" / "sotto", ec);
    EXPECT_EQ(MotivoErrore(ec.value()), "Un elemento del percorso non è una cartella");
    std::filesystem::remove_all(cartella);
}

} // namespace
