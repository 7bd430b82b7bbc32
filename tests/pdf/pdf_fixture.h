// Writing a small document in a scratch folder and reading its pages back, the common
// frame of the writer's tests.
#pragma once

#include "pdf/clsPDFCreator.h"
#include "support/pdf_readers.h"

#include <functional>
#include <gtest/gtest.h>

namespace orvanta::pdf::test {

class PdfFileTest : public ::testing::Test {
protected:
    // Writes a document of `pages` pages, calling `draw` inside each, and checks that qpdf
    // accepts it without a warning.
    std::string WritePages(const std::string& name, int pages,
                           const std::function<void(clsPDFCreator&, int)>& draw)
    {
        Path = Scratch.File(name);
        clsPDFCreator pdf;
        pdf.BeginDoc(Path.string());
        for (int page = 1; page <= pages; ++page) {
            pdf.BeginPage();
            draw(pdf, page);
            pdf.EndPage();
        }
        pdf.EndDoc();
        EXPECT_EQ(QpdfProblems(Path), "");
        return ReadWholeFile(Path);
    }

    // Writes a document in which `write` makes everything between BeginDoc and EndDoc, after
    // `prepare` has set what must come before BeginDoc (paper, scale), and checks it with qpdf.
    std::string WriteDocument(const std::string& name,
                              const std::function<void(clsPDFCreator&)>& prepare,
                              const std::function<void(clsPDFCreator&)>& write)
    {
        Path = Scratch.File(name);
        clsPDFCreator pdf;
        prepare(pdf);
        pdf.BeginDoc(Path.string());
        write(pdf);
        pdf.EndDoc();
        EXPECT_EQ(QpdfProblems(Path), "");
        return ReadWholeFile(Path);
    }

    ScratchFolder Scratch;
    std::filesystem::path Path;
};

} // namespace orvanta::pdf::test
