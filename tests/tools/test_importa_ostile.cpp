// `orvanta-cli importa` on hostile editions: e-books that declare entities, small files that
// expand to much, files of blank lines. Each run is a child process with its address space
// capped and an alarm set, so that a blow-up or a loop ends the run (and fails the test)
// instead of the machine's memory or the suite; the peak memory it used is checked too.
#include "support/ambiente_temporaneo.h"
#include "support/edizioni/edizioni_di_prova.h"

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace orvanta::test;

// What one run may take: the memory the importer is allowed for any input, the address
// space past which the run is stopped, and the time after which it is taken for a hang.
constexpr long PiccoMassimoKb = 200 * 1024;
constexpr rlim_t SpazioMassimo = 1024ull * 1024 * 1024;
constexpr unsigned SecondiMassimi = 60;

struct Esito {
    int stato;   // the exit status, or -1 when a signal ended the run
    int segnale; // that signal (SIGALRM: it ran out of time)
    long piccoKb;
    std::string uscita; // standard output and error
};

Esito ImportaLimitato(const AmbienteTemporaneo& ambiente, const fs::path& file)
{
    const fs::path uscita = ambiente.Radice() / "uscita.txt";
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        const int fd = ::open(uscita.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        const rlimit spazio{SpazioMassimo, SpazioMassimo};
        ::setrlimit(RLIMIT_AS, &spazio);
        ::alarm(SecondiMassimi);
        ::execl(ORVANTA_CLI, ORVANTA_CLI, "importa", file.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int stato = 0;
    rusage uso{};
    ::wait4(figlio, &stato, 0, &uso);
    return {WIFEXITED(stato) ? WEXITSTATUS(stato) : -1, WIFSIGNALED(stato) ? WTERMSIG(stato) : 0,
            uso.ru_maxrss, LeggiFile(uscita)};
}

// A hostile edition, made in the folder given from the text given; and what must come of
// it: installed exactly that text (motivo empty) or refused for that reason.
struct Ostile {
    const char* nome;
    std::function<std::string(const fs::path& cartella, const std::string& formato)> fa;
    const char* motivo;
};

std::string EpubConEntita(const fs::path& cartella, const std::string& formato, const char* luogo)
{
    return Epub(LeggiOpera(formato), cartella, luogo);
}

// Lines of `riga` and blank lines in turn up to the size limit of an edition.
std::string Alterne(const std::string& riga, const std::string& vuote)
{
    std::string s;
    while (s.size() + riga.size() + vuote.size() <= 8u * 1024 * 1024)
        s += riga + vuote;
    return s;
}

class ImportaOstile : public testing::TestWithParam<Ostile> {};

TEST_P(ImportaOstile, FiniscePrestoEConPocaMemoria)
{
    const fs::path riferimento = TestoRiferimento();
    if (riferimento.empty())
        GTEST_SKIP() << "the reference poem text (../shared/data/reference) is absent";
    AmbienteTemporaneo ambiente;
    const std::string formato = LeggiFile(riferimento);
    const std::string edizione = GetParam().fa(ambiente.Radice(), formato);
    ASSERT_FALSE(edizione.empty()) << "the edition could not be made";
    const fs::path file = ambiente.Radice() / "edizione";
    ScriviFile(file, edizione);

    const Esito esito = ImportaLimitato(ambiente, file);
    EXPECT_NE(esito.segnale, SIGALRM) << "still running after " << SecondiMassimi << " s";
    EXPECT_LE(esito.piccoKb, PiccoMassimoKb) << esito.uscita;
    const fs::path installato = ambiente.Dati() / "orvanta" / "orvanta.plq";
    if (*GetParam().motivo == '\0') {
        EXPECT_EQ(esito.stato, 0) << esito.uscita;
        EXPECT_TRUE(fs::exists(installato) && LeggiFile(installato) == formato) << esito.uscita;
    } else {
        EXPECT_EQ(esito.stato, 1) << esito.uscita;
        EXPECT_NE(esito.uscita.find(GetParam().motivo), std::string::npos) << esito.uscita;
        EXPECT_FALSE(fs::exists(installato));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Casi, ImportaOstile,
    testing::Values(
        // An entity declared and used where a walk into its declaration would come back to
        // the root: the book still installs, the entity neither followed nor expanded.
        Ostile{"epub_entita_nel_contenitore",
               [](const fs::path& c, const std::string& f) { return EpubConEntita(c, f, "contenitore"); }, ""},
        Ostile{"epub_entita_nel_pacchetto",
               [](const fs::path& c, const std::string& f) { return EpubConEntita(c, f, "pacchetto"); }, ""},
        Ostile{"epub_entita_nei_documenti",
               [](const fs::path& c, const std::string& f) { return EpubConEntita(c, f, "documenti"); }, ""},
        Ostile{"epub_entita_annidate",
               [](const fs::path& c, const std::string& f) { return EpubConEntita(c, f, "risate"); },
               "content.opf che non è XML"},
        Ostile{"epub_di_30_mb_di_br",
               [](const fs::path& c, const std::string&) { return EpubOstile("br", c); }, "non contiene versi"},
        Ostile{"epub_con_un_documento_un_milione_di_volte",
               [](const fs::path& c, const std::string&) { return EpubOstile("spine", c); }, "troppo grande"},
        Ostile{"righe_brevi_e_vuote_alternate",
               [](const fs::path&, const std::string&) { return Alterne("a", "\n\n"); },
               "righe scritte"},
        Ostile{"solo_a_capo",
               [](const fs::path&, const std::string&) { return std::string(8u * 1024 * 1024, '\n'); },
               "non contiene versi"}),
    [](const auto& info) { return std::string(info.param.nome); });
// clang-format on

} // namespace
