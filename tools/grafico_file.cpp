// The --grafico FILE of metrica and concordanza.
#include "grafico_file.h"

#include "argomenti.h"
#include "core/sistema/impostazioni.h"
#include "core/sistema/motivi_errore.h"
#include "print/grafici_svg.h"
#include "print/stampe.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sys/stat.h>

namespace orvanta::cli {

std::optional<FormatoGrafico> FormatoDelGrafico(std::string_view file)
{
    std::string estensione = std::filesystem::path(file).extension().string();
    std::ranges::transform(estensione, estensione.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (estensione == ".svg")
        return FormatoGrafico::Svg;
    if (estensione == ".pdf")
        return FormatoGrafico::Pdf;
    std::cerr << "orvanta-cli: il grafico si scrive in un file .svg o .pdf, non in \"" << file
              << "\"\n";
    return std::nullopt;
}

int ScriviGrafici(const std::string& file, FormatoGrafico formato, std::string_view titolo,
                  std::span<const core::Grafico> grafici)
{
    try {
        // Written through a file of its own beside the target, a folder would be replaced
        // or refused with a reason that does not say it is a folder.
        std::error_code ec;
        if (std::filesystem::is_directory(file, ec))
            throw std::runtime_error(file + " è una cartella: --grafico vuole il nome di un file");
        if (FileTenutoAperto(file))
            return 1;
        if (formato == FormatoGrafico::Svg) {
            print::ScriviSvgGrafici(file, grafici);
            // A picture the user asked for is an ordinary file, as the PDF writer makes
            // one: readable by others as the umask allows, not the private 0600 of a
            // file written whole.
            const mode_t maschera = umask(0);
            umask(maschera);
            std::filesystem::permissions(file,
                                         static_cast<std::filesystem::perms>(0666 & ~maschera));
        } else {
            print::Stampe::StampaGrafici({file, {}, core::LeggiImpostazioni(), {}}, titolo,
                                         grafici);
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "orvanta-cli: " << core::SpiegaErrore(e) << '\n';
        return 1;
    }
}

} // namespace orvanta::cli
