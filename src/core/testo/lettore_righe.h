// Reads a text file line by line, each line without its line end, in bounded chunks so
// that a reader can stop early. Only a regular file of at most DimensioneMassimaTesto bytes
// is read (file_normale.h), and never more than that of it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace orvanta::core {

class LettoreRighe {
public:
    // The file is opened here; Aperto() tells whether that worked (false for a missing file,
    // a folder, a FIFO or device, a file too large to be a text of the program).
    explicit LettoreRighe(const std::string& percorso);

    // Bytes in memory (such as the built-in text), read the same way; they must outlive
    // the reader.
    explicit LettoreRighe(std::string_view byte);

    bool Aperto() const { return aperto_; }

    // Next line as raw ISO 8859-1 bytes, without CR LF, CR or LF. False at the end of the
    // file (a file that ends with a line end has no empty line after it).
    bool Riga(std::string& riga);
    // The same line as a view of the reader's bytes, valid until the next call; for bytes
    // in memory, as long as they are.
    bool Riga(std::string_view& riga);

    // Every byte not yet given out, in memory at once: the caller's bytes themselves, or
    // the rest of the file read into `proprio` (up to the size limit, the file as it was
    // when this began). Lines can then be taken from a reader of those bytes.
    std::string_view Resto(std::shared_ptr<char[]>& proprio);

    // Or, instead of lines: the next run of whole lines, line ends included, as raw bytes
    // (the last line of the file may lack its end); valid until the next call, empty at
    // the end of the file. A CR LF is never cut in two.
    std::string_view Blocco();

    // The descriptor goes with a moved reader; the bytes stay where they are.
    LettoreRighe(LettoreRighe&& altro) noexcept;
    ~LettoreRighe();

private:
    // Keeps the bytes not yet given out and appends the next chunk of the file; false when
    // nothing more came.
    bool Riempi();

    // Where the next byte c lies in dati_ from da on (n_ when none is held), with what the
    // last search for it found.
    struct Ricordo {
        bool valido = false;
        std::size_t da = 0;
        std::size_t at = 0;
    };
    std::size_t Prossimo(Ricordo& ricordo, char c, std::size_t da);

    int fd_ = -1;
    bool aperto_ = false;
    // The bytes read and not yet given out start at pos_ in dati_[0, n_): the caller's
    // memory itself, or the chunks read from the file into buffer_ (never zero-filled);
    // never null, since memchr wants an address even for no bytes.
    const char* dati_ = "";
    std::size_t n_ = 0;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacita_ = 0;
    std::size_t pos_ = 0;
    bool fine_ = false;
    std::size_t letti_ = 0;
    Ricordo cr_, lf_;
};

} // namespace orvanta::core
