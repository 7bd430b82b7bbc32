// Opening the files the program reads (the poem, the biography, the settings, the text the
// user installed): regular files of sensible size only, so that a FIFO, a device or a huge
// file is refused before anything waits on it or fills memory with it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace orvanta::core {

// The poem in the program's format is about half a megabyte; nothing it reads is larger
// than a few times that.
inline constexpr std::size_t DimensioneMassimaTesto = 4 * 1024 * 1024;

// A descriptor open for reading on the regular file at the path (a link is followed), or
// -1 with errno set: what open said, EISDIR for a folder, EINVAL for a FIFO, a device or
// a socket, EFBIG for a file of more than `massimo` bytes. Opening never waits.
int ApriFileNormale(const std::string& percorso, std::size_t massimo = DimensioneMassimaTesto);

// The bytes of that file, at most `massimo` of them even if it grows while it is read; no
// value when ApriFileNormale refuses it or a read fails (errno says why).
std::optional<std::string> LeggiFileNormale(const std::string& percorso,
                                            std::size_t massimo = DimensioneMassimaTesto);

} // namespace orvanta::core
