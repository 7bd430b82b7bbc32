// The test that a print's target file is not held open by another program (the viewer
// showing the previous print), run before each job.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvanta::print::FileInUso {

// What the user is told when the file is in use.
inline constexpr std::string_view MessaggioFileInUso =
    "Il file \xC3\xA8 gi\xC3\xA0 aperto e in uso.\rChiudere il file aperto e rilanciare la stampa.";

inline constexpr std::int32_t FileAssente = -999;
inline constexpr std::int32_t Vero = -1;
inline constexpr std::int32_t Falso = 0;

// True when there is an entry of any kind at the path.
bool FileTrovato(const std::string& percorso);

// FileAssente when nothing is at the path; Vero when the file is held open by any
// process, this one included, or cannot be opened for reading; Falso otherwise.
std::int32_t FileBloccato(const std::string& percorso);

// True, after telling the user through `avvisa`, when the file is in use; a missing file
// counts as free.
bool VerificaFileInUso(const std::string& percorso,
                       const std::function<void(std::string_view)>& avvisa);

} // namespace orvanta::print::FileInUso
