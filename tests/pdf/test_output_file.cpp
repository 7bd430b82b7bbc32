// The writer's output file: what may stand at the requested name, what replacing it keeps,
// and documents written to one name at once, each finished whole or not at all.
#include "pdf/clsPDFCreator.h"
#include "support/pdf_readers.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace orvanta::pdf {
namespace {

namespace fs = std::filesystem;

// A one-page document with `text` on it, written to `path`.
void WriteDocument(const fs::path& path, const std::string& text)
{
    clsPDFCreator pdf;
    pdf.BeginDoc(path.string());
    pdf.BeginPage();
    pdf.SetFont("Times New Roman", 12, FontStyle::Regular);
    pdf.DrawText(100, 100, text, Alignment::Left);
    pdf.EndPage();
    pdf.EndDoc();
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

mode_t Mode(const fs::path& path)
{
    struct stat st {};
    lstat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// What stands at the name, and the error BeginDoc gives instead of replacing it; what was
// there stays as it was.
struct Refusal {
    const char* name;
    void (*make)(const fs::path&);
    std::errc error;
};

class RefusedTargetTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedTargetTest, IsReportedAndLeftAsItWas)
{
    test::ScratchFolder scratch;
    const fs::path target = scratch.File("target.pdf");
    GetParam().make(target);
    const auto before = fs::symlink_status(target).type();
    clsPDFCreator pdf;
    try {
        pdf.BeginDoc(target.string());
        FAIL() << "BeginDoc replaced " << GetParam().name;
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), GetParam().error) << error.what();
        EXPECT_NE(std::string(error.what()).find(target.string()), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(fs::symlink_status(target).type(), before);
    if (before == fs::file_type::regular) {
        EXPECT_EQ(test::ReadWholeFile(target), "keep me");
    }
    // Nothing else was left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Path()), fs::directory_iterator()), 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Targets, RefusedTargetTest,
    ::testing::Values(Refusal{"Folder", [](const fs::path& p) { fs::create_directory(p); }, std::errc::is_a_directory},
                      Refusal{"Fifo", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
                              std::errc::invalid_argument},
                      Refusal{"ReadOnlyFile",
                              [](const fs::path& p) {
                                  WriteFile(p, "keep me");
                                  ASSERT_EQ(chmod(p.c_str(), 0444), 0);
                              },
                              std::errc::permission_denied}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });
// clang-format on

TEST(OutputFileTest, ReplacingAFileKeepsItsPermissionsAndALinkIsReplacedNotFollowed)
{
    test::ScratchFolder scratch;
    const fs::path file = scratch.File("kept.pdf");
    WriteFile(file, "old");
    ASSERT_EQ(chmod(file.c_str(), 0640), 0);
    WriteDocument(file, "new");
    EXPECT_EQ(test::QpdfProblems(file), "");
    EXPECT_EQ(Mode(file), 0640u);

    const fs::path elsewhere = scratch.File("elsewhere.txt");
    WriteFile(elsewhere, "not a PDF");
    const fs::path link = scratch.File("link.pdf");
    fs::create_symlink(elsewhere, link);
    WriteDocument(link, "through no link");
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_EQ(test::QpdfProblems(link), "");
    EXPECT_EQ(test::ReadWholeFile(elsewhere), "not a PDF");
}

// Ten documents written to one name at once: each is finished whole, the name holds one of
// them complete, and no unfinished file is left.
TEST(OutputFileTest, DocumentsWrittenToOneNameAtOnceAreEachWhole)
{
    test::ScratchFolder scratch;
    const fs::path target = scratch.File("same.pdf");
    std::vector<std::future<void>> writers;
    for (int i = 0; i < 10; ++i)
        writers.push_back(std::async(std::launch::async, [&target, i] {
            for (int round = 0; round < 5; ++round)
                WriteDocument(target, "writer " + std::to_string(i));
        }));
    for (auto& writer : writers)
        EXPECT_NO_THROW(writer.get());
    EXPECT_EQ(test::QpdfProblems(target), "");
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Path()), fs::directory_iterator()), 1);
}

} // namespace
} // namespace orvanta::pdf
