// The shared libraries only some commands need (libxml2 for imported web pages and e-books,
// libzip for the e-books' container, SQLite for the notes), loaded when first called
// rather than when a process starts: every other command of the companion, and the
// program, would otherwise pay for loading and relocating them and the libraries they
// bring on every run.
#pragma once

#include <string>

namespace orvanta::core {

// The sonames, found when the project is configured.
inline constexpr const char* LibreriaXml = ORVANTA_SONAME_XML2;
inline constexpr const char* LibreriaZip = ORVANTA_SONAME_ZIP;
inline constexpr const char* LibreriaSqlite = ORVANTA_SONAME_SQLITE3;

// The address of the function `nome` of the shared library `libreria`, which is loaded on
// the first call and stays. Throws std::runtime_error naming the library or the function
// when either cannot be found.
void* IndirizzoDi(const char* libreria, const char* nome);

} // namespace orvanta::core

// The function `f` declared by the library's own header, called through the address found
// once per call site: AL_BISOGNO(LibreriaZip, zip_fopen)(archivio, nome, 0). For a
// variable of the library it is the variable's address.
#define AL_BISOGNO(libreria, f)                                                                    \
    ([]() -> decltype(&f) {                                                                        \
        static const auto indirizzo =                                                              \
            reinterpret_cast<decltype(&f)>(::orvanta::core::IndirizzoDi(libreria, #f));            \
        return indirizzo;                                                                          \
    }())
