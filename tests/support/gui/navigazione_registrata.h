// A main window stand-in for the views' way to the reader: it remembers every verse it was
// asked to show.
#pragma once

#include "views/navigazione.h"

#include <vector>

namespace orvanta::test {

struct Salto {
    int libro, canto, verso;
    bool operator==(const Salto&) const = default;
};

class NavigazioneRegistrata final : public orvanta::views::Navigazione {
public:
    void VaiAlVerso(int libro, int canto, int verso) override
    {
        salti.push_back({libro, canto, verso});
    }
    std::vector<Salto> salti;
};

} // namespace orvanta::test
