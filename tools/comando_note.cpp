// orvanta-cli note … and segnalibri …: the reader's notes and bookmarks, the same store the
// program writes, from the command line; and the notes printed as a PDF.
#include "argomenti.h"
#include "comandi.h"
#include "core/note/archivio_note.h"
#include "core/sistema/cartella_temp.h"
#include "core/sistema/impostazioni.h"
#include "core/sistema/motivi_errore.h"
#include "core/sistema/scrittura_atomica.h"
#include "core/testo/cantiche.h"
#include "core/testo/latin1.h"
#include "core/testo/righe_opera.h"
#include "print/stampe.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>

namespace orvanta::cli {

namespace {

const char* const usoNote = "uso: orvanta-cli note elenca [--libro LIBRO]\n"
                            "     orvanta-cli note aggiungi [--sostituisci] RIFERIMENTO TESTO|-\n"
                            "     orvanta-cli note aggiungi [--sostituisci] --file FILE "
                            "RIFERIMENTO\n"
                            "     orvanta-cli note elimina RIFERIMENTO\n"
                            "     orvanta-cli note esporta [-o FILE]\n"
                            "  RIFERIMENTO per esempio \"Inf. V 100\" o \"Par 33 145\"\n"
                            "  TESTO \"-\" legge la nota dallo standard input; al pi\xC3\xB9 "
                            "4 MiB\n";
const char* const usoSegnalibri = "uso: orvanta-cli segnalibri elenca [--libro LIBRO]\n"
                                  "     orvanta-cli segnalibri aggiungi RIFERIMENTO\n"
                                  "     orvanta-cli segnalibri elimina RIFERIMENTO\n"
                                  "  RIFERIMENTO per esempio \"Inf. V 100\" o \"Par 33 145\"\n";

// The store, or its reason on standard error.
std::unique_ptr<core::ArchivioNote> Archivio()
{
    core::Apertura a = core::ApriNote();
    if (!a.archivio)
        std::cerr << "orvanta-cli: " << a.messaggio << '\n';
    return std::move(a.archivio);
}

// The verses (UTF-8) of the cantos of the text in use that the entries name, read in one
// pass over the text.
class TestoCorrente {
public:
    TestoCorrente(core::LettoreRighe file, const std::vector<core::Annotazione>& voci)
    {
        for (const core::Annotazione& v : voci)
            canti_[core::IndiceGlobale(v.posto.libro, v.posto.canto)];
        core::ScorriCanti canti(file);
        while (!canti_.empty() && canti.Prossimo())
            if (const auto trovato = canti_.find(canti.Canto()); trovato != canti_.end())
                for (const std::string& verso : canti.Versi())
                    trovato->second.push_back(core::DaLatin1(verso));
    }

    const std::vector<std::string>& Canto(int libro, int canto)
    {
        return canti_[core::IndiceGlobale(libro, canto)];
    }

    // The verse as it reads now; empty when the text has no such verse.
    std::string Verso(const core::PostoVerso& p)
    {
        const auto& versi = Canto(p.libro, p.canto);
        return p.verso <= static_cast<int>(versi.size())
                   ? versi[static_cast<std::size_t>(p.verso - 1)]
                   : std::string();
    }

private:
    std::map<int, std::vector<std::string>> canti_;
};

std::string Riferimento(const core::PostoVerso& p)
{
    return core::RiferimentoBreve(core::IndiceGlobale(p.libro, p.canto), p.verso);
}

// The book of --libro, by any name a citation takes ("Inferno", "Inf.", "Pd"); -1 when it
// names none.
int LibroDellOpzione(const std::string& nome)
{
    const core::LetturaCitazione l = core::LeggiCitazione(nome + " 1");
    return l.esito == core::EsitoCitazione::Valida ? l.citazione.libro : -1;
}

// elenca [--libro LIBRO]: one entry a line, the reference and a tab before the note (its
// later lines indented by a tab) or the bookmarked verse.
int Elenca(core::Genere genere, const Argomenti& a, const char* uso)
{
    std::optional<int> libro;
    if (a.Ha("--libro")) {
        libro = LibroDellOpzione(a.opzioni.at("--libro"));
        if (*libro < 0) {
            std::cerr << "orvanta-cli: libro sconosciuto: " << a.opzioni.at("--libro") << '\n'
                      << uso;
            return 2;
        }
    }
    auto archivio = Archivio();
    auto file = TestoDelPoema();
    if (!archivio || !file)
        return 1;
    const std::vector<core::Annotazione> voci = archivio->Elenco(genere, libro);
    TestoCorrente testo(std::move(*file), voci);
    std::string uscita;
    for (const core::Annotazione& voce : voci) {
        const std::string ora = testo.Verso(voce.posto);
        std::string riga = genere == core::Genere::Nota ? voce.testo : ora;
        for (auto at = riga.find('\n'); at != std::string::npos; at = riga.find('\n', at + 2))
            riga.insert(at + 1, "\t");
        uscita += Riferimento(voce.posto) + "\t" + riga + "\n";
        if (ora != voce.testoVerso)
            uscita += "\t(" + std::string(core::VersoCambiato) + ": era \xC2\xAB" +
                      voce.testoVerso + "\xC2\xBB)\n";
        Scrivi(uscita);
    }
    Scrivi(uscita, true);
    return 0;
}

// A note given as "-" (standard input) or by --file, read whole up to a few bytes past the
// store's limit, so that a longer one is refused without being read to its end; one final
// line end, which a file or an echo leaves, is not part of the note. No value, with the
// reason on standard error, when the file cannot be read.
std::optional<std::string> LeggiNota(const Argomenti& a)
{
    const bool daFile = a.Ha("--file");
    std::ifstream file;
    if (daFile) {
        file.open(a.opzioni.at("--file"), std::ios::binary);
        if (!file) {
            std::cerr << "orvanta-cli: impossibile leggere " << a.opzioni.at("--file") << ": "
                      << core::MotivoErrore(errno) << '\n';
            return std::nullopt;
        }
    } else if (a.parole[2] != "-") {
        return a.parole[2];
    }
    std::istream& ingresso = daFile ? static_cast<std::istream&>(file) : std::cin;
    std::string nota(core::LunghezzaMassimaNota + 3, '\0');
    ingresso.read(nota.data(), static_cast<std::streamsize>(nota.size()));
    nota.resize(static_cast<std::size_t>(ingresso.gcount()));
    if (ingresso.bad()) {
        std::cerr << "orvanta-cli: impossibile leggere la nota: " << core::MotivoErrore(errno)
                  << '\n';
        return std::nullopt;
    }
    for (const std::string_view fine : {"\r\n", "\n"})
        if (nota.ends_with(fine) && nota.size() <= core::LunghezzaMassimaNota + fine.size()) {
            nota.resize(nota.size() - fine.size());
            break;
        }
    return nota;
}

// aggiungi: the verse must be one of the text in use, whose words the entry records.
int Aggiungi(core::Genere genere, const Argomenti& a, const char* uso)
{
    const std::size_t parole = genere == core::Genere::Nota && !a.Ha("--file") ? 3 : 2;
    if (a.parole.size() != parole || (parole == 3 && a.parole[2].empty())) {
        std::cerr << uso;
        return 2;
    }
    std::optional<std::string> nota;
    if (genere == core::Genere::Nota) {
        if (nota = LeggiNota(a); !nota)
            return 1;
        if (const auto motivo = core::MotivoNotaRifiutata(*nota)) {
            std::cerr << "orvanta-cli: " << *motivo << '\n';
            return 2;
        }
    }
    int uscita = 0;
    const auto canto = LeggiCantoCitato(a.parole[1], uscita);
    if (!canto)
        return uscita;
    if (!canto->citazione.verso) {
        std::cerr << "orvanta-cli: il riferimento deve nominare un verso: " << a.parole[1] << '\n';
        return 2;
    }
    auto archivio = Archivio();
    if (!archivio)
        return 1;
    const core::Citazione& c = canto->citazione;
    const core::PostoVerso posto{c.libro, c.canto, *c.verso};
    const std::string verso = core::DaLatin1(canto->versi[static_cast<std::size_t>(*c.verso - 1)]);
    const bool fatto = genere == core::Genere::Nota
                           ? archivio->ScriviNota(posto, verso, *nota, a.Ha("--sostituisci"))
                           : archivio->AggiungiSegnalibro(posto, verso);
    if (!fatto) {
        std::cerr << "orvanta-cli: " << Riferimento(posto)
                  << (genere == core::Genere::Nota
                          ? " ha gi\xC3\xA0 una nota (--sostituisci per riscriverla)\n"
                          : " ha gi\xC3\xA0 un segnalibro\n");
        return 1;
    }
    return 0;
}

// elimina: any verse the store may hold, also one a later edition no longer has.
int Elimina(core::Genere genere, const Argomenti& a, const char* uso)
{
    if (a.parole.size() != 2) {
        std::cerr << uso;
        return 2;
    }
    const core::LetturaCitazione l = core::LeggiCitazione(a.parole[1]);
    if (l.esito != core::EsitoCitazione::Valida || !l.citazione.verso) {
        std::cerr << "orvanta-cli: "
                  << (l.esito != core::EsitoCitazione::Valida
                          ? l.motivo
                          : "il riferimento deve nominare un verso: " + a.parole[1])
                  << '\n';
        return l.esito == core::EsitoCitazione::NonEsiste ? 1 : 2;
    }
    auto archivio = Archivio();
    if (!archivio)
        return 1;
    const core::PostoVerso posto{l.citazione.libro, l.citazione.canto, *l.citazione.verso};
    if (!archivio->Elimina(genere, posto)) {
        std::cerr << "orvanta-cli: " << Riferimento(posto)
                  << (genere == core::Genere::Nota ? " non ha una nota\n"
                                                   : " non ha un segnalibro\n");
        return 1;
    }
    return 0;
}

// esporta [-o FILE]: the notes' PDF, in the temporary folder unless -o names the file.
int Esporta(const Argomenti& a, const char* uso)
{
    const bool conFile = a.parole.size() == 3 && a.parole[1] == "-o" && !a.parole[2].empty();
    if (a.parole.size() != 1 && !conFile) {
        std::cerr << uso;
        return 2;
    }
    auto archivio = Archivio();
    auto file = TestoDelPoema();
    if (!archivio || !file)
        return 1;
    std::vector<core::Annotazione> voci = archivio->Elenco(core::Genere::Nota);
    TestoCorrente testo(std::move(*file), voci);
    std::vector<print::Stampe::NotaConTerzina> note;
    for (core::Annotazione& nota : voci) {
        const auto& versi = testo.Canto(nota.posto.libro, nota.posto.canto);
        const int primo = core::InizioTerzina(nota.posto.verso);
        const int ultimo = std::min(primo + 2, static_cast<int>(versi.size()));
        std::vector<std::string> terzina;
        for (int v = primo; v <= ultimo; ++v)
            terzina.push_back(versi[static_cast<std::size_t>(v - 1)]);
        note.push_back({std::move(nota), primo, std::move(terzina)});
    }
    const std::string cartella = core::CartellaTemp();
    const std::string uscita =
        conFile ? a.parole[2] : cartella + std::string(print::Stampe::FileNote);
    if (FileTenutoAperto(uscita))
        return 1;
    // What an export killed in this folder left behind goes before this one writes.
    core::RimuoviAvanzi(std::filesystem::absolute(uscita).parent_path().string());
    print::Stampe::StampaNote({uscita, cartella, core::LeggiImpostazioni(), {}}, note);
    std::cout << uscita << '\n';
    return 0;
}

struct Azione {
    std::string_view nome;
    int (*esegui)(core::Genere, const Argomenti&, const char* uso);
};

constexpr Azione azioni[] = {{"elenca", Elenca}, {"aggiungi", Aggiungi}, {"elimina", Elimina}};

int Esegui(core::Genere genere, int argc, char** argv, const char* uso)
{
    const auto a = LeggiArgomenti(argc, argv, {"--sostituisci"}, {"--libro", "--file"});
    if (!a || a->parole.empty()) {
        std::cerr << uso;
        return 2;
    }
    try {
        if (genere == core::Genere::Nota && a->parole[0] == "esporta")
            return Esporta(*a, uso);
        for (const Azione& azione : azioni)
            if (azione.nome == a->parole[0]) {
                // --sostituisci and --file belong to "note aggiungi", --libro to elenca.
                if (((a->Ha("--sostituisci") || a->Ha("--file")) &&
                     (genere != core::Genere::Nota || azione.nome != "aggiungi")) ||
                    (a->Ha("--libro") && azione.nome != "elenca"))
                    break;
                return azione.esegui(genere, *a, uso);
            }
    } catch (const std::exception& e) {
        std::cerr << "orvanta-cli: " << core::SpiegaErrore(e) << '\n';
        return 1;
    }
    std::cerr << uso;
    return 2;
}

} // namespace

int ComandoNote(int argc, char** argv)
{
    return Esegui(core::Genere::Nota, argc, argv, usoNote);
}

int ComandoSegnalibri(int argc, char** argv)
{
    return Esegui(core::Genere::Segnalibro, argc, argv, usoSegnalibri);
}

} // namespace orvanta::cli
