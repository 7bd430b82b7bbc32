// The one way the program writes its files: the bytes whole or the old file untouched, a
// private new file per writer, and what a killed writer left removed by the next run.
#include "core/sistema/scrittura_atomica.h"
#include "support/ambiente_temporaneo.h"
#include "support/file_ostili.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace orvanta::test;
using orvanta::core::RimuoviAvanzi;
using orvanta::core::ScriviFileAtomico;

void Scrivi(const fs::path& percorso, const std::string& byte)
{
    ScriviFileAtomico(percorso.string(),
                      {reinterpret_cast<const unsigned char*>(byte.data()), byte.size()});
}

std::set<std::string> Nomi(const fs::path& cartella)
{
    std::set<std::string> nomi;
    for (const auto& voce : fs::directory_iterator(cartella))
        nomi.insert(voce.path().filename().string());
    return nomi;
}

// Lets the child write at most `byte` bytes to any file: one more byte fails with EFBIG,
// or, with `uccidi`, kills the child by SIGXFSZ in the middle of its write.
void LimitaFile(rlim_t byte, bool uccidi)
{
    const rlimit nessunCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &nessunCore);
    const rlimit limite{byte, byte};
    ::setrlimit(RLIMIT_FSIZE, &limite);
    ::signal(SIGXFSZ, uccidi ? SIG_DFL : SIG_IGN);
}

TEST(ScriviFileAtomico, IByteEsattiInUnFilePrivatoENullAltro)
{
    AmbienteTemporaneo ambiente;
    const fs::path file = ambiente.Runtime() / "orvanta.plq";
    Scrivi(file, std::string("\r\nverso\r\n\0", 10));
    EXPECT_EQ(LeggiFile(file), std::string("\r\nverso\r\n\0", 10));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    Scrivi(file, "");
    EXPECT_EQ(LeggiFile(file), "");
    EXPECT_EQ(Nomi(ambiente.Runtime()), std::set<std::string>{"orvanta.plq"});
}

// The disk refuses the bytes half way: the target keeps its old bytes, no new file stays.
TEST(ScriviFileAtomico, UnaScritturaFallitaLasciaIlFileComEra)
{
    AmbienteTemporaneo ambiente;
    const fs::path file = ambiente.Runtime() / "orvanta.plq";
    ScriviFile(file, "vecchio");
    EXPECT_EQ(EsitoInUnFiglio([&] {
                  LimitaFile(1000, false);
                  try {
                      Scrivi(file, std::string(5000, 'x'));
                  } catch (const std::system_error& e) {
                      return e.code() == std::errc::file_too_large &&
                                     std::string(e.what()).find(file.string()) != std::string::npos
                                 ? 0
                                 : 2;
                  }
                  return 1;
              }),
              0);
    EXPECT_EQ(LeggiFile(file), "vecchio");
    EXPECT_EQ(Nomi(ambiente.Runtime()), std::set<std::string>{"orvanta.plq"});
}

// Writers of one name at once while a reader looks: every look finds one whole text.
TEST(ScriviFileAtomico, ScrittoriConcorrentiNonSiMescolano)
{
    AmbienteTemporaneo ambiente;
    const fs::path file = ambiente.Runtime() / "condiviso";
    constexpr int scrittori = 8;
    auto testo = [](int i) { return std::string(64 * 1024 + i, static_cast<char>('a' + i)); };
    Scrivi(file, testo(0));
    std::vector<pid_t> figli;
    for (int i = 0; i < scrittori; ++i) {
        const pid_t figlio = ::fork();
        ASSERT_GE(figlio, 0);
        if (figlio == 0) {
            for (int volta = 0; volta < 30; ++volta)
                Scrivi(file, testo(i));
            ::_exit(0);
        }
        figli.push_back(figlio);
    }
    int sguardi = 0, interi = 0;
    for (bool vivi = true; vivi; ++sguardi) {
        const std::string visto = LeggiFile(file);
        interi += !visto.empty() &&
                  visto.size() == 64 * 1024 + static_cast<std::size_t>(visto[0] - 'a') &&
                  std::all_of(visto.begin(), visto.end(), [&](char c) { return c == visto[0]; });
        vivi = false;
        for (const pid_t f : figli)
            vivi = vivi || ::waitpid(f, nullptr, WNOHANG) == 0;
    }
    EXPECT_EQ(interi, sguardi);
    for (const pid_t f : figli) {
        int stato = 0;
        ::waitpid(f, &stato, 0);
    }
    EXPECT_EQ(Nomi(ambiente.Runtime()), std::set<std::string>{"condiviso"});
}

// A writer killed in the middle of its write leaves a hidden file beside the target and
// the target untouched; the next run's clean-up removes the leftover.
TEST(RimuoviAvanzi, UnoScrittoreUccisoLasciaSoloUnAvanzoCheSparisce)
{
    AmbienteTemporaneo ambiente;
    const fs::path file = ambiente.Runtime() / "orvanta.plq";
    ScriviFile(file, "vecchio");
    EXPECT_EQ(EsitoInUnFiglio([&] {
                  LimitaFile(4096, true);
                  Scrivi(file, std::string(100000, 'x'));
                  return 0;
              }),
              -1);
    EXPECT_EQ(LeggiFile(file), "vecchio");
    const std::set<std::string> dopo = Nomi(ambiente.Runtime());
    ASSERT_EQ(dopo.size(), 2u);
    const std::string avanzo =
        *std::find_if(dopo.begin(), dopo.end(), [](const std::string& n) { return n[0] == '.'; });
    EXPECT_EQ(avanzo.rfind(".orvanta.plq.part-", 0), 0u) << avanzo;
    RimuoviAvanzi(ambiente.Runtime().string());
    EXPECT_EQ(Nomi(ambiente.Runtime()), std::set<std::string>{"orvanta.plq"});
}

// What the clean-up takes and what it leaves: only an unlocked regular file of a name a
// writer gives; a file a live writer holds, other names, a FIFO (never opened) and a
// folder stay.
TEST(RimuoviAvanzi, SoloGliAvanziDiChiNonViveVanno)
{
    AmbienteTemporaneo ambiente;
    const fs::path c = ambiente.Runtime();
    for (const char* nome : {".a.pdf.part-AbC123", ".b.part-zzzzzz", "a.pdf.part-AbC123",
                             ".a.pdf.part-AbC", ".a.pdf.partAbC1234", "Inferno_1.pdf"})
        ScriviFile(c / nome, "x");
    ASSERT_EQ(::mkfifo((c / ".f.part-FFFFFF").c_str(), 0600), 0);
    fs::create_directory(c / ".d.part-DDDDDD");
    ScriviFile(c / ".vivo.part-VVVVVV", "x");
    // The holder is another process, as a live writer is.
    const int esito = EsitoInUnFiglio([&] {
        const int fd = ::open((c / ".vivo.part-VVVVVV").c_str(), O_RDONLY);
        if (::flock(fd, LOCK_EX) != 0)
            return 1;
        const pid_t pulitore = ::fork();
        if (pulitore == 0) {
            RimuoviAvanzi(c.string());
            ::_exit(0);
        }
        int stato = 0;
        ::waitpid(pulitore, &stato, 0);
        return WIFEXITED(stato) ? WEXITSTATUS(stato) : 2;
    });
    EXPECT_EQ(esito, 0) << "-1: the clean-up blocked";
    EXPECT_EQ(Nomi(c),
              (std::set<std::string>{"a.pdf.part-AbC123", ".a.pdf.part-AbC", ".a.pdf.partAbC1234",
                                     "Inferno_1.pdf", ".f.part-FFFFFF", ".d.part-DDDDDD",
                                     ".vivo.part-VVVVVV"}));
}

} // namespace
