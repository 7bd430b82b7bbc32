// One running copy per user: a lock on a file in the private temporary folder.
#pragma once

namespace orvanta::core {

class IstanzaUnica {
public:
    IstanzaUnica() = default;
    IstanzaUnica(const IstanzaUnica&) = delete;
    IstanzaUnica& operator=(const IstanzaUnica&) = delete;
    ~IstanzaUnica();

    // True when this is the only instance (the lock is now held until destruction);
    // false when another instance holds it or the lock file cannot be opened.
    bool Acquisisci();

private:
    int fd_ = -1;
};

} // namespace orvanta::core
