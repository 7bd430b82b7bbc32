// Search in the reader's verse list and in the search view's whole-work list. Lines are
// compared in capitals, character by character, so positions count characters, not bytes.
#include "ricerca_testo.h"

namespace orvanta::core {

namespace {

// Capital of one character: the letters of ISO 8859-1, which is all the poem uses.
char32_t Maiuscola(char32_t c)
{
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return c - 0x20;
    if (c == 0xFF) // y with diaeresis: its capital lies outside the set
        return 0x178;
    if (c == 0xB5) // micro sign: the Greek capital mu, as a locale upper-casing gives it
        return 0x39C;
    return c;
}

// Decodes UTF-8 into capitals; a malformed byte becomes U+FFFD, which matches nothing typed.
void MaiuscoleIn(std::string_view utf8, std::u32string& out)
{
    out.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t c = n == 1 ? b : b & (0x7F >> n);
        bool valido = n != 0 && i + n <= utf8.size();
        for (std::size_t k = 1; valido && k < n; ++k) {
            const auto t = static_cast<unsigned char>(utf8[i + k]);
            valido = (t & 0xC0) == 0x80;
            c = (c << 6) | (t & 0x3F);
        }
        out.push_back(valido ? Maiuscola(c) : char32_t{0xFFFD});
        i += valido ? n : 1;
    }
}

std::string Utf8(const std::u32string& testo)
{
    std::string out;
    out.reserve(testo.size());
    for (const char32_t c : testo) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// One search over a list of lines: the searched text and a line buffer, decoded once.
// `separatori` says whether empty lines open cantos (the whole-work list) and so move
// RigaInizioCanto.
class Ricerca {
public:
    Ricerca(StatoApplicazione& stato, bool separatori) : stato_(stato), separatori_(separatori)
    {
        MaiuscoleIn(stato.TestoCercato, cercato_);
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
            const std::size_t da = static_cast<std::size_t>(stato_.UltimaPosizione) - 1 + cercato_.size();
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
        MaiuscoleIn(riga, riga_);
        return da > riga_.size() ? std::u32string::npos : riga_.find(cercato_, da);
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

int Righe(std::size_t n) { return static_cast<int>(n); }

auto TestoVerso(const std::vector<std::string>& versi)
{
    return [&versi](int i) { return std::string_view(versi[static_cast<std::size_t>(i)]); };
}

auto TestoVoce(const std::vector<VoceOpera>& lista)
{
    return [&lista](int i) { return std::string_view(lista[static_cast<std::size_t>(i)].testo); };
}

void Inizia(StatoApplicazione& stato, std::string_view testo)
{
    stato.UltimaPosizione = 0;
    stato.TestoCercato = Maiuscole(testo);
}

} // namespace

std::string Maiuscole(std::string_view utf8)
{
    std::u32string testo;
    MaiuscoleIn(utf8, testo);
    return Utf8(testo);
}

std::optional<int> CercaPrimoCanto(StatoApplicazione& stato, const std::vector<std::string>& versi,
                                   std::string_view testo)
{
    Inizia(stato, testo);
    return Ricerca(stato, false).DallaRiga(0, Righe(versi.size()), TestoVerso(versi));
}

std::optional<int> CercaSuccessivoCanto(StatoApplicazione& stato,
                                        const std::vector<std::string>& versi)
{
    return Ricerca(stato, false).Successivo(Righe(versi.size()), TestoVerso(versi));
}

std::optional<int> CercaPrimoOpera(StatoApplicazione& stato, const std::vector<VoceOpera>& lista,
                                   std::string_view testo)
{
    Inizia(stato, testo);
    stato.RigaInizioCanto = -1;
    return Ricerca(stato, true).DallaRiga(0, Righe(lista.size()), TestoVoce(lista));
}

std::optional<int> CercaSuccessivoOpera(StatoApplicazione& stato,
                                        const std::vector<VoceOpera>& lista)
{
    return Ricerca(stato, true).Successivo(Righe(lista.size()), TestoVoce(lista));
}

} // namespace orvanta::core
