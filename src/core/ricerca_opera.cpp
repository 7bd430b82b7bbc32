// The whole-work search over bytes.
#include "ricerca_opera.h"

#include <cstdint>
#include <cstring>

namespace orvanta::core {

void PiegaPerRicerca(std::string_view blocco, char* piegato, bool senzaAccenti)
{
    const auto* b = reinterpret_cast<const unsigned char*>(blocco.data());
    auto* k = reinterpret_cast<unsigned char*>(piegato);
    const std::size_t n = blocco.size();
    if (senzaAccenti) {
        const TabellaPiegatura& tabella = Piegatura(true);
        for (std::size_t i = 0; i < n; ++i)
            k[i] = b[i] == '\r' ? static_cast<unsigned char>('\n') : tabella[b[i]];
        return;
    }
    // a to z and à to þ (but ÷) are one row below their capitals; ÿ and µ stand for themselves.
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char c = b[i];
        const bool piccola = static_cast<unsigned char>(c - 'a') < 26 || (static_cast<unsigned char>(c - 0xE0) < 31 && c != 0xF7);
        const unsigned char chiave = static_cast<unsigned char>(c - (piccola ? 0x20 : 0));
        k[i] = c == '\r' ? static_cast<unsigned char>('\n') : chiave;
    }
}

int CercaOccorrenze(LettoreRighe& file, std::string_view cercato, OpzioniRicerca opzioni,
                    const std::function<void(const Occorrenza&)>& visita)
{
    const auto piegato = PiegaCercato(cercato, opzioni.senzaAccenti);
    // A line holds no line end, so neither can a hit.
    if (!piegato || piegato->empty() || piegato->find_first_of("\r\n") != std::string::npos)
        return 0;
    const std::string_view chiave = *piegato;
    // Candidates are found by the key's rarest byte, chosen on the first run of text, which
    // memchr finds many bytes at a time; most other places are never looked at.
    std::size_t ancora = std::string_view::npos;

    ContaRighe conta;
    std::string piegata;
    int colpi = 0;
    for (std::string_view blocco = file.Blocco(); !blocco.empty(); blocco = file.Blocco()) {
        const std::size_t n = blocco.size();
        piegata.resize(n);
        PiegaPerRicerca(blocco, piegata.data(), opzioni.senzaAccenti);
        const char* const p = piegata.data();
        if (ancora == std::string_view::npos) {
            std::size_t meno = SIZE_MAX;
            for (std::size_t j = 0; j < chiave.size(); ++j) {
                std::size_t volte = 0;
                for (std::size_t i = 0; i < n; ++i)
                    volte += p[i] == chiave[j];
                if (volte < meno) {
                    meno = volte;
                    ancora = j;
                }
            }
        }
        // The first place from `da` that holds the key, or n.
        const auto trova = [&](std::size_t da) {
            while (n - da >= chiave.size()) {
                const void* a = std::memchr(p + da + ancora, chiave[ancora], n - da - chiave.size() + 1);
                if (!a)
                    break;
                const auto at = static_cast<std::size_t>(static_cast<const char*>(a) - p) - ancora;
                if (std::memcmp(p + at, chiave.data(), chiave.size()) == 0)
                    return at;
                da = at + 1;
            }
            return n;
        };
        // The end of the line from `da` (without its line end) and where the next one starts;
        // the text itself tells a CR LF from a CR and an LF.
        const auto fineRiga = [&](std::size_t da, std::size_t& dopo) {
            const void* lf = std::memchr(p + da, '\n', n - da);
            if (!lf) { // the file's last line, which has no line end
                dopo = n;
                return n;
            }
            const auto fine = static_cast<std::size_t>(static_cast<const char*>(lf) - p);
            dopo = fine + (blocco[fine] == '\r' && fine + 1 < n && blocco[fine + 1] == '\n' ? 2 : 1);
            return fine;
        };
        std::size_t inizio = 0;
        while (inizio < n) {
            const std::size_t candidato = trova(inizio);
            std::size_t dopo = 0;
            std::size_t fine = fineRiga(inizio, dopo);
            // The lines before the candidate's are only counted.
            while (inizio < n && dopo <= candidato) {
                conta.Conta(fine == inizio);
                inizio = dopo;
                fine = inizio < n ? fineRiga(inizio, dopo) : n;
            }
            if (inizio >= n)
                break;
            // The first line of the file is not an item of the list: its hits are not seen.
            const auto riga = conta.Conta(fine == inizio);
            const std::string_view linea(p + inizio, fine - inizio);
            for (std::size_t at = riga ? TrovaPiegato(linea, chiave, candidato - inizio, opzioni.parolaIntera)
                                       : std::string_view::npos;
                 at != std::string_view::npos; at = TrovaPiegato(linea, chiave, at + chiave.size(), opzioni.parolaIntera)) {
                visita({*riga, blocco.substr(inizio, fine - inizio), static_cast<std::uint32_t>(at),
                        static_cast<std::uint32_t>(chiave.size())});
                ++colpi;
            }
            inizio = dopo;
        }
    }
    return colpi;
}

} // namespace orvanta::core
