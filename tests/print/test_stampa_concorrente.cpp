// The companion's prints under faults and company, run as a user runs them: a viewer that
// keeps opening the file, ten prints of one job at once, a print killed half way. Nothing
// is killed from outside, nothing is lost, every refusal says why.
#include "print/file_in_uso.h"
#include "stampa_fixture.h"
#include "support/file_ostili.h"

#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <set>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using namespace orvanta::test;
namespace fs = std::filesystem;
namespace pt = orvanta::pdf::test;

struct Corsa {
    int stato; // as waitpid gives it
    std::string uscita, errori;
};

class StampaConcorrente : public StampaTest {
protected:
    // orvanta-cli with the arguments (through `sh -c` when `shell` prefixes them), its
    // output and errors kept in files of its own.
    Corsa Esegui(const std::vector<std::string>& argomenti, const std::string& shell = {}) const
    {
        static std::atomic<int> numero{0};
        const std::string n = std::to_string(numero++);
        const fs::path uscita = ambiente_->Radice() / ("uscita" + n),
                       errori = ambiente_->Radice() / ("errori" + n);
        std::vector<std::string> parole{ORVANTA_CLI};
        parole.insert(parole.end(), argomenti.begin(), argomenti.end());
        if (!shell.empty()) {
            std::string comando = shell + "; exec";
            for (const std::string& p : parole)
                comando += " " + pt::Quote(p);
            parole = {"/bin/sh", "-c", comando};
        }
        std::vector<char*> argv;
        for (std::string& p : parole)
            argv.push_back(p.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t azioni;
        posix_spawn_file_actions_init(&azioni);
        posix_spawn_file_actions_addopen(&azioni, 1, uscita.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&azioni, 2, errori.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        pid_t figlio = 0;
        const int errore = posix_spawn(&figlio, argv[0], &azioni, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&azioni);
        EXPECT_EQ(errore, 0);
        int stato = 0;
        waitpid(figlio, &stato, 0);
        return {stato, LeggiFile(uscita), LeggiFile(errori)};
    }

    // Delivered: exit 0 and the path; refused: exit 1 and the file-in-use message. Anything
    // else (a signal, another failure) is counted apart and shown.
    struct Conti {
        int consegnate = 0, inUso = 0, altro = 0;
    };
    // The companion writes the dialog's notice on one line: its CR becomes a blank.
    static std::string AvvisoInUso()
    {
        std::string riga(orvanta::print::FileInUso::MessaggioFileInUso);
        std::replace(riga.begin(), riga.end(), '\r', ' ');
        return "orvanta-cli: " + riga + "\n";
    }
    static void Conta(Conti& conti, const Corsa& c, const std::string& file)
    {
        if (WIFEXITED(c.stato) && WEXITSTATUS(c.stato) == 0 && c.uscita == file + "\n")
            ++conti.consegnate;
        else if (WIFEXITED(c.stato) && WEXITSTATUS(c.stato) == 1 && c.errori == AvvisoInUso())
            ++conti.inUso;
        else {
            ++conti.altro;
            ADD_FAILURE() << "status " << c.stato << (WIFSIGNALED(c.stato) ? " (signal)" : "")
                          << ": " << c.errori;
        }
    }

    std::set<std::string> Nascosti(const fs::path& cartella) const
    {
        std::set<std::string> nomi;
        for (const auto& voce : fs::directory_iterator(cartella))
            if (voce.path().filename().string()[0] == '.')
                nomi.insert(voce.path().filename().string());
        return nomi;
    }
};

// 200 prints while another process opens the file in a loop, as a viewer or an indexer
// does: each print delivers or says the file is in use; none is ended by a signal.
TEST_F(StampaConcorrente, DuecentoStampeMentreUnAltroApreIlFile)
{
    const std::string file = cartella_ + "inferno.pdf";
    ASSERT_EQ(Esegui({"stampa", "inferno"}).stato, 0);
    Conti conti;
    {
        const ApreDiContinuo lettore(file);
        for (int i = 0; i < 200; ++i)
            Conta(conti, Esegui({"stampa", "inferno"}), file);
    }
    EXPECT_EQ(conti.altro, 0);
    EXPECT_EQ(conti.consegnate + conti.inUso, 200);
    EXPECT_EQ(pt::QpdfProblems(file), "");
    RecordProperty("consegnate", conti.consegnate);
    RecordProperty("in_uso", conti.inUso);
}

// Ten prints of one job at once, three times, while a reader samples the final name: every
// sample is a whole PDF, every print delivers or says why, nothing half-written is left.
TEST_F(StampaConcorrente, DieciAllaVoltaSulloStessoFile)
{
    const std::string file = cartella_ + "vorlano.pdf";
    std::atomic<bool> finito{false};
    auto campionatore = std::async(std::launch::async, [&] {
        std::set<std::string> visti;
        while (!finito) {
            std::error_code ec;
            if (fs::exists(file, ec))
                visti.insert(LeggiFile(file));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return visti;
    });
    Conti conti;
    for (int giro = 0; giro < 3; ++giro) {
        std::vector<std::future<Corsa>> corse;
        for (int i = 0; i < 10; ++i)
            corse.push_back(std::async(std::launch::async, [&] {
                return Esegui({"stampa", "biografia"});
            }));
        for (auto& c : corse)
            Conta(conti, c.get(), file);
    }
    finito = true;
    const std::set<std::string> visti = campionatore.get();
    EXPECT_EQ(conti.altro, 0);
    EXPECT_GT(conti.consegnate, 0);
    ASSERT_FALSE(visti.empty());
    int campione = 0;
    for (const std::string& byte : visti) {
        const fs::path copia =
            ambiente_->Radice() / ("campione" + std::to_string(campione++) + ".pdf");
        ScriviFile(copia, byte);
        EXPECT_EQ(pt::QpdfProblems(copia), "") << "sample " << campione << " of " << visti.size();
    }
    EXPECT_EQ(PagineVerificate(file), 8);
    EXPECT_EQ(Nascosti(cartella_), std::set<std::string>{});
    RecordProperty("consegnate", conti.consegnate);
    RecordProperty("in_uso", conti.inUso);
    RecordProperty("campioni_diversi", static_cast<int>(visti.size()));
}

// A print killed half way (the disk quota of `ulimit -f` ends it by a signal) leaves the
// earlier file whole and only a hidden leftover beside it, which the next run removes:
// under -o in the folder of -o, in the temporary folder at the start of any companion
// command that writes.
TEST_F(StampaConcorrente, UnaStampaUccisaNonRovinaNulla)
{
    const std::string mio = (ambiente_->Radice() / "mio.pdf").string();
    for (const auto& [argomenti, file, dopo] :
         {std::tuple{std::vector<std::string>{"stampa", "inferno", "-o", mio}, mio,
                     std::vector<std::string>{"stampa", "inferno", "-o", mio}},
          std::tuple{std::vector<std::string>{"stampa", "paradiso"}, cartella_ + "paradiso.pdf",
                     std::vector<std::string>{"stampa", "numeri"}}}) {
        ASSERT_EQ(Esegui(argomenti).stato, 0);
        const std::string prima = LeggiFile(file);
        const Corsa uccisa = Esegui(argomenti, "ulimit -f 2");
        ASSERT_TRUE(WIFSIGNALED(uccisa.stato)) << uccisa.stato << uccisa.errori;
        EXPECT_EQ(WTERMSIG(uccisa.stato), SIGXFSZ);
        EXPECT_EQ(LeggiFile(file), prima);
        const fs::path cartella = fs::path(file).parent_path();
        EXPECT_EQ(Nascosti(cartella).size(), 1u);
        Esegui(dopo);
        EXPECT_EQ(Nascosti(cartella), std::set<std::string>{}) << file;
        EXPECT_EQ(pt::QpdfProblems(file), "");
    }
}

} // namespace
