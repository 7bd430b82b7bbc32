// orvanta-cli stampa LAVORO ...: the program's print jobs without a window. The file goes
// to the temporary folder under the job's own name unless -o names another; the viewer
// opens only with --apri.
#include "comandi.h"

#include "core/testo/cantiche.h"
#include "core/sistema/cartella_temp.h"
#include "core/testo/cifre_opera.h"
#include "print/file_in_uso.h"
#include "core/sistema/impostazioni.h"
#include "core/sistema/motivi_errore.h"
#include "core/sistema/risorse.h"
#include "core/sistema/scrittura_atomica.h"
#include "print/stampe.h"
#include "core/testo/testo_in_uso.h"
#include "core/testo/testo_poema.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvanta::cli {

namespace {

const char* const uso =
    "uso: orvanta-cli stampa LAVORO [-o FILE] [--apri]\n"
    "  canto <Inferno|Purgatorio|Paradiso> <canto>\n"
    "  versi <libro> <canto> <primo verso> <ultimo verso>   (dal verso 1, al massimo 60 versi)\n"
    "  opera\n"
    "  biografia [<0..8>]   (0, tutte le sezioni)\n"
    "  numeri\n"
    "  inferno | purgatorio | paradiso\n";

// A usage error: its message goes to standard error with the usage, exit status 2.
struct ErroreUso : std::runtime_error {
    using std::runtime_error::runtime_error;
};

int Numero(const std::string& testo, int minimo, int massimo, const char* cosa)
{
    int n = 0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), n);
    if (errore != std::errc() || fine != testo.data() + testo.size() || n < minimo || n > massimo)
        throw ErroreUso(std::string(cosa) + " deve essere un numero da " + std::to_string(minimo) + " a " +
                        std::to_string(massimo) + ": " + testo);
    return n;
}

// The pictures the jobs draw, in the temporary folder as at start; a file already there
// with the right bytes is kept.
void Estrai(const char* nome, int id)
{
    if (!core::EstraiRisorsa(nome, id))
        throw std::runtime_error("Impossibile scrivere il file " + core::CartellaTemp() + nome);
}

// The poem text in use, read where it lies: nothing is copied for a print.
core::LettoreRighe TestoDelPoema()
{
    std::optional<core::LettoreRighe> testo = core::ApriTestoInUso();
    if (!testo)
        throw std::runtime_error("Impossibile trovare il file " + core::PercorsoTestoUtente());
    return std::move(*testo);
}

struct Canto {
    std::string libro;
    int numero;
    std::vector<std::string> versi;
};

Canto LeggiIlCanto(const std::string& libro, const std::string& numero)
{
    const int l = core::LibroDaNome(libro);
    if (l < 0)
        throw ErroreUso("libro sconosciuto: " + libro);
    const int canto = Numero(numero, 1, core::Cantiche[static_cast<std::size_t>(l)].canti, "il canto");
    core::LettoreRighe testo = TestoDelPoema();
    return {libro, canto, core::LeggiCanto(testo, core::IndiceGlobale(l, canto))};
}

// A job ready to run: the name of its file and the job itself.
struct Preparato {
    std::string file;
    std::function<void(const orvanta::print::Stampe::Lavoro&)> stampa;
};

using Preparazione = Preparato (*)(const std::vector<std::string>& argomenti);

Preparato PreparaCanto(const std::vector<std::string>& a)
{
    Canto c = LeggiIlCanto(a.at(0), a.at(1));
    std::string file = orvanta::print::Stampe::FileCanto(c.libro, c.numero);
    return {std::move(file), [c = std::move(c)](const orvanta::print::Stampe::Lavoro& l) {
                orvanta::print::Stampe::StampaCanto(l, c.libro, c.numero, c.versi);
            }};
}

Preparato PreparaVersi(const std::vector<std::string>& a)
{
    Canto c = LeggiIlCanto(a.at(0), a.at(1));
    const int n = static_cast<int>(c.versi.size());
    const int primo = Numero(a.at(2), 1, n, "il primo verso");
    const int ultimo = Numero(a.at(3), primo, std::min(n, primo + 59), "l'ultimo verso");
    std::string file = orvanta::print::Stampe::FileCanto(c.libro, c.numero);
    return {std::move(file), [c = std::move(c), primo, ultimo](const orvanta::print::Stampe::Lavoro& l) {
                orvanta::print::Stampe::StampaVersi(l, c.libro, c.numero, primo - 1, ultimo - 1, c.versi);
            }};
}

// Every line of the poem text.
core::TabellaRighe RigheDelTesto()
{
    core::LettoreRighe testo = TestoDelPoema();
    return core::TabellaRighe(testo);
}

Preparato PreparaOpera(const std::vector<std::string>&)
{
    Estrai("vorlano.gif", core::RisorsaRitratto);
    Estrai("curva.gif", core::RisorsaCurva);
    Estrai("fregio.gif", core::RisorsaFregio);
    return {std::string(orvanta::print::Stampe::FileOpera),
            [righe = RigheDelTesto()](const orvanta::print::Stampe::Lavoro& l) { orvanta::print::Stampe::StampaOpera(l, righe); }};
}

Preparato PreparaBiografia(const std::vector<std::string>& a)
{
    const int sezione = a.empty() ? 0 : Numero(a[0], 0, 8, "la sezione");
    const auto dati = core::DatiRisorsa(core::RisorsaBiografia);
    core::LettoreRighe testo(std::string_view(reinterpret_cast<const char*>(dati.data()), dati.size()));
    return {std::string(orvanta::print::Stampe::FileBiografia), [righe = orvanta::print::Stampe::CaricaBiografia(testo), sezione](const orvanta::print::Stampe::Lavoro& l) {
                orvanta::print::Stampe::StampaBiografia(l, righe, sezione);
            }};
}

Preparato PreparaNumeri(const std::vector<std::string>&)
{
    Estrai("vorlano.gif", core::RisorsaRitratto);
    return {std::string(orvanta::print::Stampe::FileNumeri), [cifre = core::ContaCifre(RigheDelTesto())](const orvanta::print::Stampe::Lavoro& l) {
                orvanta::print::Stampe::StampaNumeri(l, cifre);
            }};
}

Preparato PreparaInferno(const std::vector<std::string>&) { return {std::string(orvanta::print::Stampe::FileInferno), orvanta::print::Stampe::StampaInferno}; }
Preparato PreparaPurgatorio(const std::vector<std::string>&)
{
    return {std::string(orvanta::print::Stampe::FilePurgatorio), orvanta::print::Stampe::StampaPurgatorio};
}
Preparato PreparaParadiso(const std::vector<std::string>&) { return {std::string(orvanta::print::Stampe::FileParadiso), orvanta::print::Stampe::StampaParadiso}; }

struct Lavoro {
    std::string_view nome;
    std::size_t minimo, massimo; // arguments after the job's name
    Preparazione prepara;
};

const Lavoro lavori[] = {
    {"canto", 2, 2, PreparaCanto},         {"versi", 4, 4, PreparaVersi},
    {"opera", 0, 0, PreparaOpera},         {"biografia", 0, 1, PreparaBiografia},
    {"numeri", 0, 0, PreparaNumeri},       {"inferno", 0, 0, PreparaInferno},
    {"purgatorio", 0, 0, PreparaPurgatorio}, {"paradiso", 0, 0, PreparaParadiso},
};

int ErroreDiUso(const std::string& messaggio)
{
    if (!messaggio.empty())
        std::cerr << "orvanta-cli stampa: " << messaggio << '\n';
    std::cerr << uso;
    return 2;
}

} // namespace

int ComandoStampa(int argc, char** argv)
{
    std::vector<std::string> argomenti;
    std::optional<std::string> uscita;
    bool apri = false;
    // The options may stand anywhere; the first other word names the job.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-o") {
            if (i + 1 == argc || uscita)
                return ErroreDiUso("-o vuole un solo FILE");
            uscita = argv[++i];
            if (uscita->empty())
                return ErroreDiUso("-o vuole il nome di un FILE, non un nome vuoto");
        } else if (a == "--apri") {
            apri = true;
        } else {
            argomenti.push_back(a);
        }
    }
    if (argomenti.empty())
        return ErroreDiUso({});
    const std::string nome = argomenti.front();
    argomenti.erase(argomenti.begin());
    const Lavoro* lavoro = nullptr;
    for (const Lavoro& l : lavori)
        if (l.nome == nome)
            lavoro = &l;
    if (lavoro == nullptr)
        return ErroreDiUso("lavoro sconosciuto: " + nome);
    if (argomenti.size() < lavoro->minimo || argomenti.size() > lavoro->massimo)
        return ErroreDiUso("argomenti sbagliati per " + nome);
    try {
        const Preparato preparato = lavoro->prepara(argomenti);
        const std::string cartella = core::CartellaTemp();
        const std::string file = uscita ? *uscita : cartella + preparato.file;
        // A folder or a device would pass the file-in-use test below as "in use" whenever
        // a process keeps it open (every shell keeps /dev/null): say what it is instead. A
        // link is replaced, never followed; the writer refuses a read-only file itself.
        using std::filesystem::file_type;
        std::error_code ec;
        const file_type tipo = std::filesystem::symlink_status(file, ec).type();
        if (tipo == file_type::directory)
            throw std::runtime_error(file + " è una cartella: -o vuole il nome di un file");
        if (tipo != file_type::not_found && tipo != file_type::none && tipo != file_type::regular &&
            tipo != file_type::symlink)
            throw std::runtime_error(file + " non è un file normale: -o vuole il nome di un file");
        if (uscita)
            core::RimuoviAvanzi(std::filesystem::absolute(file).parent_path().string());
        // The notice is written for a dialog, whose line break is a CR: on a terminal the CR
        // would send the second sentence back over the first.
        const auto avvisa = [](std::string_view t) {
            std::string riga(t);
            std::replace(riga.begin(), riga.end(), '\r', ' ');
            std::cerr << "orvanta-cli: " << riga << '\n';
        };
        if (orvanta::print::FileInUso::VerificaFileInUso(file, avvisa))
            return 1;
        orvanta::print::Stampe::Lavoro l{file, cartella, core::LeggiImpostazioni(), {}};
        if (apri)
            l.consegna = [](const orvanta::pdf::clsPDFCreator& pdf) { pdf.OpenDoc(); };
        preparato.stampa(l);
        std::cout << file << '\n';
        return 0;
    } catch (const ErroreUso& e) {
        return ErroreDiUso(e.what());
    } catch (const std::exception& e) {
        std::cerr << "orvanta-cli: " << core::SpiegaErrore(e) << '\n';
        return 1;
    }
}

} // namespace orvanta::cli
