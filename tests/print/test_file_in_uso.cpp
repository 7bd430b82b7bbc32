// The file-in-use test: a file held open by another process (as the viewer holds the last
// print) is reported, a missing or free file is not.
#include "print/file_in_uso.h"
#include "support/file_ostili.h"
#include "support/pdf_readers.h"

#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using orvanta::pdf::test::ScratchFolder;

// A child process that holds `percorso` open (a file or, with `cartella`, a folder) until
// the object goes.
class ProcessoCheTiene {
public:
    explicit ProcessoCheTiene(const std::string& percorso, bool cartella = false)
    {
        int pronto[2], fine[2];
        EXPECT_EQ(pipe(pronto), 0);
        EXPECT_EQ(pipe(fine), 0);
        pid_ = fork();
        if (pid_ == 0) {
            close(pronto[0]);
            close(fine[1]);
            const int fd = open(percorso.c_str(), cartella ? O_RDONLY | O_DIRECTORY : O_RDONLY);
            const char esito = fd >= 0 ? 'y' : 'n';
            (void)!write(pronto[1], &esito, 1);
            char c;
            (void)!read(fine[0], &c, 1);
            _exit(0);
        }
        close(pronto[1]);
        close(fine[0]);
        fine_ = fine[1];
        char esito = 'n';
        EXPECT_EQ(read(pronto[0], &esito, 1), 1);
        EXPECT_EQ(esito, 'y') << "the child could not open " << percorso;
        close(pronto[0]);
    }
    ~ProcessoCheTiene()
    {
        close(fine_);
        int stato = 0;
        waitpid(pid_, &stato, 0);
    }

private:
    pid_t pid_ = -1;
    int fine_ = -1;
};

class FileInUsoTest : public ::testing::Test {
protected:
    void SetUp() override { std::ofstream(file_) << "%PDF-1.4\n"; }

    // What VerificaFileInUso told the user, one entry a call.
    std::vector<std::string> Avvisi(const std::string& percorso, bool& inUso)
    {
        std::vector<std::string> avvisi;
        inUso = orvanta::print::FileInUso::VerificaFileInUso(
            percorso, [&](std::string_view t) { avvisi.emplace_back(t); });
        return avvisi;
    }

    ScratchFolder cartella_;
    std::string file_ = cartella_.File("Inferno_1.pdf").string();
};

TEST_F(FileInUsoTest, FileAssenteLiberoETenuto)
{
    const std::string assente = cartella_.File("orvanta.pdf").string();
    EXPECT_FALSE(orvanta::print::FileInUso::FileTrovato(assente));
    EXPECT_EQ(orvanta::print::FileInUso::FileBloccato(assente), -999);
    EXPECT_TRUE(orvanta::print::FileInUso::FileTrovato(file_));
    EXPECT_EQ(orvanta::print::FileInUso::FileBloccato(file_), 0);
    {
        const ProcessoCheTiene viewer(file_);
        EXPECT_EQ(orvanta::print::FileInUso::FileBloccato(file_), -1);
    }
    // Once the other process has let go the file is free again.
    EXPECT_EQ(orvanta::print::FileInUso::FileBloccato(file_), 0);
}

// A descriptor of this process counts as well: the file is in use whoever holds it.
TEST_F(FileInUsoTest, UnDescrittoreDiQuestoProcessoContaAncheLui)
{
    const int fd = open(file_.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(orvanta::print::FileInUso::FileBloccato(file_), -1);
    close(fd);
    EXPECT_EQ(orvanta::print::FileInUso::FileBloccato(file_), 0);
}

// A folder takes no lease: the answer comes from the descriptors listed under /proc.
TEST_F(FileInUsoTest, SenzaLeaseGuardaInProc)
{
    const std::string sotto = cartella_.File("sotto").string();
    std::filesystem::create_directory(sotto);
    EXPECT_EQ(orvanta::print::FileInUso::FileBloccato(sotto), 0);
    const ProcessoCheTiene processo(sotto, true);
    EXPECT_EQ(orvanta::print::FileInUso::FileBloccato(sotto), -1);
}

TEST_F(FileInUsoTest, IlMessaggioSoloQuandoIlFileETenuto)
{
    bool inUso = true;
    EXPECT_TRUE(Avvisi(cartella_.File("assente.pdf").string(), inUso).empty());
    EXPECT_FALSE(inUso);
    EXPECT_TRUE(Avvisi(file_, inUso).empty());
    EXPECT_FALSE(inUso);
    const ProcessoCheTiene viewer(file_);
    EXPECT_EQ(Avvisi(file_, inUso),
              std::vector<std::string>{"Il file \xC3\xA8 gi\xC3\xA0 aperto e in uso.\r"
                                       "Chiudere il file aperto e rilanciare la stampa."});
    EXPECT_TRUE(inUso);
}

// A viewer or an indexer that opens the file again and again, as the test takes its lease:
// the kernel's notice of each open must not end this process.
TEST_F(FileInUsoTest, UnProcessoCheApreIlFileDiContinuoNonCiFerma)
{
    constexpr int prove = 20000;
    int liberi = 0, tenuti = 0, altro = 0;
    {
        const orvanta::test::ApreDiContinuo lettore(file_);
        for (int i = 0; i < prove; ++i) {
            const auto risposta = orvanta::print::FileInUso::FileBloccato(file_);
            (risposta == 0 ? liberi : risposta == -1 ? tenuti : altro)++;
        }
    }
    EXPECT_EQ(altro, 0);
    EXPECT_EQ(liberi + tenuti, prove);
    EXPECT_GT(tenuti, 0) << "the other process never held the file as the test asked";
}

// What is not a regular file is answered from its entry: a FIFO with no writer is not
// waited on.
TEST_F(FileInUsoTest, UnaFifoNonSiApre)
{
    const std::string fifo = cartella_.File("fifo.pdf").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(orvanta::test::EsitoInUnFiglio(
                  [&] { return orvanta::print::FileInUso::FileBloccato(fifo) == 0 ? 0 : 1; }),
              0);
}

} // namespace
