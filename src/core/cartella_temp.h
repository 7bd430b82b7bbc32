// The program's private temporary folder and the files it writes there.
#pragma once

#include <string>

namespace orvanta::core {

// The per-user private folder for the temporary files, ending with "/": $XDG_RUNTIME_DIR/orvanta/
// when that variable names a usable folder, else <system temp>/orvanta-<uid>/. Created
// with mode 0700 when missing. Throws std::runtime_error when the folder is a symbolic
// link, not a folder, or not owned by the user, since its files would then be exposed.
std::string CartellaTemp();

// The folder of the running program, without a trailing "/".
std::string PercorsoApp();

// True when the file at the path can be opened for reading (a folder cannot).
bool EsisteFile(const std::string& percorso);

// Deletes the files written from the resources.
void CancellaTemporanei();

// Deletes the PDF files the print jobs write, and no other; failures are skipped.
void CancellaPdf();

} // namespace orvanta::core
