// One page drawn in a scratch file and its content read back through qpdf: the frame of the
// tests of the drawing operators.
#pragma once

#include <functional>

#include "pdf_fixture.h"

namespace orvanta::pdf::test {

class DrawingTest : public PdfFileTest {
protected:
    // The lines the drawing wrote, after those every page starts with.
    std::string Drawn(const std::function<void(clsPDFCreator&)>& draw, std::int32_t scale = ScalePoint) {
        const std::string file = WritePages("drawing.pdf", 1, [&](clsPDFCreator& pdf, int) {
            pdf.SetScale(scale);
            draw(pdf);
        });
        const std::string content = PageContents(Path).at(0);
        const std::string start = "0 0 0 RG\r\n";
        return content.substr(content.find(start) + start.size());
    }
};

}  // namespace orvanta::pdf::test
