// The lines that give an edition its structure: canto headings ("Canto I", "CANTO
// primo", "Inferno - Canto XXXIV", "Inferno: canto 3") and lines holding only a book's
// name. Hand-written scanners, linear in the line's length.
#pragma once

#include <optional>
#include <string_view>

namespace orvanta::core {

struct Intestazione {
    int libro;  // the book the heading names, or -1
    int numero; // the canto number within the book, 1 to 34
};

std::optional<Intestazione> LeggiIntestazione(std::string_view riga);

// The book (0 to 2) a line names when it holds nothing but a book's name, or -1.
int SoloNomeLibro(std::string_view riga);

// The number written in s with 1 to `cifre` decimal digits and nothing else, or 0.
int NumeroDecimale(std::string_view s, std::size_t cifre);

// The line without the blanks (spaces, tabs, no-break spaces) at its ends, or at its end.
std::string_view SenzaSpaziAgliEstremi(std::string_view riga);
std::string_view SenzaSpaziFinali(std::string_view riga);

} // namespace orvanta::core
