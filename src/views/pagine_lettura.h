// Where the pages of a canto begin in the reading mode: a page shows whole verses from its
// first down to the last that fits, and a verse taller than the page still makes a page of
// its own, so that paging always moves.
#pragma once

#include <optional>
#include <span>

namespace orvanta::views {

// The first row of the page after the one that starts at row `alto`, for rows as high as
// `altezze` on a page `pagina` high; none when that page already reaches the last row.
std::optional<int> PaginaSeguente(std::span<const int> altezze, int alto, int pagina);

// The first row of the page that ends just before row `alto`: as many rows before it as
// fill the page, at least one; none when `alto` is the first row. From the row after the
// last it gives the canto's last page.
std::optional<int> PaginaPrecedente(std::span<const int> altezze, int alto, int pagina);

} // namespace orvanta::views
