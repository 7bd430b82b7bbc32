// Why something failed, in the user's language: the reasons of the system's error codes in
// Italian, shared by the program's messages and by orvanta-cli.
#pragma once

#include <exception>
#include <string>

namespace orvanta::core {

// The reason of an errno value ("Permesso negato"); a code the table lacks gives
// "Errore di sistema n. " and the number.
std::string MotivoErrore(int codice);

// What went wrong, for the user: for a system error, the file it names (or what the
// program was doing) followed by ": " and the reason in Italian; memory exhausted
// (std::bad_alloc) in Italian too; any other error's own text as it is.
std::string SpiegaErrore(const std::exception& errore);

// SpiegaErrore's text, then " - " and the system's error number when the error has one:
// the form of the start-up failure message.
std::string SpiegaErroreConNumero(const std::exception& errore);

} // namespace orvanta::core
