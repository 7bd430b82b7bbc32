// The paging arithmetic of the reading mode.
#include "views/pagine_lettura.h"

#include <cstddef>

namespace orvanta::views {

// Example: heights {20, 20, 20, 20}, page 50, alto 0. Rows 0 and 1 fill 40, and row 2 would make
// 60, so the result is 2. From alto 2 the end reaches row 4 ≥ 4, so there is none.
std::optional<int> PaginaSeguente(std::span<const int> altezze, int alto, int pagina)
{
    const int righe = static_cast<int>(altezze.size());
    int fine = alto;
    for (int occupato = 0;
         fine < righe && occupato + altezze[static_cast<std::size_t>(fine)] <= pagina; ++fine)
        occupato += altezze[static_cast<std::size_t>(fine)];
    // A row taller than the page fits nowhere. It still counts as a page of its own, so paging
    // moves.
    if (fine == alto)
        ++fine;
    if (fine >= righe)
        return std::nullopt;
    return fine;
}

// Example: the same heights from alto 4, the row after the last. Rows 3 and 2 fill 40, so the
// result is 2. A first row 80 high before alto 1 fits nowhere and is still taken, giving 0.
std::optional<int> PaginaPrecedente(std::span<const int> altezze, int alto, int pagina)
{
    if (alto <= 0)
        return std::nullopt;
    int inizio = alto;
    for (int occupato = 0;
         inizio > 0 && occupato + altezze[static_cast<std::size_t>(inizio - 1)] <= pagina; --inizio)
        occupato += altezze[static_cast<std::size_t>(inizio - 1)];
    if (inizio == alto)
        --inizio;
    return inizio;
}

} // namespace orvanta::views
