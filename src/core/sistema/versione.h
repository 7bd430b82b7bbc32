// The program's version, from the project's version in the build.
#pragma once

#include <string>

namespace orvanta::core {

inline constexpr int VersioneMaggiore = ORVANTA_VERSIONE_MAGGIORE;
inline constexpr int VersioneMinore = ORVANTA_VERSIONE_MINORE;
inline constexpr int VersioneRevisione = ORVANTA_VERSIONE_REVISIONE;

// "4.0.0", as "--version" prints it.
inline std::string NumeroVersione()
{
    return std::to_string(VersioneMaggiore) + "." + std::to_string(VersioneMinore) + "." +
           std::to_string(VersioneRevisione);
}

// "Versione 4.0.0", as the splash and the information view show it.
inline std::string TestoVersione()
{
    return "Versione " + NumeroVersione();
}

} // namespace orvanta::core
