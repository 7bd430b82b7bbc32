// What the reader chose and where they were, kept from one run to the next: the window, the
// text's size and font, the verse numbers, the place last read, the last search. One
// "key = value" a line in $XDG_CONFIG_HOME/orvanta/lettura.conf, written whole and safely.
// The keys are named where they are used; a value that is missing, malformed or out of its
// range reads as the caller's default or the nearest valid value, never as an error.
#pragma once

#include <map>
#include <string>

namespace orvanta::core {

class Preferenze {
public:
    // The whole number under `chiave`, brought into [minimo, massimo]; `predefinito` when
    // the key is missing or holds no number.
    int Intero(const std::string& chiave, int predefinito, int minimo, int massimo) const;
    bool VeroFalso(const std::string& chiave, bool predefinito) const;
    // The text under `chiave`, or `predefinito`.
    std::string Testo(const std::string& chiave, const std::string& predefinito = {}) const;

    void Imposta(const std::string& chiave, int valore);
    // A truth value is said by name, so that it never reads as the number 1.
    void Imposta(const std::string& chiave, bool valore) = delete;
    void ImpostaVeroFalso(const std::string& chiave, bool valore);
    // A line end in the text is kept out of the file (it would end the line): it becomes a
    // blank.
    void Imposta(const std::string& chiave, const std::string& valore);

    const std::map<std::string, std::string>& Voci() const { return voci_; }

private:
    std::map<std::string, std::string> voci_;
};

// Where the file is.
std::string PercorsoPreferenze();

// The file's keys; a missing or unreadable file gives none (the defaults).
Preferenze LeggiPreferenze();

// Replaces the file with these keys (the folder is made when missing). Throws
// std::system_error when it cannot be written.
void ScriviPreferenze(const Preferenze& preferenze);

} // namespace orvanta::core
