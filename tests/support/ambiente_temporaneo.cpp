// Test helpers shared by the core and tool tests.
#include "ambiente_temporaneo.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <stdlib.h>
#include <sys/stat.h>

namespace orvanta::test {

namespace fs = std::filesystem;

// The three variable names are matched by index with the three paths set below: the runtime
// folder, the data folder and a config folder, all under the new root.
AmbienteTemporaneo::AmbienteTemporaneo()
    : salvate_{{"XDG_RUNTIME_DIR", false, {}},
               {"XDG_DATA_HOME", false, {}},
               {"XDG_CONFIG_HOME", false, {}}}
{
    // mkdtemp replaces the trailing XXXXXX in place, so the string's own buffer must be writable;
    // if it fails, the constructor throws before any variable is changed.
    std::string modello = (fs::temp_directory_path() / "orvanta-test-XXXXXX").string();
    if (!::mkdtemp(modello.data()))
        throw std::runtime_error("mkdtemp failed");
    radice_ = modello;
    // Only the runtime folder is created here, and it is limited to its owner. The data and config
    // folders are left for the code under test to create.
    fs::create_directory(Runtime());
    ::chmod(Runtime().c_str(), 0700);
    const fs::path valori[3] = {Runtime(), Dati(), radice_ / "config"};
    for (int i = 0; i < 3; ++i) {
        // The old value is saved before setenv overwrites it, so the destructor can tell a
        // variable that was unset from one that was set to an empty string.
        if (const char* v = std::getenv(salvate_[i].nome)) {
            salvate_[i].c_era = true;
            salvate_[i].valore = v;
        }
        ::setenv(salvate_[i].nome, valori[i].c_str(), 1);
    }
}

AmbienteTemporaneo::~AmbienteTemporaneo()
{
    // A variable that was absent is unset again rather than left set to an empty value.
    for (const auto& s : salvate_) {
        if (s.c_era)
            ::setenv(s.nome, s.valore.c_str(), 1);
        else
            ::unsetenv(s.nome);
    }
    // Owner rights are restored on the root before removal. Errors go into ec, so the destructor
    // never throws.
    std::error_code ec;
    fs::permissions(radice_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(radice_, ec);
}

std::string LeggiFile(const fs::path& percorso)
{
    // The file is read in binary, so CR LF and other bytes come back unchanged. A file that cannot
    // be opened throws instead of reading as empty.
    std::ifstream in(percorso, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + percorso.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

void ScriviFile(const fs::path& percorso, const std::string& byte)
{
    // The stream state is checked after the write, so a failure to open and a failure to write
    // both throw.
    std::ofstream out(percorso, std::ios::binary | std::ios::trunc);
    out << byte;
    if (!out)
        throw std::runtime_error("cannot write " + percorso.string());
}

fs::path TestoSostitutivo()
{
    return fs::path(ORVANTA_SOURCE_DIR) / "resources" / "orvanta.plq";
}

fs::path TestoRiferimento()
{
    // When the file is absent, the result is an empty path, which callers test with empty().
    const fs::path p(ORVANTA_REFERENCE_POEM);
    return fs::exists(p) ? p : fs::path();
}

std::vector<int> VersiPerCanto()
{
    // If the table cannot be opened, getline fails at once and the result is an empty vector.
    std::ifstream in(fs::path(ORVANTA_SOURCE_DIR) / ".." / "shared" / "data" /
                     "canto-verse-counts.tsv");
    std::vector<int> conte;
    std::string riga;
    while (std::getline(in, riga)) {
        // Blank lines and lines starting with # are skipped.
        if (riga.empty() || riga[0] == '#')
            continue;
        std::istringstream campi(riga);
        int g = 0, canto = 0, versi = 0;
        std::string libro;
        // Each row is read as four whitespace-separated fields, and only the fourth, the verse
        // count, is kept. If a row fails to parse, versi stays 0 and 0 is still pushed.
        campi >> g >> libro >> canto >> versi;
        conte.push_back(versi);
    }
    return conte;
}

} // namespace orvanta::test
