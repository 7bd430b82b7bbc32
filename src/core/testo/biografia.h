// The biography file: INI sections, a header line "[name]" followed by one paragraph line.
// The whole text, the section names and the text of one section, as the biography view
// shows them and the biography print lays them out.
#pragma once

#include "core/testo/lettore_righe.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::core {

// The file as the view reads it: every line, raw ISO 8859-1, followed by CR LF (the last
// line too). No value when the file cannot be opened.
std::optional<std::string> LeggiTestoIni(const std::string& percorso);
// The same from a reader (the built-in text read where it lies, for one).
std::string LeggiTestoIni(LettoreRighe& file);

// The whole text for display (UTF-8): nothing after the first NUL character, since the
// file closes with NUL bytes that are not text.
std::string TestoInteroIni(std::string_view testo);

// The section names in file order (UTF-8): every line that begins with "[" and ends
// with "]", without the brackets.
std::vector<std::string> SezioniIni(std::string_view testo);

// The text of section `nome` (UTF-8, case ignored): the last of the lines that follow its
// header up to an empty line, another header or a line of NUL characters. No value when
// the file has no such header.
std::optional<std::string> TestoSezioneIni(std::string_view testo, std::string_view nome);

} // namespace orvanta::core
