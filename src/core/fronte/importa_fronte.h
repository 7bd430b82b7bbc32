// Importing a second text (a translation, another edition) from any file the poem's
// importer reads: its cantos found by their headings, its own lines kept canto by canto.
#pragma once

#include "core/fronte/archivio_fronte.h"
#include "core/importa/importa.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvanta::core {

struct ImportazioneAFronte {
    TestoAFronte testo;
    std::vector<Scarto> scarti; // front matter, summaries, notes, end matter left out
    bool prosa = false;         // the text is paragraphs of prose, one line each
    std::string destinazione;   // the file written (empty when nothing was saved)
};

// The second text in the bytes of an edition (plain text, web page, EPUB), named and in the
// language given. Throws ErroreImportazione, naming the line, when its 100 cantos cannot be
// found by their headings or a line holds a control character.
ImportazioneAFronte ConvertiAFronte(std::string_view byte, const std::string& nome,
                                    const std::string& lingua);

// A name for the text of a file when none is given: its name without the extension, the
// characters a name cannot hold turned into "_".
std::string NomeAFronteDalFile(const std::string& percorso);

// Reads the file as the importer does (a regular file of at most DimensioneMassimaEdizione
// bytes), converts it and saves it (SalvaTestoAFronte). Throws ErroreImportazione or
// std::system_error; then nothing is saved.
ImportazioneAFronte ImportaAFronte(const std::string& percorso, const std::string& nome,
                                   const std::string& lingua);

} // namespace orvanta::core
