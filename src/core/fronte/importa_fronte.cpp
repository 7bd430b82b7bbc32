// A second text from an edition's file: the importer's readers give its lines, its cantos
// are found by their headings, and each line is cleaned as a verse is (controls refused,
// Windows-1252 marks put back, tabs made blanks) but kept in UTF-8, in any script.
#include "core/fronte/importa_fronte.h"

#include "core/importa/edizione.h"
#include "core/testo/utf8.h"

#include <filesystem>

namespace orvanta::core {

namespace {

constexpr std::size_t LunghezzaNomeDalFile = 40;

std::string RigaPulita(std::string_view riga, int numero)
{
    std::string pulita;
    pulita.reserve(riga.size());
    for (std::size_t i = 0; i < riga.size();) {
        const char32_t c = LeggiCarattere(riga, i);
        AggiungiUtf8(pulita, c == U'\t' ? U' ' : CarattereDelTesto(c, numero));
    }
    return pulita;
}

// A name or a language that cannot be kept is refused before a byte is read.
void ControllaNomeELingua(const std::string& nome, const std::string& lingua)
{
    if (const auto motivo = MotivoNomeNonValido(nome))
        throw ErroreImportazione(0, *motivo);
    if (const auto motivo = MotivoLinguaNonValida(lingua))
        throw ErroreImportazione(0, *motivo);
}

} // namespace

ImportazioneAFronte ConvertiAFronte(std::string_view byte, const std::string& nome,
                                    const std::string& lingua)
{
    ControllaNomeELingua(nome, lingua);
    Poema trovato = TrovaCantiAFronte(RigheEdizione(byte));
    ImportazioneAFronte importazione;
    importazione.testo.nome = nome;
    importazione.testo.lingua = lingua;
    importazione.prosa = trovato.prosa;
    importazione.scarti = std::move(trovato.scarti);
    for (const CantoTrovato& trovatoCanto : trovato.canti) {
        CantoAFronte canto;
        for (std::size_t r = 0; r < trovatoCanto.versi.size(); ++r)
            canto.righe.push_back(RigaPulita(trovatoCanto.versi[r], trovatoCanto.righe[r]));
        canto.strofe = trovatoCanto.strofe;
        importazione.testo.canti.push_back(std::move(canto));
    }
    return importazione;
}

std::string NomeAFronteDalFile(const std::string& percorso)
{
    std::string nome = std::filesystem::path(percorso).stem().string();
    for (char& c : nome)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '-' || c == '.'))
            c = '_';
    nome = nome.substr(0, LunghezzaNomeDalFile);
    while (!nome.empty() && (nome.front() == '.' || nome.front() == '-'))
        nome.erase(0, 1);
    return nome.empty() ? "testo" : nome;
}

ImportazioneAFronte ImportaAFronte(const std::string& percorso, const std::string& nome,
                                   const std::string& lingua)
{
    ControllaNomeELingua(nome, lingua);
    ImportazioneAFronte importazione = ConvertiAFronte(LeggiEdizione(percorso), nome, lingua);
    SalvaTestoAFronte(importazione.testo);
    importazione.destinazione = PercorsoTestoAFronte(nome);
    return importazione;
}

} // namespace orvanta::core
