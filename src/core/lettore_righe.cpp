// Line reading with CR LF, CR or LF as the line end, in 64 KiB chunks.
#include "lettore_righe.h"

#include "file_normale.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include <stdio.h>

#include <unistd.h>

namespace orvanta::core {

namespace {
constexpr std::size_t blocco = 64 * 1024;
}

LettoreRighe::LettoreRighe(const std::string& percorso)
{
    const int fd = ApriFileNormale(percorso);
    if (fd < 0)
        return;
    file_.reset(::fdopen(fd, "rb"));
    if (!file_)
        ::close(fd);
}

LettoreRighe::LettoreRighe(std::string_view byte)
{
    // fmemopen only reads in "r" mode, and wants a buffer even for no bytes at all.
    static char nessuno = 0;
    void* dati = byte.empty() ? &nessuno : const_cast<char*>(byte.data());
    file_.reset(::fmemopen(dati, byte.size(), "r"));
}

bool LettoreRighe::Riempi()
{
    if (fine_ || !file_)
        return false;
    buffer_.erase(0, pos_);
    pos_ = 0;
    const std::size_t prima = buffer_.size();
    // A file that grows while it is read ends where the size limit is.
    const std::size_t chiesti = std::min(blocco, DimensioneMassimaTesto - letti_);
    buffer_.resize(prima + chiesti);
    const std::size_t letti = std::fread(buffer_.data() + prima, 1, chiesti, file_.get());
    buffer_.resize(prima + letti);
    letti_ += letti;
    if (letti < blocco)
        fine_ = true;
    return letti > 0;
}

bool LettoreRighe::Riga(std::string& riga)
{
    riga.clear();
    std::size_t cercaDa = pos_;
    for (;;) {
        const char* inizio = buffer_.data() + cercaDa;
        const std::size_t resto = buffer_.size() - cercaDa;
        const void* cr = std::memchr(inizio, '\r', resto);
        const void* lf = std::memchr(inizio, '\n', resto);
        const char* fineRiga = nullptr;
        if (cr && lf)
            fineRiga = static_cast<const char*>(cr < lf ? cr : lf);
        else
            fineRiga = static_cast<const char*>(cr ? cr : lf);
        if (fineRiga) {
            const std::size_t at = static_cast<std::size_t>(fineRiga - buffer_.data());
            // A CR at the very end of the chunk may be the first half of a CR LF.
            if (*fineRiga == '\r' && at + 1 == buffer_.size() && !fine_) {
                const std::size_t giaVisti = at - pos_;
                Riempi(); // moves the buffer: search again from the same character
                cercaDa = pos_ + giaVisti;
                continue;
            }
            riga.assign(buffer_, pos_, at - pos_);
            pos_ = at + 1;
            if (*fineRiga == '\r' && pos_ < buffer_.size() && buffer_[pos_] == '\n')
                ++pos_;
            return true;
        }
        const std::size_t giaVisti = buffer_.size() - pos_;
        if (!Riempi()) {
            if (pos_ >= buffer_.size())
                return false;
            riga.assign(buffer_, pos_, std::string::npos);
            pos_ = buffer_.size();
            return true;
        }
        cercaDa = pos_ + giaVisti;
    }
}

std::string_view LettoreRighe::Blocco()
{
    for (;;) {
        // The end of the last whole line buffered; a CR as the very last byte may be the
        // first half of a CR LF, so it ends a line only at the end of the file.
        std::size_t fine = buffer_.size();
        if (fine > pos_ && buffer_[fine - 1] == '\r' && !fine_)
            --fine;
        while (fine > pos_ && buffer_[fine - 1] != '\n' && buffer_[fine - 1] != '\r')
            --fine;
        if (fine == pos_ && fine_)
            fine = buffer_.size();
        if (fine > pos_ || fine_) {
            const std::string_view blocco = std::string_view(buffer_).substr(pos_, fine - pos_);
            pos_ = fine;
            return blocco;
        }
        if (!Riempi() && !fine_)
            return {}; // no file
    }
}

} // namespace orvanta::core
