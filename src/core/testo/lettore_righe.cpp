// Line reading with CR LF, CR or LF as the line end, in 64 KiB chunks read straight from
// the descriptor; bytes in memory are read where they lie.
#include "core/testo/lettore_righe.h"

#include "core/sistema/file_normale.h"
#include "core/sistema/memoria_popolata.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace orvanta::core {

namespace {
constexpr std::size_t blocco = 64 * 1024;

// Up to n bytes of the file into dove; fewer at its end, or at a read error, which ends
// the text there.
std::size_t Leggi(int fd, char* dove, std::size_t n)
{
    std::size_t letti = 0;
    while (letti < n) {
        const ssize_t r = ::read(fd, dove + letti, n - letti);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        letti += static_cast<std::size_t>(r);
    }
    return letti;
}
} // namespace

LettoreRighe::LettoreRighe(const std::string& percorso)
    : fd_(ApriFileNormale(percorso)), aperto_(fd_ >= 0)
{
}

LettoreRighe::LettoreRighe(std::string_view byte)
    : aperto_(true), dati_(byte.empty() ? "" : byte.data()), n_(byte.size()), fine_(true)
{
}

LettoreRighe::LettoreRighe(LettoreRighe&& altro) noexcept
    : fd_(std::exchange(altro.fd_, -1)), aperto_(altro.aperto_), dati_(altro.dati_), n_(altro.n_),
      buffer_(std::move(altro.buffer_)), capacita_(altro.capacita_), pos_(altro.pos_),
      fine_(altro.fine_), letti_(altro.letti_)
{
}

LettoreRighe::~LettoreRighe()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool LettoreRighe::Riempi()
{
    if (fine_ || fd_ < 0)
        return false;
    const std::size_t resto = n_ - pos_;
    // A file that grows while it is read ends where the size limit is.
    const std::size_t chiesti = std::min(blocco, DimensioneMassimaTesto - letti_);
    if (resto + chiesti > capacita_) {
        // Only a line longer than a chunk makes the buffer grow past two chunks.
        capacita_ = std::max(resto + chiesti, 2 * blocco);
        auto nuovo = std::make_unique_for_overwrite<char[]>(capacita_);
        if (resto > 0)
            std::memcpy(nuovo.get(), dati_ + pos_, resto);
        buffer_ = std::move(nuovo);
    } else if (resto > 0 && pos_ > 0) {
        std::memmove(buffer_.get(), dati_ + pos_, resto);
    }
    dati_ = buffer_.get();
    n_ = resto;
    pos_ = 0;
    // The bytes have moved and more will follow them.
    cr_ = lf_ = Ricordo{};
    const std::size_t letti = Leggi(fd_, buffer_.get() + n_, chiesti);
    n_ += letti;
    letti_ += letti;
    if (letti < blocco)
        fine_ = true;
    return letti > 0;
}

std::size_t LettoreRighe::Prossimo(Ricordo& ricordo, char c, std::size_t da)
{
    // No c lies in [ricordo.da, ricordo.at): an answer found from an earlier place holds for
    // any place up to it.
    if (ricordo.valido && ricordo.da <= da && da <= ricordo.at)
        return ricordo.at;
    const void* trovato = std::memchr(dati_ + da, c, n_ - da);
    ricordo = {true, da,
               trovato ? static_cast<std::size_t>(static_cast<const char*>(trovato) - dati_) : n_};
    return ricordo.at;
}

bool LettoreRighe::Riga(std::string& riga)
{
    std::string_view vista;
    if (!Riga(vista)) {
        riga.clear();
        return false;
    }
    riga.assign(vista);
    return true;
}

bool LettoreRighe::Riga(std::string_view& riga)
{
    riga = {};
    std::size_t cercaDa = pos_;
    for (;;) {
        // The nearer of the next CR and the next LF; each is looked for again only once a
        // line has passed it, so a text with one kind of line end is not searched to the
        // end of the bytes held for the other kind at every line.
        const std::size_t at = std::min(Prossimo(cr_, '\r', cercaDa), Prossimo(lf_, '\n', cercaDa));
        if (at < n_) {
            // A CR at the very end of the chunk may be the first half of a CR LF.
            if (dati_[at] == '\r' && at + 1 == n_ && !fine_) {
                const std::size_t giaVisti = at - pos_;
                Riempi(); // moves the bytes: search again from the same character
                cercaDa = pos_ + giaVisti;
                continue;
            }
            riga = std::string_view(dati_ + pos_, at - pos_);
            pos_ = at + 1;
            if (dati_[at] == '\r' && pos_ < n_ && dati_[pos_] == '\n')
                ++pos_;
            return true;
        }
        const std::size_t giaVisti = n_ - pos_;
        if (!Riempi()) {
            if (pos_ >= n_)
                return false;
            riga = std::string_view(dati_ + pos_, n_ - pos_);
            pos_ = n_;
            return true;
        }
        cercaDa = pos_ + giaVisti;
    }
}

std::string_view LettoreRighe::Resto(std::shared_ptr<char[]>& proprio)
{
    if (fd_ < 0) {
        const std::string_view resto(dati_ + pos_, n_ - pos_);
        pos_ = n_;
        return resto;
    }
    // Room for what is held and, unless the end has been read, the rest of the file at its
    // present size, within the limit.
    struct stat st {};
    const std::size_t dimensione =
        !fine_ && ::fstat(fd_, &st) == 0 ? static_cast<std::size_t>(st.st_size) : 0;
    const std::size_t limite = std::min(dimensione, DimensioneMassimaTesto);
    const std::size_t ancora = limite > letti_ ? limite - letti_ : 0;
    const std::size_t tenuti = n_ - pos_;
    proprio = BloccoPopolato(tenuti + ancora);
    if (tenuti > 0)
        std::memcpy(proprio.get(), dati_ + pos_, tenuti);
    const std::size_t letti = Leggi(fd_, proprio.get() + tenuti, ancora);
    letti_ += letti;
    fine_ = true;
    pos_ = n_ = 0;
    dati_ = "";
    cr_ = lf_ = Ricordo{};
    return {proprio.get(), tenuti + letti};
}

std::string_view LettoreRighe::Blocco()
{
    for (;;) {
        // The end of the last whole line held; a CR as the very last byte may be the first
        // half of a CR LF, so it ends a line only at the end of the file.
        std::size_t fine = n_;
        if (fine > pos_ && dati_[fine - 1] == '\r' && !fine_)
            --fine;
        while (fine > pos_ && dati_[fine - 1] != '\n' && dati_[fine - 1] != '\r')
            --fine;
        if (fine == pos_ && fine_)
            fine = n_;
        if (fine > pos_ || fine_) {
            const std::string_view pezzo(dati_ + pos_, fine - pos_);
            pos_ = fine;
            return pezzo;
        }
        if (!Riempi() && !fine_)
            return {}; // no file
    }
}

} // namespace orvanta::core
