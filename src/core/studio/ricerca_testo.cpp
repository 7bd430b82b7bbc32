// Search in the reader's verse list and in the search view's whole-work list. Lines are
// compared by the keys of their characters (piegatura.h), so positions count characters,
// not bytes.
#include "core/studio/ricerca_testo.h"

#include "core/testo/utf8.h"

namespace orvanta::core {

namespace {

// The keys of a UTF-8 text, decoded into `out`.
void PiegaIn(std::string_view utf8, bool senzaAccenti, std::u32string& out)
{
    CodiciUtf8(utf8, out);
    for (char32_t& c : out)
        c = Piega(c, senzaAccenti);
}

// One search over a list of lines: the searched text and a line buffer, decoded once.
// `separatori` says whether empty lines open cantos (the whole-work list) and so move
// RigaInizioCanto.
class Ricerca {
public:
    Ricerca(StatoApplicazione& stato, bool separatori) : stato_(stato), separatori_(separatori)
    {
        PiegaIn(stato.TestoCercato, stato.Opzioni.senzaAccenti, cercato_);
    }

    // Searches lines da .. n-1 from their first character.
    template <class Testo>
    std::optional<int> DallaRiga(int da, int n, Testo testo)
    {
        if (cercato_.empty())
            return std::nullopt;
        for (int i = da; i < n; ++i) {
            const std::string_view riga = testo(i);
            if (separatori_ && riga.empty())
                stato_.RigaInizioCanto = i;
            if (const auto p = Trova(riga, 0); p != std::u32string::npos)
                return Colpo(i, p);
        }
        return std::nullopt;
    }

    // The rest of the last hit's line first, then the following lines.
    template <class Testo>
    std::optional<int> Successivo(int n, Testo testo)
    {
        const int ultima = stato_.UltimaRiga;
        if (!cercato_.empty() && stato_.UltimaPosizione != 0 && ultima >= 0 && ultima < n) {
            const std::size_t da =
                static_cast<std::size_t>(stato_.UltimaPosizione) - 1 + cercato_.size();
            if (const auto p = Trova(testo(ultima), da); p != std::u32string::npos)
                return Colpo(ultima, p);
        }
        const auto colpo = DallaRiga(ultima < 0 ? 0 : ultima + 1, n, testo);
        if (!colpo)
            stato_.UltimaPosizione = 0;
        return colpo;
    }

private:
    std::size_t Trova(std::string_view riga, std::size_t da)
    {
        PiegaIn(riga, stato_.Opzioni.senzaAccenti, riga_);
        return TrovaPiegato<char32_t>(riga_, cercato_, da, stato_.Opzioni.parolaIntera);
    }

    int Colpo(int i, std::size_t p)
    {
        stato_.UltimaRiga = i;
        stato_.UltimaPosizione = static_cast<int>(p) + 1;
        return i;
    }

    StatoApplicazione& stato_;
    bool separatori_;
    std::u32string cercato_;
    std::u32string riga_;
};

int Righe(std::size_t n)
{
    return static_cast<int>(n);
}

auto TestoVerso(const std::vector<std::string>& versi)
{
    return [&versi](int i) { return std::string_view(versi[static_cast<std::size_t>(i)]); };
}

auto TestoVoce(const std::vector<VoceOpera>& lista)
{
    return [&lista](int i) { return std::string_view(lista[static_cast<std::size_t>(i)].testo); };
}

void Inizia(StatoApplicazione& stato, std::string_view testo, OpzioniRicerca opzioni)
{
    stato.UltimaPosizione = 0;
    stato.TestoCercato = Maiuscole(testo);
    stato.Opzioni = opzioni;
}

} // namespace

std::string Maiuscole(std::string_view utf8)
{
    std::u32string testo;
    PiegaIn(utf8, false, testo);
    return Utf8(testo);
}

std::optional<int> CercaPrimoCanto(StatoApplicazione& stato, const std::vector<std::string>& versi,
                                   std::string_view testo, OpzioniRicerca opzioni)
{
    Inizia(stato, testo, opzioni);
    return Ricerca(stato, false).DallaRiga(0, Righe(versi.size()), TestoVerso(versi));
}

std::optional<int> CercaSuccessivoCanto(StatoApplicazione& stato,
                                        const std::vector<std::string>& versi)
{
    return Ricerca(stato, false).Successivo(Righe(versi.size()), TestoVerso(versi));
}

std::optional<int> CercaPrimoOpera(StatoApplicazione& stato, const std::vector<VoceOpera>& lista,
                                   std::string_view testo, OpzioniRicerca opzioni)
{
    Inizia(stato, testo, opzioni);
    stato.RigaInizioCanto = -1;
    return Ricerca(stato, true).DallaRiga(0, Righe(lista.size()), TestoVoce(lista));
}

std::optional<int> CercaSuccessivoOpera(StatoApplicazione& stato,
                                        const std::vector<VoceOpera>& lista)
{
    return Ricerca(stato, true).Successivo(Righe(lista.size()), TestoVoce(lista));
}

std::vector<int> CercaTuttiOpera(const std::vector<VoceOpera>& lista, std::string_view testo,
                                 OpzioniRicerca opzioni)
{
    StatoApplicazione stato;
    Inizia(stato, testo, opzioni);
    stato.RigaInizioCanto = -1;
    Ricerca ricerca(stato, true);
    std::vector<int> colpi;
    for (auto i = ricerca.DallaRiga(0, Righe(lista.size()), TestoVoce(lista)); i;
         i = ricerca.Successivo(Righe(lista.size()), TestoVoce(lista)))
        colpi.push_back(*i);
    return colpi;
}

} // namespace orvanta::core
