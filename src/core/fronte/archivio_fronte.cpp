// The second texts' files: plain UTF-8 a person can read, a header of "#" lines, each canto
// opened by "# canto N", a verse or paragraph a line, an empty line between stanzas. A
// line of the text that would start with "#" or "\" gets a "\" before it, so that no line
// of a text is ever read as the file's own.
#include "core/fronte/archivio_fronte.h"

#include "core/importa/importa.h"
#include "core/sistema/file_normale.h"
#include "core/sistema/risorse.h"
#include "core/sistema/scrittura_atomica.h"
#include "core/testo/cantiche.h"
#include "core/testo/utf8.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <span>
#include <system_error>

namespace orvanta::core {

namespace {

constexpr std::string_view Firma = "# Ostrana Orvanta: testo a fronte";
constexpr std::string_view ChiaveNome = "# nome: ";
constexpr std::string_view ChiaveLingua = "# lingua: ";
constexpr std::string_view ChiaveCanto = "# canto ";
constexpr std::string_view Estensione = ".txt";
constexpr std::size_t LunghezzaMassimaNome = 64;

bool AlfaNumerico(char c)
{
    // isalnum depends on the C locale, which may accept accented bytes. The check below 0x80 keeps
    // only ASCII letters and digits.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 && static_cast<unsigned char>(c) < 0x80;
}

// The file's lines, split at LF (a CR before it is dropped).
std::vector<std::string_view> Righe(std::string_view byte)
{
    std::vector<std::string_view> righe;
    // The loop stops when `inizio` reaches the end, so a final "\n" adds no empty line, while a
    // last line without "\n" is still kept. For example, "a\n\nb" gives "a", "", "b".
    for (std::size_t inizio = 0; inizio < byte.size();) {
        std::size_t fine = std::min(byte.find('\n', inizio), byte.size());
        std::string_view riga = byte.substr(inizio, fine - inizio);
        if (riga.ends_with('\r'))
            riga.remove_suffix(1);
        righe.push_back(riga);
        inizio = fine + 1;
    }
    return righe;
}

[[noreturn]] void NonUnTesto(int riga, const std::string& motivo)
{
    // The line numbers are 1-based, and 0 stands for the file as a whole.
    throw ErroreImportazione(riga, "non è un testo a fronte di Ostrana Orvanta: " + motivo);
}

void ControllaNome(std::string_view nome)
{
    if (const auto motivo = MotivoNomeNonValido(nome))
        throw ErroreImportazione(0, *motivo);
}

} // namespace

std::optional<std::string> MotivoNomeNonValido(std::string_view nome)
{
    // The name becomes a file name in the texts' folder. Because no "/" is accepted, it cannot
    // reach outside that folder, and because it cannot start with ".", it cannot be "." or "..".
    if (nome.empty())
        return "il nome del testo a fronte è vuoto";
    if (nome.size() > LunghezzaMassimaNome)
        return "il nome del testo a fronte ha più di " + std::to_string(LunghezzaMassimaNome) +
               " caratteri";
    if (nome.front() == '.' || nome.front() == '-')
        return "il nome del testo a fronte non può cominciare con \"" +
               std::string(1, nome.front()) + "\"";
    if (!std::all_of(nome.begin(), nome.end(),
                     [](char c) { return AlfaNumerico(c) || c == '-' || c == '_' || c == '.'; }))
        return "il nome del testo a fronte può contenere soltanto lettere senza accenti, cifre, "
               "\"-\", \"_\" e \".\"";
    return std::nullopt;
}

std::optional<std::string> MotivoLinguaNonValida(std::string_view lingua)
{
    const auto motivo = "il codice di lingua \"" + std::string(lingua) +
                        "\" non è valido: si scrive come \"it\", \"en\", \"de-CH\"";
    // The code is split at "-" into parts of 1 to 8 ASCII letters or digits, and the first part
    // must be at least 2 letters. For example, "de-CH" passes, while "e", "de-" and "1a" fail.
    if (lingua.empty() || lingua.size() > 35)
        return motivo;
    std::size_t parte = 0, lettere = 0;
    // The loop runs one step past the end so that the last part is checked like the others.
    for (std::size_t i = 0; i <= lingua.size(); ++i) {
        if (i == lingua.size() || lingua[i] == '-') {
            if (lettere == 0 || lettere > 8 || (parte == 0 && lettere < 2))
                return motivo;
            ++parte;
            lettere = 0;
        } else if (AlfaNumerico(lingua[i]) &&
                   (parte > 0 || std::isalpha(static_cast<unsigned char>(lingua[i])))) {
            ++lettere;
        } else {
            return motivo;
        }
    }
    return std::nullopt;
}

std::string CartellaTestiAFronte()
{
    return CartellaDatiUtente() + "fronte/";
}

std::string PercorsoTestoAFronte(std::string_view nome)
{
    ControllaNome(nome);
    return CartellaTestiAFronte() + std::string(nome) + std::string(Estensione);
}

std::string FormatoAFronte(const TestoAFronte& testo)
{
    std::string byte = std::string(Firma) + "\n" + std::string(ChiaveNome) + testo.nome + "\n" +
                       std::string(ChiaveLingua) + testo.lingua + "\n";
    for (std::size_t c = 0; c < testo.canti.size(); ++c) {
        byte += std::string(ChiaveCanto) + std::to_string(c + 1) + "\n";
        const CantoAFronte& canto = testo.canti[c];
        for (std::size_t r = 0; r < canto.righe.size(); ++r) {
            // A blank line goes before each stanza start except index 0. The reader rebuilds the
            // same `strofe` from these blank lines.
            if (r > 0 && std::find(canto.strofe.begin(), canto.strofe.end(), static_cast<int>(r)) !=
                             canto.strofe.end())
                byte += "\n";
            const std::string& riga = canto.righe[r];
            // Only one "\" is added. The reader strips exactly one, so a text line that already
            // starts with "\" keeps it.
            if (riga.starts_with('#') || riga.starts_with('\\'))
                byte += '\\';
            byte += riga + "\n";
        }
    }
    return byte;
}

TestoAFronte LeggiFormatoAFronte(std::string_view byte)
{
    // Every later step works on the bytes as UTF-8 text, so invalid input is refused before
    // anything else.
    if (!Utf8Valido(byte))
        NonUnTesto(0, "non è in UTF-8");
    const auto righe = Righe(byte);
    // The header must be exactly the first three lines. The values after the keys are taken as
    // they are, and the name is later replaced by the file's name.
    if (righe.size() < 3 || righe[0] != Firma || !righe[1].starts_with(ChiaveNome) ||
        !righe[2].starts_with(ChiaveLingua))
        NonUnTesto(1, "manca l'intestazione");
    TestoAFronte testo{std::string(righe[1].substr(ChiaveNome.size())),
                       std::string(righe[2].substr(ChiaveLingua.size())),
                       {}};
    // `stacco` records that at least one blank line came since the last text line, so several
    // blank lines count as one break.
    bool stacco = false;
    for (std::size_t i = 3; i < righe.size(); ++i) {
        const std::string_view riga = righe[i];
        const int numero = static_cast<int>(i + 1);
        if (riga.starts_with('#')) {
            // Every "#" line after the header must be the next canto's heading, in order. This
            // refuses an unescaped "#" text line, a skipped or repeated number, and a heading
            // beyond NumeroCanti.
            if (riga != std::string(ChiaveCanto) + std::to_string(testo.canti.size() + 1) ||
                testo.canti.size() == static_cast<std::size_t>(NumeroCanti))
                NonUnTesto(numero, "atteso \"" + std::string(ChiaveCanto) +
                                       std::to_string(testo.canti.size() + 1) + "\"");
            testo.canti.emplace_back();
            stacco = false;
        } else if (riga.empty()) {
            stacco = true;
        } else if (testo.canti.empty()) {
            NonUnTesto(numero, "testo prima del primo canto");
        } else {
            CantoAFronte& canto = testo.canti.back();
            // Blank lines before a canto's first line make no stanza. `strofe` gets its 0 only
            // when a second stanza appears, so a canto without breaks has none. For example, "a",
            // "b", "", "c" gives lines {a, b, c} and `strofe` {0, 2}.
            if (stacco && !canto.righe.empty()) {
                if (canto.strofe.empty())
                    canto.strofe.push_back(0);
                canto.strofe.push_back(static_cast<int>(canto.righe.size()));
            }
            stacco = false;
            // Only the first "\" is removed, which undoes the one that FormatoAFronte adds.
            canto.righe.emplace_back(riga.starts_with('\\') ? riga.substr(1) : riga);
        }
    }
    // Blank lines at the end of a canto were already dropped, because the next heading resets
    // `stacco`.
    if (testo.canti.size() != static_cast<std::size_t>(NumeroCanti))
        NonUnTesto(static_cast<int>(righe.size()),
                   "ha " + std::to_string(testo.canti.size()) + " canti invece di 100");
    return testo;
}

void SalvaTestoAFronte(const TestoAFronte& testo)
{
    // The name is checked inside PercorsoTestoAFronte and the language just after it. Both throw
    // before the folder is created or any byte is written.
    const std::string percorso = PercorsoTestoAFronte(testo.nome);
    if (const auto motivo = MotivoLinguaNonValida(testo.lingua))
        throw ErroreImportazione(0, *motivo);
    const std::string byte = FormatoAFronte(testo);
    // This overload throws on failure, which stops the save before the write.
    std::filesystem::create_directories(CartellaTestiAFronte());
    ScriviFileAtomico(percorso,
                      std::span(reinterpret_cast<const unsigned char*>(byte.data()), byte.size()));
}

std::vector<VoceAFronte> ElencoTestiAFronte()
{
    std::vector<VoceAFronte> voci;
    std::error_code ec;
    // Through `ec`, a missing or unreadable folder gives an empty list instead of an exception.
    for (const auto& voce : std::filesystem::directory_iterator(CartellaTestiAFronte(), ec)) {
        const std::string file = voce.path().filename().string();
        if (!file.ends_with(Estensione))
            continue;
        const std::string nome = file.substr(0, file.size() - Estensione.size());
        // Skipping invalid names keeps PercorsoTestoAFronte from throwing inside the loop.
        if (MotivoNomeNonValido(nome))
            continue;
        try {
            // The whole file is parsed only to get its language, so any file that fails
            // LeggiFormatoAFronte is left out.
            voci.push_back({nome, LeggiTestoAFronte(nome).lingua});
        } catch (const std::exception&) {
            // Not one of ours, or damaged: it is no text to offer.
        }
    }
    // Names are ordered by byte value, so upper-case letters come before lower-case ones.
    std::sort(voci.begin(), voci.end(),
              [](const VoceAFronte& a, const VoceAFronte& b) { return a.nome < b.nome; });
    return voci;
}

TestoAFronte LeggiTestoAFronte(std::string_view nome)
{
    const std::string percorso = PercorsoTestoAFronte(nome);
    const auto byte = LeggiFileNormale(percorso, DimensioneMassimaEdizione);
    if (!byte) {
        // errno is read here to tell a missing file apart from any other read failure.
        if (errno == ENOENT)
            throw ErroreImportazione(0, "nessun testo a fronte si chiama \"" + std::string(nome) +
                                            "\"");
        throw std::system_error(errno, std::generic_category(), "impossibile leggere " + percorso);
    }
    TestoAFronte testo = LeggiFormatoAFronte(*byte);
    // The file's name is the text's name: a file renamed by hand is read by its new one.
    testo.nome = std::string(nome);
    return testo;
}

bool RimuoviTestoAFronte(std::string_view nome)
{
    const std::string percorso = PercorsoTestoAFronte(nome);
    std::error_code ec;
    // symlink_status judges a link itself and not its target. A dangling link therefore exists,
    // and a link to a folder is not a directory here, so the link is what gets removed.
    const auto stato = std::filesystem::symlink_status(percorso, ec);
    if (!std::filesystem::exists(stato))
        return false;
    if (std::filesystem::is_directory(stato))
        throw ErroreImportazione(0, percorso + " è una cartella, non un testo a fronte");
    // remove returns false without an error when the file has vanished meanwhile, and only a set
    // `ec` is a failure.
    if (!std::filesystem::remove(percorso, ec) && ec)
        throw std::system_error(ec, "impossibile rimuovere " + percorso);
    return true;
}

} // namespace orvanta::core
