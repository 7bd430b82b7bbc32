// What the companion's reading commands share: their arguments, read into words and
// "--" options, and the poem text they read.
#pragma once

#include "core/fronte/archivio_fronte.h"
#include "core/studio/piegatura.h"
#include "core/testo/cantiche.h"
#include "core/testo/citazioni.h"
#include "core/testo/righe_opera.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::cli {

struct Argomenti {
    std::vector<std::string> parole;            // the arguments that are not options, in order
    std::map<std::string, std::string> opzioni; // option -> its value ("" for a switch)

    bool Ha(std::string_view opzione) const { return opzioni.contains(std::string(opzione)); }
};

// Reads argv[1..]: "--name" among `interruttori` (switches) or `conValore` (taking the next
// argument as its value), in any place; "--" makes the rest plain words. No value for an
// unknown option or one whose value is missing, which standard error then names.
std::optional<Argomenti> LeggiArgomenti(int argc, char** argv,
                                        std::initializer_list<std::string_view> interruttori,
                                        std::initializer_list<std::string_view> conValore = {});

// What a search command needs: its one text and the options --senza-accenti and --parola
// (in any place), those of `conValore` the command takes besides with their values, and a
// reader of the poem text in use. No value when either is wanting,
// with the reason (`uso` for wrong arguments) on standard error and the exit status in
// `uscita`: 2 for wrong arguments, 1 for no text.
struct ComandoRicerca {
    std::string testo;
    core::OpzioniRicerca opzioni;
    core::LettoreRighe file;
    std::map<std::string, std::string> altre; // the options of `conValore` given
};
std::optional<ComandoRicerca>
PreparaRicerca(int argc, char** argv, std::string_view uso, int& uscita,
               std::initializer_list<std::string_view> conValore = {});

// "1 risultato", "3 risultati": a count with its noun in the number the count asks.
std::string Conteggio(long n, std::string_view singolare, std::string_view plurale);

// Writes out what `uscita` collected and empties it: always with `tutto`, else once it
// holds 64 KiB, so that a long listing never sits whole in memory.
void Scrivi(std::string& uscita, bool tutto = false);

// True when a program holds `file` open (a viewer showing the last print), after saying so
// on standard error: every command that writes a file the user names asks before writing.
bool FileTenutoAperto(const std::string& file);

// Says on standard error when the text the user installed cannot be used, and why: the
// built-in one then serves in its place.
void AvvisaSeIlTestoInstallatoNonServe();

// A reader of the poem text in use (core::ApriTestoInUso), after that warning; without
// one, says so on standard error and gives no value.
std::optional<core::LettoreRighe> TestoDelPoema();

// A cited canto of the text in use: the citation and the canto's verses (ISO 8859-1).
struct CantoCitato {
    core::Citazione citazione;
    std::vector<std::string> versi;
};

// Reads a citation and its canto, and checks its verse against the canto in this text. A
// citation that does not read (exit status 2) or names no verse of the text (exit status
// 1) is reported on standard error with its reason, and gives no value; so does a
// missing text (1).
std::optional<CantoCitato> LeggiCantoCitato(std::string_view testo, int& uscita);

// The cantos [primo, ultimo] and the verse (0 for every one) that a listing's words name:
// nothing (the whole poem), a book's name, or a citation of a canto or a verse. No value
// when they name none, the reason on standard error and the exit status in `uscita`: 2
// for words that do not read, 1 for a canto the poem lacks.
struct Ambito {
    int primo = 1;
    int ultimo = core::NumeroCanti;
    int verso = 0;
};
std::optional<Ambito> LeggiAmbito(const std::vector<std::string>& parole, int& uscita);

// The second text named `nome`; without it, says why on standard error and gives no value.
std::optional<core::TestoAFronte> LeggiAFronte(const std::string& nome);

} // namespace orvanta::cli
