// What a view may ask of the main window without knowing it.
#pragma once

namespace orvanta::views {

class Navigazione {
public:
    virtual ~Navigazione() = default;
    // Shows the main window with the canto reader on verse `verso` of canto `canto`
    // (within the book) of book `libro` (0 to 2).
    virtual void VaiAlVerso(int libro, int canto, int verso) = 0;
};

} // namespace orvanta::views
