// The reader's second text.
#include "views/fronte_viste.h"

#include "core/fronte/allineamento.h"
#include "core/fronte/varianti.h"
#include "print/stampe.h"

#include <algorithm>

namespace orvanta::views {

namespace {

// The empty canto Canto falls back to; being a static object, the reference it returns stays valid
// after the call.
const core::CantoAFronte nessunCanto;

QString Q(const std::string& testo)
{
    return QString::fromStdString(testo);
}

// The tooltip's lines for a verse the other edition reads otherwise: its reading, then each
// run of words it has in place of the poem's.
QString Variante(const std::string& nome, const std::string& riga,
                 const std::vector<core::TrattoVariante>& tratti)
{
    // The other edition's reading comes first, then one line per run, each quoting its words
    // against the poem's.
    QString testo = QStringLiteral("Altra lezione (%1):\n%2").arg(Q(nome), Q(riga));
    for (const core::TrattoVariante& t : tratti)
        testo +=
            QStringLiteral("\n\u00AB%1\u00BB invece di \u00AB%2\u00BB").arg(Q(t.altra), Q(t.poema));
    return testo;
}

} // namespace

// Only the tag "it" or one beginning "it-" counts as Italian: "it-IT" does, "ita" does not.
TestoFronteViste::TestoFronteViste(const std::string& nome)
    : testo_(core::LeggiTestoAFronte(nome)),
      edizione_(testo_.lingua == "it" || testo_.lingua.starts_with("it-"))
{
}

std::string TestoFronteViste::Titolo() const
{
    return print::Stampe::TitoloAFronte(testo_);
}

std::string TestoFronteViste::Intestazione() const
{
    return "Testo a fronte: " + Titolo();
}

print::Stampe::AFronte TestoFronteViste::DelCanto(int g) const
{
    return print::Stampe::AFronteDelCanto(testo_, g);
}

const core::CantoAFronte& TestoFronteViste::Canto(int g) const
{
    const auto i = static_cast<std::size_t>(g - 1);
    // g >= 1 is tested before the index is used: for g = 0, g - 1 becomes a huge unsigned value.
    // Any canto past the text's end also yields nessunCanto.
    return g >= 1 && i < testo_.canti.size() ? testo_.canti[i] : nessunCanto;
}

// The rows come from aligning the n verses with the canto's lines and blocks. Only for an Italian
// edition is each verse compared, and only a variant whose verse is in range and has at least one
// differing run sets that row's tooltip.
std::vector<RigaFronte> TestoFronteViste::Righe(int g, const std::vector<std::string>& versi) const
{
    const core::CantoAFronte& canto = Canto(g);
    std::vector<QString> righe;
    righe.reserve(canto.righe.size());
    for (const std::string& riga : canto.righe)
        righe.push_back(Q(riga));
    const int n = static_cast<int>(versi.size());
    std::vector<RigaFronte> fronte =
        RigheAFronte(core::AllineaCanto(n, canto.righe, canto.strofe), righe, n);
    if (edizione_)
        for (const core::VarianteVerso& v : core::ConfrontaCanto(versi, canto).versi)
            if (v.verso >= 0 && v.verso < n && !v.tratti.empty())
                fronte[static_cast<std::size_t>(v.verso)].variante =
                    Variante(testo_.nome, canto.righe[static_cast<std::size_t>(v.verso)], v.tratti);
    return fronte;
}

// A block covers verses primoVerso to primoVerso + versi - 1. With primoVerso 3 and 3 verses, it
// covers 3 to 5, so a request for 5 to 7 overlaps it and all of its lines are added. Lines follow
// the blocks' order.
std::vector<std::string> TestoFronteViste::RigheDeiVersi(int g, int versi, int primo,
                                                         int ultimo) const
{
    const core::CantoAFronte& canto = Canto(g);
    std::vector<std::string> righe;
    for (const core::BloccoAllineato& b :
         core::AllineaCanto(versi, canto.righe, canto.strofe).blocchi)
        if (b.primoVerso <= ultimo && b.primoVerso + b.versi - 1 >= primo)
            for (int r = b.primaRiga; r < b.primaRiga + b.righe; ++r)
                righe.push_back(canto.righe[static_cast<std::size_t>(r)]);
    return righe;
}

} // namespace orvanta::views
