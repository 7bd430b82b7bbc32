// Helpers for the resource tests: where the committed resource files are, and the
// output of ImageMagick, which decodes every picture independently of the program.
#pragma once

#include <filesystem>
#include <string>

namespace orvanta::test {

// A file of the project's resources folder.
std::filesystem::path FileRisorsa(const std::string& nome);

// What `identify` or `convert` print to standard output for the given arguments
// (the picture path is quoted by the caller's use of Quota); empty if the tool fails.
std::string Magick(const std::string& strumento, const std::string& argomenti);

// The path in single quotes, safe to put on a shell command line.
std::string Quota(const std::filesystem::path& percorso);

} // namespace orvanta::test
