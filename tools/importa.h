// Importing a poem text brought by the user: a file in the program's own format, or a
// plain text with one verse a line, validated and rewritten in the program's format.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace orvanta::core {

// A refused text: the 1-based line of the input it concerns and the reason, in Italian.
class ErroreImportazione : public std::runtime_error {
public:
    ErroreImportazione(int riga, const std::string& motivo);
    int riga;
};

// Converts the bytes of a text file (UTF-8 or ISO 8859-1) into the program's poem format
// (ISO 8859-1, CR LF, an empty line before each canto, two after the last, a NUL line).
// Throws ErroreImportazione when the text is not a valid poem.
std::string ConvertiTesto(std::string_view byte);

// Reads, converts and installs the file for the user (PercorsoTestoUtente), atomically.
// Returns the path it installed to; throws ErroreImportazione or std::system_error.
std::string ImportaTesto(const std::string& percorso);

} // namespace orvanta::core
