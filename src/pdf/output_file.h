// The output file of one document: buffered, aware of its own length, and shown under
// its final name only once the document is complete.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace orvanta::pdf {

// The document is written to "<name>.part" and renamed to "<name>" by Commit, so a file
// under the requested name is always a finished PDF. Any failure removes the partial file
// and throws std::system_error naming the requested file.
class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    void Open(const std::string& finalName);
    bool IsOpen() const { return File != nullptr; }
    // Bytes go out unchanged.
    void Write(std::string_view bytes);
    // UTF-8 text goes out in Windows-1252, "?" for what that code page lacks.
    void WriteText(std::string_view utf8);
    // 0-based offset of the next byte, as a reader of the finished file will count it.
    std::uint64_t Position() const { return Flushed + Buffer.size(); }
    // Forgets every byte from `position` (an earlier Position()) on.
    void Truncate(std::uint64_t position);
    void Commit();
    // Closes and removes the partial file; used on every failure path, never throws.
    void Discard() noexcept;

private:
    void Flush();
    [[noreturn]] void Fail(const char* action);

    std::FILE* File = nullptr;
    std::string FinalName;
    std::string PartName;
    std::string Buffer;
    std::uint64_t Flushed = 0;
};

}  // namespace orvanta::pdf
