// Reading the biography file by the rules of the view: the file is one text of lines
// joined by CR LF, searched for "[name]" header lines.
#include "core/testo/biografia.h"

#include "core/testo/latin1.h"
#include "core/testo/lettore_righe.h"
#include "core/testo/tronca_al_nul.h"

#include <algorithm>

namespace orvanta::core {

namespace {

constexpr std::string_view fineRiga = "\r\n";

// Lower case of an ISO 8859-1 byte: ASCII letters and the accented capitals (not the
// multiplication sign, which sits among them).
char Minuscola(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
        return static_cast<char>(u + 0x20);
    return c;
}

std::size_t TrovaSenzaMaiuscole(std::string_view testo, std::string_view cercato)
{
    const auto it = std::search(testo.begin(), testo.end(), cercato.begin(), cercato.end(),
                                [](char a, char b) { return Minuscola(a) == Minuscola(b); });
    return it == testo.end() ? std::string_view::npos
                             : static_cast<std::size_t>(it - testo.begin());
}

bool SoloNul(std::string_view riga)
{
    return riga.find_first_not_of('\0') == std::string_view::npos;
}

// The text framed by line ends, so that the first header and the last line are found
// like any other.
std::string Incorniciato(std::string_view testo)
{
    std::string w(fineRiga);
    w += testo;
    w += fineRiga;
    return w;
}

} // namespace

std::optional<std::string> LeggiTestoIni(const std::string& percorso)
{
    LettoreRighe file(percorso);
    if (!file.Aperto())
        return std::nullopt;
    return LeggiTestoIni(file);
}

std::string LeggiTestoIni(LettoreRighe& file)
{
    std::string testo;
    std::string riga;
    while (file.Riga(riga)) {
        testo += riga;
        testo += fineRiga;
    }
    return testo;
}

std::string TestoInteroIni(std::string_view testo)
{
    return DaLatin1(TroncaAlNul(testo));
}

std::vector<std::string> SezioniIni(std::string_view testo)
{
    const std::string w = Incorniciato(testo);
    std::vector<std::string> nomi;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t inizio = w.find("\r\n[", pos);
        if (inizio == std::string::npos)
            break;
        const std::size_t fine = w.find(fineRiga, inizio + 3);
        if (fine == std::string::npos)
            break;
        if (w[fine - 1] == ']')
            nomi.push_back(
                DaLatin1(std::string_view(w).substr(inizio + 3, fine - 1 - (inizio + 3))));
        // The next search starts at this line end, so that a header right after this line
        // (a header itself or a bracketed line that is not one) is found too.
        pos = fine;
    }
    return nomi;
}

std::optional<std::string> TestoSezioneIni(std::string_view testo, std::string_view nome)
{
    const std::optional<std::string> nomeLatin1 = ALatin1(nome);
    if (!nomeLatin1)
        return std::nullopt;
    const std::string w = Incorniciato(testo);
    const std::string intestazione = "\r\n[" + *nomeLatin1 + "]\r\n";
    const std::size_t trovata = TrovaSenzaMaiuscole(w, intestazione);
    if (trovata == std::string::npos)
        return std::nullopt;
    std::string_view righe = std::string_view(w).substr(trovata + intestazione.size());
    std::string_view ultima;
    for (;;) {
        const std::size_t fine = righe.find(fineRiga);
        if (fine == std::string_view::npos)
            break;
        const std::string_view riga = righe.substr(0, fine);
        if (riga.empty() || riga.front() == '[' || SoloNul(riga))
            break;
        ultima = riga;
        righe.remove_prefix(fine + fineRiga.size());
    }
    return DaLatin1(TroncaAlNul(ultima));
}

} // namespace orvanta::core
