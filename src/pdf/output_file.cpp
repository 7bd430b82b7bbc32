// The document's output file: a write buffer, the byte count that object offsets are taken
// from, and the flush and rename that make a finished file appear under its requested name.
#include "pdf/output_file.h"

#include "pdf/winansi.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace orvanta::pdf {

namespace {
// Large enough that a page of a few operators costs no system call of its own.
constexpr std::size_t BufferSize = 64 * 1024;
// How much written data the disk is asked to start on at once.
constexpr std::uint64_t WritebackSize = 256 * 1024;
// The name of an unfinished file: "." + the requested name (cut to fit) + ".part-" + six
// letters; the program's clean-up knows leftovers by this form.
constexpr std::string_view PartMark = ".part-";
constexpr std::size_t LongestNamePart = 200;

std::string RandomLetters()
{
    static constexpr std::string_view Letters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string letters;
    for (int i = 0; i < 6; ++i)
        letters += Letters[random() % Letters.size()];
    return letters;
}

// Flushes the folder's entries so that the rename outlives a crash; a file system that
// cannot flush a folder (EINVAL) has nothing to flush. 0 or the error.
int SyncFolder(const std::filesystem::path& folder)
{
    const int descriptor =
        open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    const int result = fsync(descriptor) == 0 || errno == EINVAL ? 0 : errno;
    close(descriptor);
    return result;
}
} // namespace

OutputFile::~OutputFile()
{
    Discard();
}

void OutputFile::Open(const std::string& finalName, unsigned newMode)
{
    FinalName = finalName;
    Flushed = 0;
    WrittenBack = 0;
    Buffer.clear();
    Buffer.reserve(BufferSize + 1024);
    // What stands at the name decides what may replace it. A file keeps its permissions;
    // one the user may not write, or one marked read-only (which even root is asked about
    // before it is replaced), is refused; so are a folder, a FIFO and a device.
    int keptMode = -1;
    struct stat existing {};
    if (lstat(finalName.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode))
            Fail("cannot create", EISDIR);
        if (S_ISREG(existing.st_mode)) {
            if ((existing.st_mode & 0222) == 0)
                Fail("cannot replace read-only", EACCES);
            if (access(finalName.c_str(), W_OK) != 0)
                Fail("cannot replace", errno);
            keptMode = static_cast<int>(existing.st_mode & 07777 & ~(0666 & ~newMode));
        } else if (!S_ISLNK(existing.st_mode)) {
            Fail("cannot replace what is not a regular file at the name of", EINVAL);
        }
    }
    Descriptor = CreatePartFile(keptMode, newMode & 0666);
    if (Descriptor < 0)
        Fail("cannot create", errno);
}

// A new file beside the final one, created (never an existing one), locked and still
// named, with `keptMode` when it is not -1, else `newMode` less the umask; -1 with errno on
// failure.
int OutputFile::CreatePartFile(int keptMode, unsigned newMode)
{
    const std::filesystem::path target(FinalName);
    const std::string base =
        (target.parent_path() / ("." + target.filename().string().substr(0, LongestNamePart)))
            .string() +
        std::string(PartMark);
    int error = EEXIST;
    for (int attempt = 0; attempt < 100; ++attempt) {
        PartName = base + RandomLetters();
        const int descriptor =
            open(PartName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, newMode);
        if (descriptor < 0 && errno == EEXIST)
            continue;
        if (descriptor < 0) {
            error = errno;
            break;
        }
        struct stat created {};
        if (flock(descriptor, LOCK_EX) != 0 ||
            (keptMode >= 0 && fchmod(descriptor, static_cast<mode_t>(keptMode)) != 0) ||
            fstat(descriptor, &created) != 0) {
            error = errno;
            unlink(PartName.c_str());
            close(descriptor);
            break;
        }
        if (created.st_nlink > 0)
            return descriptor;
        // A clean-up locked the file before this writer did, and has removed it.
        close(descriptor);
    }
    PartName.clear();
    errno = error;
    return -1;
}

void OutputFile::Write(std::string_view bytes)
{
    Buffer.append(bytes);
    if (Buffer.size() >= BufferSize)
        Flush();
}

void OutputFile::WriteText(std::string_view utf8)
{
    AppendWinAnsi(Buffer, utf8);
    if (Buffer.size() >= BufferSize)
        Flush();
}

void OutputFile::Flush()
{
    std::size_t written = 0;
    while (written < Buffer.size()) {
        const ssize_t n = write(Descriptor, Buffer.data() + written, Buffer.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            Fail("cannot write", n < 0 ? errno : EIO);
        written += static_cast<std::size_t>(n);
    }
    Flushed += Buffer.size();
    Buffer.clear();
    // The disk starts on what is written while the rest is being made, so that the flush
    // at the end waits only for the last part. A hint: Commit's fsync reports any error.
    if (Flushed - WrittenBack >= WritebackSize) {
        sync_file_range(Descriptor, static_cast<off_t>(WrittenBack),
                        static_cast<off_t>(Flushed - WrittenBack), SYNC_FILE_RANGE_WRITE);
        WrittenBack = Flushed;
    }
}

void OutputFile::Truncate(std::uint64_t position)
{
    if (position >= Flushed) {
        Buffer.resize(position - Flushed);
        return;
    }
    Buffer.clear();
    WrittenBack = std::min(WrittenBack, position);
    const auto offset = static_cast<off_t>(position);
    if (ftruncate(Descriptor, offset) != 0 || lseek(Descriptor, offset, SEEK_SET) != offset)
        Fail("cannot write", errno);
    Flushed = position;
}

void OutputFile::Commit()
{
    Flush();
    // The bytes reach the disk before the name does: after a crash the name holds the old
    // document or the new one, never a part of one.
    if (fsync(Descriptor) != 0)
        Fail("cannot write", errno);
    if (rename(PartName.c_str(), FinalName.c_str()) != 0)
        Fail("cannot rename the finished", errno);
    PartName.clear();
    // The lock goes with the descriptor, after the rename.
    close(Descriptor);
    Descriptor = -1;
    if (const int error = SyncFolder(std::filesystem::path(FinalName).parent_path()))
        Fail("cannot write", error);
}

void OutputFile::Discard() noexcept
{
    if (!PartName.empty())
        unlink(PartName.c_str());
    PartName.clear();
    if (Descriptor >= 0) {
        close(Descriptor);
        Descriptor = -1;
    }
    Buffer.clear();
}

void OutputFile::Fail(const char* action, int error)
{
    Discard();
    throw std::system_error(error != 0 ? error : EIO, std::generic_category(),
                            std::string(action) + " PDF file \"" + FinalName + "\"");
}

} // namespace orvanta::pdf
