// Runs ImageMagick for the resource tests and collects what it prints.
#include "immagini_magick.h"

#include <array>
#include <cstdio>

namespace orvanta::test {

std::filesystem::path FileRisorsa(const std::string& nome)
{
    return std::filesystem::path(ORVANTA_SOURCE_DIR) / "resources" / nome;
}

// Each single quote inside becomes '\'' (close, escaped quote, reopen), so a'b turns into 'a'\''b'
// and the shell reads the path as one word.
std::string Quota(const std::filesystem::path& percorso)
{
    std::string q = "'";
    for (char c : percorso.string())
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string Magick(const std::string& strumento, const std::string& argomenti)
{
    // Standard error goes to /dev/null, so only the tool's standard output is collected.
    std::FILE* uscita = ::popen((strumento + " " + argomenti + " 2>/dev/null").c_str(), "r");
    if (!uscita)
        return {};
    std::string testo;
    std::array<char, 4096> blocco{};
    for (std::size_t n; (n = std::fread(blocco.data(), 1, blocco.size(), uscita)) > 0;)
        testo.append(blocco.data(), n);
    // A nonzero status from pclose throws away anything read, so a failing tool and one that
    // prints nothing both give an empty string.
    return ::pclose(uscita) == 0 ? testo : std::string();
}

} // namespace orvanta::test
