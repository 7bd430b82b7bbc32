// The output file of one document: buffered, aware of its own length, and shown under
// its final name only once the document is complete and on the disk.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvanta::pdf {

// The document is written to a file of a name of its own in the target's folder
// (".<name>.part-" and six random letters, created anew, locked while it is written) and
// renamed to "<name>" by Commit once flushed to the disk; the folder is flushed after the
// rename. So a file under the requested name is always a finished PDF, two documents
// written to one name at once never share a file, and a leftover of a killed run is told
// from a write in progress by its lock (the program's clean-up removes such leftovers).
// A folder, a FIFO, a device or a file the user may not write at the name is refused, not
// replaced; a link there is replaced, never followed. Any failure removes the partial file
// and throws std::system_error naming the requested file.
class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    // A new file is made with `newMode` (less the umask); a file replaced keeps its own
    // permissions, less the read and write bits `newMode` withholds.
    void Open(const std::string& finalName, unsigned newMode = 0666);
    bool IsOpen() const { return Descriptor >= 0; }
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
    int CreatePartFile(int keptMode, unsigned newMode);
    [[noreturn]] void Fail(const char* action, int error);

    int Descriptor = -1;
    std::string FinalName;
    std::string PartName;
    std::string Buffer;
    std::uint64_t Flushed = 0;
    // Bytes up to here have been handed to the disk's writeback.
    std::uint64_t WrittenBack = 0;
};

} // namespace orvanta::pdf
