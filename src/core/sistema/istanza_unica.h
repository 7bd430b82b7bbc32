// One running copy per user: a lock on a file in the private temporary folder.
#pragma once

namespace orvanta::core {

class IstanzaUnica {
public:
    IstanzaUnica() = default;
    IstanzaUnica(const IstanzaUnica&) = delete;
    IstanzaUnica& operator=(const IstanzaUnica&) = delete;
    ~IstanzaUnica();

    // True when this is the only instance (the lock is now held until destruction); false
    // when another instance holds it. Throws std::runtime_error, naming the file and the
    // reason, when the lock cannot be used at all (a folder, a link, a FIFO in its place):
    // ending silently then would look like another instance that is not there.
    bool Acquisisci();

private:
    int fd_ = -1;
};

} // namespace orvanta::core
