// The study aids' charts as an SVG picture, written with the standard library alone: the
// companion has no Qt, and the layout is the one the screen and the PDF draw.
#pragma once

#include "core/studio/grafico.h"

#include <span>
#include <string>

namespace orvanta::print {

// The charts one under the other on white, each 900 x 420 pixels, every bar with its
// description as its <title> (the tooltip of a browser).
std::string SvgGrafici(std::span<const orvanta::core::Grafico> grafici);

// Writes SvgGrafici to `file` whole or not at all. Throws std::system_error naming the file
// when it cannot be written.
void ScriviSvgGrafici(const std::string& file, std::span<const orvanta::core::Grafico> grafici);

} // namespace orvanta::print
