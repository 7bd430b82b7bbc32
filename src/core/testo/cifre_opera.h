// The figures of the numbers page, counted from the installed text, so that the view and
// its print agree with each other and with the poem the user reads.
#pragma once

#include "core/testo/testo_poema.h"

#include <cstdint>
#include <string>

namespace orvanta::core {

struct CifreOpera {
    std::int64_t canti = 0;
    // Complete tercets: in a canto of 3n + 1 verses, n.
    std::int64_t terzine = 0;
    std::int64_t versi = 0;
    // Characters of the verses, line ends left out.
    std::int64_t caratteri = 0;
};

// Counts the cantos of a text as the readers cut it (every line of the file, in order).
CifreOpera ContaCifre(const TabellaRighe& RigheOpera);

// n with a dot between groups of three digits ("14.233"), as the numbers page writes its
// figures whatever the user's locale.
std::string ConMigliaia(std::int64_t n);

} // namespace orvanta::core
