// One page drawn in a scratch file and its content read back through qpdf: the frame of the
// tests of the drawing operators.
#pragma once

#include "pdf_fixture.h"

#include <functional>
#include <sstream>

namespace orvanta::pdf::test {

// A page rendered to RGB pixels, top row first.
struct Raster {
    int Width = 0;
    int Height = 0;
    std::string Rgb;
    std::string Pixel(int x, int y) const
    {
        return Rgb.substr((static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                           static_cast<std::size_t>(x)) *
                              3,
                          3);
    }
};

enum class Renderer { Poppler, Mupdf };

// Page 1 of the file rendered at `dpi` by pdftoppm or mutool draw, without anti-aliasing
// so that edges fall on whole pixels.
inline Raster RenderPage(const std::filesystem::path& pdf, const std::filesystem::path& folder,
                         Renderer renderer, int dpi = 72)
{
    const std::string out =
        (folder / (renderer == Renderer::Poppler ? "poppler" : "mupdf")).string();
    const std::string command = renderer == Renderer::Poppler
                                    ? "pdftoppm -f 1 -l 1 -singlefile -aa no -aaVector no -r " +
                                          std::to_string(dpi) + " " + Quote(pdf.string()) + " " +
                                          Quote(out)
                                    : "mutool draw -A 0 -r " + std::to_string(dpi) + " -o " +
                                          Quote(out + ".ppm") + " " + Quote(pdf.string()) + " 1";
    const CommandResult result = RunCommand(command);
    if (result.ExitCode != 0)
        throw std::runtime_error(command + " failed: " + result.Output);
    std::istringstream ppm(ReadWholeFile(out + ".ppm"));
    std::string magic;
    int maximum = 0;
    Raster raster;
    ppm >> magic >> raster.Width >> raster.Height >> maximum;
    ppm.get();
    raster.Rgb.assign(std::istreambuf_iterator<char>(ppm), {});
    if (magic != "P6" || raster.Rgb.size() != static_cast<std::size_t>(raster.Width) *
                                                  static_cast<std::size_t>(raster.Height) * 3)
        throw std::runtime_error(command + " wrote no 8-bit RGB picture");
    return raster;
}

class DrawingTest : public PdfFileTest {
protected:
    // The lines the drawing wrote, after those every page starts with.
    std::string Drawn(const std::function<void(clsPDFCreator&)>& draw,
                      std::int32_t scale = ScalePoint)
    {
        const std::string file = WritePages("drawing.pdf", 1, [&](clsPDFCreator& pdf, int) {
            pdf.SetScale(scale);
            draw(pdf);
        });
        const std::string content = PageContents(Path).at(0);
        const std::string start = "0 0 0 RG\r\n";
        return content.substr(content.find(start) + start.size());
    }
};

} // namespace orvanta::pdf::test
