// The charts a command writes with --grafico FILE: SVG or PDF by the file's extension.
#pragma once

#include "core/studio/grafico.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orvanta::cli {

enum class FormatoGrafico { Svg, Pdf };

// The format the file's extension asks for (".svg", ".pdf", in any case); none for
// another, which standard error then names with what is asked for.
std::optional<FormatoGrafico> FormatoDelGrafico(std::string_view file);

// Writes the charts to the file (a PDF's pages titled `titolo`); 0, or 1 with the reason on
// standard error.
int ScriviGrafici(const std::string& file, FormatoGrafico formato, std::string_view titolo,
                  std::span<const core::Grafico> grafici);

} // namespace orvanta::cli
