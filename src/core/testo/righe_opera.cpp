// The whole-work list over the bytes of the poem text.
#include "core/testo/righe_opera.h"

#include "core/testo/cantiche.h"

namespace orvanta::core {

std::optional<RigaOpera> ContaRighe::Conta(bool vuota)
{
    // The first line (the empty line that opens canto 1) is counted but not kept.
    if (!primaContata_) {
        primaContata_ = true;
        canto_ = vuota ? 1 : 0;
        return std::nullopt;
    }
    if (vuota) {
        ++canto_;
        inizioCanto_ = indice_;
    }
    const RigaOpera riga{indice_, canto_, vuota ? 0 : indice_ - inizioCanto_};
    ++indice_;
    return riga;
}

void ContaRighe::Salta(int righe)
{
    if (righe > 0 && !primaContata_) {
        primaContata_ = true;
        canto_ = 0;
        --righe;
    }
    indice_ += righe;
}

bool ScorriRighe::Prossima(RigaOpera& riga)
{
    while (file_.Riga(testo_))
        if (const auto r = conta_.Conta(testo_.empty())) {
            riga = *r;
            return true;
        }
    return false;
}

bool ScorriCanti::Prossimo()
{
    n_ = 0;
    RigaOpera riga{};
    // A canto's verses follow one another; the empty line after them closes it (the tag
    // of a line changes only at an empty line).
    while (righe_.Prossima(riga)) {
        const bool verso = !righe_.Testo().empty() && riga.canto >= 1 && riga.canto <= NumeroCanti;
        if (!verso) {
            if (n_ > 0)
                return true;
            continue;
        }
        canto_ = riga.canto;
        if (n_ == versi_.size())
            versi_.emplace_back();
        versi_[n_++].assign(righe_.Testo());
    }
    return n_ > 0;
}

std::vector<std::string> VersiDelCanto(LettoreRighe& file, int g)
{
    ScorriCanti canti(file);
    while (canti.Prossimo())
        if (canti.Canto() == g)
            return {canti.Versi().begin(), canti.Versi().end()};
    return {};
}

} // namespace orvanta::core
