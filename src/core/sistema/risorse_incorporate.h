// The resources compiled into the program (the table is generated at build time).
#pragma once

#include <cstddef>
#include <span>

namespace orvanta::core {

struct RisorsaIncorporata {
    int id;
    std::span<const unsigned char> dati;
};

extern const RisorsaIncorporata risorse_incorporate[];
extern const std::size_t numero_risorse_incorporate;

} // namespace orvanta::core
