// The log-on registration as a desktop autostart entry. The entry holds nothing but what
// a session needs to start the program with "/t".
#include "core/sistema/avvio_automatico.h"

#include "core/sistema/cartella_temp.h"
#include "core/sistema/cartelle_xdg.h"
#include "core/sistema/scrittura_atomica.h"
#include "core/testo/lettore_righe.h"
#include "core/testo/tronca_al_nul.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace orvanta::core {

namespace {

namespace fs = std::filesystem;

std::string PercorsoVoce(const std::string& cartella, const std::string& nome)
{
    return cartella + "/" + nome + ".desktop";
}

// Characters that oblige an Exec argument to be quoted.
constexpr std::string_view riservati = " \t\n\"'\\><~|&;$*?#()`";

// One Exec argument: quoted when it holds a reserved character, with the quotation mark,
// the backquote, the dollar and the backslash escaped inside the quotes; "%" doubled in
// any case, since a lone one starts a field code.
std::string ArgomentoExec(const std::string& argomento)
{
    const bool virgolette = argomento.find_first_of(riservati) != std::string::npos;
    std::string esito = virgolette ? "\"" : "";
    for (char c : argomento) {
        if (virgolette && (c == '"' || c == '`' || c == '$' || c == '\\'))
            esito += '\\';
        esito += c;
        if (c == '%')
            esito += '%';
    }
    if (virgolette)
        esito += '"';
    return esito;
}

// A value of a desktop entry: the backslash and the control characters as escapes, so
// that the value stays on its line.
std::string ValoreDesktop(const std::string& testo)
{
    std::string esito;
    for (char c : testo) {
        switch (c) {
        case '\\':
            esito += "\\\\";
            break;
        case '\n':
            esito += "\\n";
            break;
        case '\t':
            esito += "\\t";
            break;
        case '\r':
            esito += "\\r";
            break;
        default:
            esito += c;
        }
    }
    return esito;
}

std::string_view SenzaSpazi(std::string_view s)
{
    const std::size_t inizio = s.find_first_not_of(" \t");
    if (inizio == std::string_view::npos)
        return {};
    const std::size_t fine = s.find_last_not_of(" \t");
    return s.substr(inizio, fine - inizio + 1);
}

} // namespace

std::string CartellaAvvioAutomatico()
{
    return CartellaBaseXdg("XDG_CONFIG_HOME", "/.config") + "/autostart";
}

std::string LeggiValoreRegistro(const std::string& cartella, const std::string& nome)
{
    LettoreRighe file(PercorsoVoce(cartella, nome));
    if (!file.Aperto())
        return {};
    std::string riga;
    bool nelGruppo = false;
    while (file.Riga(riga)) {
        const std::string_view r = SenzaSpazi(riga);
        if (!r.empty() && r.front() == '[') {
            nelGruppo = r == "[Desktop Entry]";
            continue;
        }
        const std::size_t uguale = r.find('=');
        if (nelGruppo && uguale != std::string_view::npos &&
            SenzaSpazi(r.substr(0, uguale)) == "Exec")
            return std::string(TroncaAlNul(SenzaSpazi(r.substr(uguale + 1))));
    }
    return {};
}

bool ScriviValoreRegistro(const std::string& cartella, const std::string& nome,
                          const std::string& programma)
{
    const std::string voce = "[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Ostrana Orvanta\n"
                             "Comment=Pillole di...\n"
                             "TryExec=" +
                             ValoreDesktop(programma) +
                             "\n"
                             "Exec=" +
                             ValoreDesktop(ComandoAvvio(programma)) +
                             "\n"
                             "Terminal=false\n";
    std::error_code ec;
    fs::create_directories(cartella, ec);
    if (ec)
        return false;
    try {
        ScriviFileAtomico(PercorsoVoce(cartella, nome),
                          {reinterpret_cast<const unsigned char*>(voce.data()), voce.size()});
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void CancellaValoreRegistro(const std::string& cartella, const std::string& nome)
{
    ::unlink(PercorsoVoce(cartella, nome).c_str());
}

std::string ProgrammaDaAvviare()
{
    return PercorsoApp() + "/orvanta";
}

std::string ComandoAvvio(const std::string& programma)
{
    return ArgomentoExec(programma) + " /t";
}

} // namespace orvanta::core
