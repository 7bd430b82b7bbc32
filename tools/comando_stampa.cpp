// orvanta-cli stampa LAVORO ...: the program's print jobs without a window. The file goes
// to the temporary folder under the job's own name unless -o names another; the viewer
// opens only with --apri.
#include "argomenti.h"
#include "comandi.h"
#include "core/fronte/archivio_fronte.h"
#include "core/sistema/cartella_temp.h"
#include "core/sistema/impostazioni.h"
#include "core/sistema/motivi_errore.h"
#include "core/sistema/risorse.h"
#include "core/sistema/scrittura_atomica.h"
#include "core/testo/cantiche.h"
#include "core/testo/testo_in_uso.h"
#include "core/testo/testo_poema.h"
#include "print/catalogo_stampe.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace orvanta::cli {

namespace {

namespace Stampe = orvanta::print::Stampe;

const char* const uso =
    "uso: orvanta-cli stampa LAVORO [-o FILE] [--apri] [--metrica | --a-fronte NOME]\n"
    "  canto <Inferno|Purgatorio|Paradiso> <canto>\n"
    "  versi <libro> <canto> <primo verso> <ultimo verso>   (dal verso 1, al massimo 60 versi)\n"
    "  opera\n"
    "  biografia [<0..8>]   (0, tutte le sezioni)\n"
    "  numeri\n"
    "  inferno | purgatorio | paradiso\n"
    "Con --metrica, canto e versi hanno le sillabe divise, le sinalefi, le dialefi, le dieresi e "
    "gli accenti.\n"
    "Con --a-fronte, canto e versi hanno accanto il testo NOME (orvanta-cli affianca) in una "
    "seconda colonna.\n";

// A usage error: its message goes to standard error with the usage, exit status 2.
struct ErroreUso : std::runtime_error {
    using std::runtime_error::runtime_error;
};

int Numero(const std::string& testo, int minimo, int massimo, const char* cosa)
{
    int n = 0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), n);
    if (errore != std::errc() || fine != testo.data() + testo.size() || n < minimo || n > massimo)
        throw ErroreUso(std::string(cosa) + " deve essere un numero da " + std::to_string(minimo) +
                        " a " + std::to_string(massimo) + ": " + testo);
    return n;
}

// A picture a job draws, in the temporary folder as at start; a file already there with
// the right bytes is kept.
void Estrai(const Stampe::Figura& figura)
{
    const std::string nome(figura.file);
    if (!core::EstraiRisorsa(nome, figura.risorsa))
        throw std::runtime_error("Impossibile scrivere il file " + core::CartellaTemp() + nome);
}

// The poem text in use, read where it lies: nothing is copied for a print.
core::LettoreRighe TestoPerLaStampa()
{
    AvvisaSeIlTestoInstallatoNonServe();
    std::optional<core::LettoreRighe> testo = core::ApriTestoInUso();
    if (!testo)
        throw std::runtime_error("Impossibile trovare il file " + core::PercorsoTestoUtente());
    return std::move(*testo);
}

// How the companion reads each argument of a job into its request.
void LeggiLibro(const std::string& a, Stampe::Richiesta& r)
{
    if (core::LibroDaNome(a) < 0)
        throw ErroreUso("libro sconosciuto: " + a);
    r.libro = a;
}

// The canto's verses are read as soon as it is known: the verse arguments are counted in
// them.
void LeggiCantoDelLibro(const std::string& a, Stampe::Richiesta& r)
{
    const int l = core::LibroDaNome(r.libro);
    r.canto = Numero(a, 1, core::Cantiche[static_cast<std::size_t>(l)].canti, "il canto");
    core::LettoreRighe testo = TestoPerLaStampa();
    r.versi = core::LeggiCanto(testo, core::IndiceGlobale(l, r.canto));
}

int VersiDelCanto(const Stampe::Richiesta& r)
{
    return static_cast<int>(r.versi.size());
}

void LeggiPrimoVerso(const std::string& a, Stampe::Richiesta& r)
{
    r.primo = Numero(a, 1, VersiDelCanto(r), "il primo verso") - 1;
}

// At most 60 verses from the first.
void LeggiUltimoVerso(const std::string& a, Stampe::Richiesta& r)
{
    const int primo = r.primo + 1;
    r.ultimo = Numero(a, primo, std::min(VersiDelCanto(r), primo + 59), "l'ultimo verso") - 1;
}

void LeggiSezione(const std::string& a, Stampe::Richiesta& r)
{
    r.sezione = Numero(a, 0, 8, "la sezione");
}

const std::pair<Stampe::Argomento, void (*)(const std::string&, Stampe::Richiesta&)> letture[] = {
    {Stampe::Argomento::Libro, LeggiLibro},
    {Stampe::Argomento::Canto, LeggiCantoDelLibro},
    {Stampe::Argomento::PrimoVerso, LeggiPrimoVerso},
    {Stampe::Argomento::UltimoVerso, LeggiUltimoVerso},
    {Stampe::Argomento::Sezione, LeggiSezione},
};

// The text a job reads: the poem text in use where it lies, the biography from the
// companion's own bytes.
void LeggiTesto(Stampe::Testo testo, Stampe::Richiesta& r)
{
    if (testo == Stampe::Testo::Poema) {
        core::LettoreRighe righe = TestoPerLaStampa();
        r.opera = core::TabellaRighe(righe);
    } else if (testo == Stampe::Testo::Biografia) {
        const auto dati = core::DatiRisorsa(core::RisorsaBiografia);
        core::LettoreRighe righe(
            std::string_view(reinterpret_cast<const char*>(dati.data()), dati.size()));
        r.biografia = Stampe::CaricaBiografia(righe);
    }
}

// The job's request from its arguments, with its pictures written and its text read.
Stampe::Richiesta Prepara(const Stampe::VoceCatalogo& voce,
                          const std::vector<std::string>& argomenti)
{
    Stampe::Richiesta r;
    for (std::size_t i = 0; i < argomenti.size(); ++i)
        for (const auto& [argomento, leggi] : letture)
            if (argomento == voce.argomenti[i])
                leggi(argomenti[i], r);
    for (const Stampe::Figura& figura : voce.figure)
        Estrai(figura);
    LeggiTesto(voce.testo, r);
    return r;
}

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
    bool metrica = false;
    std::optional<std::string> fronte;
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
        } else if (a == "--metrica") {
            metrica = true;
        } else if (a == "--a-fronte") {
            if (i + 1 == argc || fronte)
                return ErroreDiUso("--a-fronte vuole un solo NOME");
            fronte = argv[++i];
        } else {
            argomenti.push_back(a);
        }
    }
    if (argomenti.empty())
        return ErroreDiUso({});
    const std::string nome = argomenti.front();
    argomenti.erase(argomenti.begin());
    const Stampe::VoceCatalogo* voce = Stampe::CercaLavoro(nome);
    if (voce == nullptr)
        return ErroreDiUso("lavoro sconosciuto: " + nome);
    if (argomenti.size() < voce->obbligatori || argomenti.size() > voce->argomenti.size())
        return ErroreDiUso("argomenti sbagliati per " + nome);
    if (metrica && std::ranges::find(Stampe::LavoriConMetrica, nome) ==
                       std::ranges::end(Stampe::LavoriConMetrica))
        return ErroreDiUso("--metrica vale solo per canto e versi");
    if (fronte &&
        std::ranges::find(Stampe::LavoriAFronte, nome) == std::ranges::end(Stampe::LavoriAFronte))
        return ErroreDiUso("--a-fronte vale solo per canto e versi");
    if (fronte && metrica)
        return ErroreDiUso("--a-fronte e --metrica non vanno insieme");
    try {
        Stampe::Richiesta richiesta = Prepara(*voce, argomenti);
        richiesta.metrica = metrica;
        if (fronte)
            richiesta.fronte = Stampe::AFronteDelCanto(
                core::LeggiTestoAFronte(*fronte),
                core::IndiceGlobale(core::LibroDaNome(richiesta.libro), richiesta.canto));
        const std::string cartella = core::CartellaTemp();
        const std::string file = uscita ? *uscita : cartella + voce->file(richiesta);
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
        core::RimuoviAvanzi(std::filesystem::absolute(file).parent_path().string());
        if (FileTenutoAperto(file))
            return 1;
        Stampe::Lavoro l{file, cartella, core::LeggiImpostazioni(), {}};
        if (apri)
            l.consegna = [&file](const orvanta::pdf::clsPDFCreator& pdf) {
                try {
                    pdf.OpenDoc();
                } catch (const std::system_error& e) {
                    throw std::runtime_error(
                        core::SpiegaErrore(e) +
                        ": nessun programma per aprire i PDF; la stampa è nel file " + file);
                }
            };
        voce->stampa(l, richiesta);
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
