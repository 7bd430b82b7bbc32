// The reader's preferences: "key = value" lines, UTF-8.
#include "core/sistema/preferenze.h"

#include "core/sistema/cartelle_xdg.h"
#include "core/sistema/file_chiavi.h"
#include "core/sistema/scrittura_atomica.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace orvanta::core {

// Only the whole text as a decimal number counts: from_chars takes an optional minus and digits,
// with no plus sign or blanks, so "12px" or " 12" gives `predefinito`.
int Preferenze::Intero(const std::string& chiave, int predefinito, int minimo, int massimo) const
{
    const auto voce = voci_.find(chiave);
    if (voce == voci_.end())
        return predefinito;
    const std::string& testo = voce->second;
    long long valore = 0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    // Emptiness is tested first, which keeps front() below from reading an empty string; a lone
    // "-" leaves fine at the start and also gives the default.
    if (testo.empty() || fine != testo.data() + testo.size())
        return predefinito;
    // Digits too many for long long still reach the end, so the sign picks the bound:
    // "99999999999999999999" gives massimo.
    if (errore == std::errc::result_out_of_range)
        return testo.front() == '-' ? minimo : massimo;
    return static_cast<int>(std::clamp<long long>(valore, minimo, massimo));
}

bool Preferenze::VeroFalso(const std::string& chiave, bool predefinito) const
{
    const auto voce = voci_.find(chiave);
    // Only the exact UTF-8 texts "sì" and "no" count; "si", "Sì" or "1" give `predefinito`.
    if (voce == voci_.end() || (voce->second != "sì" && voce->second != "no"))
        return predefinito;
    return voce->second == "sì";
}

std::string Preferenze::Testo(const std::string& chiave, const std::string& predefinito) const
{
    const auto voce = voci_.find(chiave);
    return voce == voci_.end() ? predefinito : voce->second;
}

void Preferenze::Imposta(const std::string& chiave, int valore)
{
    voci_[chiave] = std::to_string(valore);
}

void Preferenze::ImpostaVeroFalso(const std::string& chiave, bool valore)
{
    voci_[chiave] = valore ? "sì" : "no";
}

void Preferenze::Imposta(const std::string& chiave, const std::string& valore)
{
    // Each CR or LF byte becomes one blank, so "a\r\nb" is stored as "a  b".
    std::string riga = valore;
    std::replace_if(
        riga.begin(), riga.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    voci_[chiave] = riga;
}

std::string PercorsoPreferenze()
{
    return CartellaBaseXdg("XDG_CONFIG_HOME", "/.config") + "/orvanta/lettura.conf";
}

Preferenze LeggiPreferenze()
{
    Preferenze preferenze;
    // Every key read goes through the text Imposta, so its line ends are blanked, and a later
    // value for the same key replaces an earlier one.
    LeggiChiavi(PercorsoPreferenze(), [&](const std::string& chiave, const std::string& valore) {
        preferenze.Imposta(chiave, valore);
    });
    return preferenze;
}

void ScriviPreferenze(const Preferenze& preferenze)
{
    std::string testo = "# Ostrana Orvanta: what the reader chose and where they were.\n";
    for (const auto& [chiave, valore] : preferenze.Voci())
        testo += chiave + " = \"" + valore + "\"\n";
    const std::filesystem::path percorso = PercorsoPreferenze();
    // ScriviFileAtomico creates its temporary file in this folder, so the folder must exist first;
    // create_directories throws std::filesystem_error, a std::system_error, when it cannot.
    std::filesystem::create_directories(percorso.parent_path());
    ScriviFileAtomico(percorso.string(),
                      {reinterpret_cast<const unsigned char*>(testo.data()), testo.size()});
}

} // namespace orvanta::core
