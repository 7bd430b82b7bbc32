// The places the reader has shown, for going back and forth through them as a web browser
// goes through its pages (Alt+Left, Alt+Right and the mouse's back and forward buttons).
#pragma once

#include "core/note/archivio_note.h"

#include <cstddef>
#include <deque>
#include <optional>

namespace orvanta::views {

// A place is a canto shown in the reader, with the verse reached in it: moving within the
// canto moves the verse of its place, and only another canto makes a new place.
class Cronologia {
public:
    // The places kept; the oldest goes when one more comes.
    static constexpr std::size_t Capienza = 100;

    // A place shown. In the canto of the current place it only moves that place's verse;
    // otherwise it becomes the current place, after it, and the places ahead (left by going
    // back) are forgotten.
    void Visita(const core::PostoVerso& posto);
    // The place before the current one, which becomes current; none at the first.
    std::optional<core::PostoVerso> Indietro();
    // The place after the current one, which becomes current; none at the last.
    std::optional<core::PostoVerso> Avanti();
    // None before the first visit.
    std::optional<core::PostoVerso> Corrente() const;

private:
    std::deque<core::PostoVerso> posti_;
    std::size_t corrente_ = 0;
};

} // namespace orvanta::views
