// The commands of orvanta-cli; each returns the process exit status.
#pragma once

namespace orvanta::cli {

// importa FILE: validates a poem text and installs it for the user.
int ComandoImporta(int argc, char** argv);

// cerca TESTO: every hit of the text in the whole poem; 0 with hits, 1 with none.
int ComandoCerca(int argc, char** argv);

// stampa LAVORO ...: writes one print job's PDF and prints its path; 2 on a usage error,
// 1 when the job fails.
int ComandoStampa(int argc, char** argv);

} // namespace orvanta::cli
