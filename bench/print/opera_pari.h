// The whole-work document as the print lays it out, written by other PDF libraries (libharu
// and cairo), for the benchmark's comparison: same text, fonts, sizes, positions, pictures.
#pragma once

#include "core/testo/testo_poema.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvanta::bench {

// A picture decoded once: top row first, 3 bytes (RGB) a pixel.
struct Immagine {
    int larghezza = 0, altezza = 0;
    std::vector<std::uint8_t> rgb;
};

// The three pictures of the decorated pages, decoded from the program's GIF resources.
struct Immagini {
    Immagine curva, fregio, ritratto;
};
Immagini DecodificaImmagini();

// The lines of the poem text as the print reads them, the credit line with its year.
void OperaLibharu(const std::string& file, const orvanta::core::TabellaRighe& righe,
                  const Immagini& immagini, const std::string& crediti);
void OperaCairo(const std::string& file, const orvanta::core::TabellaRighe& righe,
                const Immagini& immagini, const std::string& crediti);

} // namespace orvanta::bench
