// The registration that opens the "Pillole di..." window at log-on: the per-user
// autostart entry of the desktop, $XDG_CONFIG_HOME/autostart/orvanta.desktop.
#pragma once

#include <string>

namespace orvanta::core {

// The folder of the user's autostart entries: $XDG_CONFIG_HOME/autostart, or
// ~/.config/autostart when that variable is unset or not an absolute path.
std::string CartellaAvvioAutomatico();

// The entry name the program registers under (the file orvanta.desktop).
inline constexpr const char* VoceAvvio = "orvanta";

// The command line of entry `nome` in `cartella`: the Exec value of its [Desktop Entry]
// group as written in the file, up to any NUL. Empty when the entry is missing,
// unreadable or has no Exec.
std::string LeggiValoreRegistro(const std::string& cartella, const std::string& nome);

// Creates `cartella` if needed and writes entry `nome` whose Exec runs `programma` with
// the single argument "/t", replacing the entry at once (never a half-written file).
// False when that fails; nothing is reported.
bool ScriviValoreRegistro(const std::string& cartella, const std::string& nome,
                          const std::string& programma);

// Deletes entry `nome`; a missing entry is no failure.
void CancellaValoreRegistro(const std::string& cartella, const std::string& nome);

// The program's absolute path as registered: the program folder + "/orvanta".
std::string ProgrammaDaAvviare();

// The Exec value that runs `programma` with the argument "/t", quoted and escaped as the
// Desktop Entry format asks.
std::string ComandoAvvio(const std::string& programma);

} // namespace orvanta::core
