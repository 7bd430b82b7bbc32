// Command-line rules of the start-up.
#include "core/sistema/avvio.h"

#include <array>
#include <string_view>

namespace orvanta::core {

namespace {

// Pairs an option's exact text with the request it makes.
struct Opzione {
    std::string_view testo;
    RichiestaRiga richiesta;
};

// clang-format off
constexpr std::array<Opzione, 4> opzioni{{
    {"-h",        RichiestaRiga::Aiuto},
    {"--help",    RichiestaRiga::Aiuto},
    {"-v",        RichiestaRiga::Versione},
    {"--version", RichiestaRiga::Versione},
}};
// clang-format on

} // namespace

// Arguments from argv[1] on, joined by one blank: {"orvanta", "a", "b"} gives "a b", and no
// arguments give an empty text.
std::string TestoRigaComando(int argc, const char* const* argv)
{
    std::string testo;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            testo += ' ';
        testo += argv[i];
    }
    return testo;
}

bool SoloTerzina(const std::string& rigaComando)
{
    return rigaComando == "/t";
}

RichiestaRiga RichiestaDallaRiga(int argc, const char* const* argv)
{
    // An option counts only as the sole argument: "orvanta -h x" has argc 3 and so asks for the
    // work itself.
    if (argc != 2)
        return RichiestaRiga::Lavoro;
    for (const Opzione& o : opzioni)
        if (o.testo == argv[1])
            return o.richiesta;
    return RichiestaRiga::Lavoro;
}

} // namespace orvanta::core
