// The real PDF readers the tests check the writer's files with (qpdf, poppler, mupdf), and a
// scratch folder for the files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace orvanta::pdf::test {

struct CommandResult {
    int ExitCode;
    std::string Output; // standard output, and standard error too when asked for
};

CommandResult RunCommand(const std::string& command, bool withErrors = true);
std::string Quote(const std::string& path);

std::string ReadWholeFile(const std::filesystem::path& path);

// The raw text of object `number` in a file the writer made: what follows its "N 0 obj"
// line up to its "endobj"; empty when the file has no such object.
std::string ObjectBody(const std::string& file, int number);

// qpdf --check: empty when the file passes without a warning, else what qpdf said.
std::string QpdfProblems(const std::filesystem::path& path);

// pdfinfo's "Key: value" lines.
std::map<std::string, std::string> PdfInfo(const std::filesystem::path& path);

// mutool info's page count.
int MutoolPageCount(const std::filesystem::path& path);

// The decoded data of a stream object, as qpdf's own filters decode it.
std::string DecodedStream(const std::filesystem::path& path, int object);

// The same as mupdf decodes it.
std::string MutoolDecodedStream(const std::filesystem::path& path, int object);

// The decoded content stream of every page, in page order.
std::vector<std::string> PageContents(const std::filesystem::path& path);

// The words pdftotext -bbox finds on the page (from 1), in reading order, with their boxes in
// points from the top-left corner.
struct WordBox {
    std::string Text;
    double XMin, YMin, XMax, YMax;
};
std::vector<WordBox> WordBoxes(const std::filesystem::path& path, int page = 1);

// The words of every page at once, item 0 being page 1.
std::vector<std::vector<WordBox>> WordBoxesOfPages(const std::filesystem::path& path);

// An entry of the document's outline as a reader lists it: its depth (0 at the top), its
// title decoded to UTF-8, and the page (from 1) it opens, 0 for none.
struct OutlineEntry {
    int Depth;
    std::string Title;
    int Page;
    bool operator==(const OutlineEntry&) const = default;
};
// The outline as mupdf (mutool show outline) and as poppler (pdftohtml -xml) read it.
std::vector<OutlineEntry> MupdfOutline(const std::filesystem::path& path);
std::vector<OutlineEntry> PopplerOutline(const std::filesystem::path& path);

// An entry of the document information ("Title") as mupdf decodes it.
std::string MupdfInfo(const std::filesystem::path& path, const std::string& key);

// The label a viewer shows for each page, in page order, as qpdf works them out from the
// document's page label ranges (the page number when there are none).
std::vector<std::string> PageLabels(const std::filesystem::path& path);

// A folder of its own for each test, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    std::filesystem::path File(const std::string& name) const { return Folder / name; }
    const std::filesystem::path& Path() const { return Folder; }

private:
    std::filesystem::path Folder;
};

} // namespace orvanta::pdf::test
