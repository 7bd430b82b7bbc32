// fontconfig and HarfBuzz, loaded when a document first needs a character beyond
// Windows-1252 rather than when a process starts: most documents never do, and linking them
// (with glib, FreeType and the rest they bring) would cost every process that writes a PDF,
// or merely could, a few milliseconds of loading and relocation at each start.
#pragma once

namespace orvanta::pdf {

// The sonames, found when the project is configured.
inline constexpr const char* FontconfigLibrary = ORVANTA_SONAME_FONTCONFIG;
inline constexpr const char* HarfBuzzLibrary = ORVANTA_SONAME_HARFBUZZ;
inline constexpr const char* HarfBuzzSubsetLibrary = ORVANTA_SONAME_HARFBUZZ_SUBSET;

// The address of the function `name` of the shared library `library`, which is loaded on
// the first call and stays. Throws std::runtime_error naming the library or the function
// when either cannot be found.
void* AddressOf(const char* library, const char* name);

} // namespace orvanta::pdf

// The function `f` declared by the library's own header, called through the address found
// once per call site: ON_DEMAND(HarfBuzzLibrary, hb_blob_destroy)(blob).
#define ON_DEMAND(library, f)                                                                      \
    ([]() -> decltype(&f) {                                                                        \
        static const auto address =                                                                \
            reinterpret_cast<decltype(&f)>(::orvanta::pdf::AddressOf(library, #f));                \
        return address;                                                                            \
    }())
