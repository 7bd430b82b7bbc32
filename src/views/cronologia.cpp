// The places visited by the reader.
#include "views/cronologia.h"

namespace orvanta::views {

void Cronologia::Visita(const core::PostoVerso& posto)
{
    if (!posti_.empty()) {
        core::PostoVerso& attuale = posti_[corrente_];
        if (attuale.libro == posto.libro && attuale.canto == posto.canto) {
            attuale.verso = posto.verso;
            return;
        }
        // Drops the places ahead of the current one, left there by going back: with five places
        // and the current one at index 2, indices 3 and 4 go before the new place is added.
        posti_.erase(posti_.begin() + static_cast<std::ptrdiff_t>(corrente_) + 1, posti_.end());
    }
    posti_.push_back(posto);
    if (posti_.size() > Capienza)
        posti_.pop_front();
    // Set after the trim, so the new place stays current even when the oldest was dropped past
    // Capienza.
    corrente_ = posti_.size() - 1;
}

std::optional<core::PostoVerso> Cronologia::Indietro()
{
    if (posti_.empty() || corrente_ == 0)
        return std::nullopt;
    return posti_[--corrente_];
}

std::optional<core::PostoVerso> Cronologia::Avanti()
{
    // With no places corrente_ is 0, so 0 + 1 >= 0 already returns none.
    if (corrente_ + 1 >= posti_.size())
        return std::nullopt;
    return posti_[++corrente_];
}

std::optional<core::PostoVerso> Cronologia::Corrente() const
{
    if (posti_.empty())
        return std::nullopt;
    return posti_[corrente_];
}

} // namespace orvanta::views
