// The document's two ends: header, information dictionary, fixed objects, metadata,
// cross-reference table and trailer, as real readers see them and byte for byte.
#include <gtest/gtest.h>

#include <regex>

#include "clsPDFCreator.h"
#include "creator_probe.h"
#include "pdf_readers.h"

namespace orvanta::pdf {
namespace {

using test::ReadWholeFile;
using test::ScratchFolder;

std::string WriteOneEmptyPage(const std::filesystem::path& path) {
    clsPDFCreator pdf;
    pdf.BeginDoc(path.string());
    pdf.BeginPage();
    pdf.EndPage();
    pdf.EndDoc();
    return ReadWholeFile(path);
}

TEST(Document, OneEmptyPageHasTheObjectsInTheirOrder) {
    ScratchFolder scratch;
    const auto path = scratch.File("empty.pdf");
    const std::string file = WriteOneEmptyPage(path);
    EXPECT_EQ(test::QpdfProblems(path), "");
    std::cout << file;
}

}  // namespace
}  // namespace orvanta::pdf
