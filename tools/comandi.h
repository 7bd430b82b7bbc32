// The commands of orvanta-cli; each returns the process exit status.
#pragma once

namespace Ostrana {

// importa FILE: validates a poem text and installs it for the user.
int ComandoImporta(int argc, char** argv);

} // namespace Ostrana
