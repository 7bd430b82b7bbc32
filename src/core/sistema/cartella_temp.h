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

// True when the path names a regular file (a link is followed) that may be read. Tells it
// from the file's entry alone: nothing is opened, so a FIFO cannot make it wait.
bool EsisteFile(const std::string& percorso);

// Remembers that this run wrote the file now at the path (by its identity, so that a later
// file put there by someone else is not taken for it).
void RicordaFileScritto(const std::string& percorso);

// Deletes the files written from the resources, each only while it is still the file this
// run wrote: the companion may have written the same names meanwhile for itself.
void CancellaTemporanei();

// Deletes the PDF files the print jobs write, and no other, each only while it is still the
// file a print of this run wrote; failures are skipped.
void CancellaPdf();

// At start: removes what killed runs left in the temporary folder, the folder of the user's
// text and the log-on folder (RimuoviAvanzi), and anything but a regular file or a folder
// found under a name the program writes in the temporary folder (a FIFO, a device, a link),
// which no reader must ever open. Failures are skipped.
void RipulisciAllAvvio();

} // namespace orvanta::core
