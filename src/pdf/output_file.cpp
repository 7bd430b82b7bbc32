// The document's output file: a write buffer, the byte count that object offsets are taken
// from, and the rename that makes a finished file appear under its requested name.
#include "output_file.h"

#include <cerrno>
#include <system_error>
#include <unistd.h>

#include "winansi.h"

namespace orvanta::pdf {

namespace {
// Large enough that a page of a few operators costs no system call of its own.
constexpr std::size_t BufferSize = 64 * 1024;
}  // namespace

OutputFile::~OutputFile() { Discard(); }

void OutputFile::Open(const std::string& finalName) {
    FinalName = finalName;
    PartName = finalName + ".part";
    Flushed = 0;
    Buffer.clear();
    Buffer.reserve(BufferSize + 1024);
    // A partial file left by a crashed run must not block this one; "x" then refuses to
    // follow anything that appears at the name in between.
    std::remove(PartName.c_str());
    File = std::fopen(PartName.c_str(), "wbx");
    if (File == nullptr) Fail("cannot create");
}

void OutputFile::Write(std::string_view bytes) {
    Buffer.append(bytes);
    if (Buffer.size() >= BufferSize) Flush();
}

void OutputFile::WriteText(std::string_view utf8) {
    AppendWinAnsi(Buffer, utf8);
    if (Buffer.size() >= BufferSize) Flush();
}

void OutputFile::Flush() {
    if (Buffer.empty()) return;
    if (std::fwrite(Buffer.data(), 1, Buffer.size(), File) != Buffer.size()) Fail("cannot write");
    Flushed += Buffer.size();
    Buffer.clear();
}

void OutputFile::Truncate(std::uint64_t position) {
    if (position >= Flushed) {
        Buffer.resize(position - Flushed);
        return;
    }
    Buffer.clear();
    const auto offset = static_cast<off_t>(position);
    if (std::fflush(File) != 0 || ftruncate(fileno(File), offset) != 0 || fseeko(File, offset, SEEK_SET) != 0)
        Fail("cannot write");
    Flushed = position;
}

void OutputFile::Commit() {
    Flush();
    if (std::fflush(File) != 0) Fail("cannot write");
    std::FILE* file = File;
    File = nullptr;
    if (std::fclose(file) != 0) Fail("cannot write");
    if (std::rename(PartName.c_str(), FinalName.c_str()) != 0) Fail("cannot rename the finished");
    PartName.clear();
}

void OutputFile::Discard() noexcept {
    if (File != nullptr) {
        std::fclose(File);
        File = nullptr;
    }
    if (!PartName.empty()) std::remove(PartName.c_str());
    PartName.clear();
    Buffer.clear();
}

void OutputFile::Fail(const char* action) {
    const int error = errno != 0 ? errno : EIO;
    Discard();
    throw std::system_error(error, std::generic_category(),
                            std::string(action) + " PDF file \"" + FinalName + "\"");
}

}  // namespace orvanta::pdf
