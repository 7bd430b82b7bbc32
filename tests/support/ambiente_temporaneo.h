// Test helpers: a fresh private folder per test, pointed to by the XDG variables the
// program reads, and small file utilities.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orvanta::test {

// Creates a fresh folder (mode 0700) and points XDG_RUNTIME_DIR, XDG_DATA_HOME and
// XDG_CONFIG_HOME into it; restores the old values and removes the folder on destruction.
class AmbienteTemporaneo {
public:
    AmbienteTemporaneo();
    ~AmbienteTemporaneo();
    AmbienteTemporaneo(const AmbienteTemporaneo&) = delete;
    AmbienteTemporaneo& operator=(const AmbienteTemporaneo&) = delete;

    const std::filesystem::path& Radice() const { return radice_; }
    std::filesystem::path Runtime() const { return radice_ / "runtime"; }
    std::filesystem::path Dati() const { return radice_ / "data"; }

private:
    std::filesystem::path radice_;
    struct Salvata {
        const char* nome;
        bool c_era;
        std::string valore;
    };
    Salvata salvate_[3];
};

std::string LeggiFile(const std::filesystem::path& percorso);
void ScriviFile(const std::filesystem::path& percorso, const std::string& byte);

// The built-in stand-in text and the shared reference text (empty when absent).
std::filesystem::path TestoSostitutivo();
std::filesystem::path TestoRiferimento();

// Verses per canto, from the facts table beside the project (empty when absent).
std::vector<int> VersiPerCanto();

} // namespace orvanta::test
