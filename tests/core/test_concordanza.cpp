// The concordance and the frequency table: the keyword-in-context layout on made-up
// verses, and the counts per book on the real text against a count made here, from the
// file's bytes, the test's own way.
#include "core/studio/concordanza.h"
#include "core/studio/frequenze.h"
#include "core/testo/latin1.h"
#include "core/testo/lettore_righe.h"
#include "support/ambiente_temporaneo.h"

#include <array>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace orvanta::core;

// Characters of a UTF-8 text.
std::size_t Colonne(const std::string& s)
{
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string Riga(std::string_view verso, int canto, int numero, std::uint32_t posizione,
                 std::uint32_t lunghezza, int colonne = 100)
{
    std::string riga;
    RigaConcordanza(riga, Occorrenza{{0, canto, numero}, verso, posizione, lunghezza}, colonne);
    return riga;
}

// The word at the same column on every line, the reference in a column of its own, the
// context cut with "…" only where it does not fit.
TEST(Concordanza, RigheAllineateSullaParola)
{
    const std::string corto = Riga("un cane e un gatto", 1, 3, 3, 4);
    EXPECT_EQ(corto,
              "Inf. 1 3" + std::string(6, ' ') + std::string(41 - 3, ' ') + "un cane e un gatto");
    const std::string lungo = Riga("Purg. 33 145", 67, 145, 0, 5);
    EXPECT_EQ(lungo.substr(0, 14), "Purg. 33 145  ");
    EXPECT_EQ(lungo.find("Purg.", 14), 14u + 40u);

    // Forty columns: 26 for the verse, 11 on each side of a four-letter word.
    const std::string verso = "abcdefghijklmnop AMOR qrstuvwxyz0123456789";
    const std::string tagliato = Riga(verso, 100, 1, 17, 4, 40);
    EXPECT_EQ(tagliato, "Par. 33 1     \xE2\x80\xA6"
                        "hijklmnop AMOR qrstuvwxy\xE2\x80\xA6");
    EXPECT_EQ(Colonne(tagliato), 40u);

    // Accented letters take one column each, as they do on screen.
    const std::string accenti = Riga("perch\xE9 la citt\xE0 \xE8 qui", 35, 7, 10, 5);
    EXPECT_EQ(accenti.find("citt\xC3\xA0"), 55u); // "é" before it is two bytes
    EXPECT_EQ(Colonne(accenti.substr(0, 55)), 14u + 40u);
}

// A closing quotation mark written as an apostrophe is no elision, while the poem's true
// apocopes (i', se', mo') stay apocopes: made-up verses, each case a canto of its own, and
// the counts of the forms it names (ISO 8859-1). A quotation opens at an apostrophe that
// starts a word without being an elision ('l, 'n, 'ntorno, 've) and runs over the verses
// of a speech; « or », or the canto's end, close it.
struct CasoCitazione {
    const char* nome;
    std::vector<std::string> versi;
    std::vector<std::pair<std::string, int>> forme;
};

TEST(Frequenze, ApostrofoCheChiudeUnaCitazione)
{
    // clang-format off
    const CasoCitazione casi[] = {
        {"parola citata", {"e disse 'vado' e tacque"}, {{"vado", 1}, {"vado'", 0}}},
        {"citazione di pi\xF9 versi",
         {"e grid\xF2: 'Andate via", "per la valle scura'."}, {{"scura", 1}, {"scura'", 0}}},
        {"chiusa dopo il punto", {"dicea 'Salve!'; e mo' ne vo"}, {{"mo'", 1}, {"salve", 1}}},
        {"apocopi fuori da citazioni",
         {"i' vidi se' tu fe' mo' de' suoi", "ch'i' vo'"},
         {{"i'", 2}, {"se'", 1}, {"fe'", 1}, {"mo'", 1}, {"de'", 1}, {"vo'", 1}, {"ch'", 1}}},
        {"articolo e aferesi non aprono",
         {"e 'l sole e 'n terra 'ntorno l\xE0 've", "fu' io", "co' lor", "'v' era 'mperio"},
         {{"fu'", 1}, {"co'", 1}, {"l", 1}, {"n", 1}, {"ntorno", 1}, {"ve", 1}, {"v'", 1}}},
        {"una lettera citata resta apocope",
         {"disse 'I' son qui, Lidia'"}, {{"i'", 1}, {"lidia", 1}, {"lidia'", 0}}},
        {"due citazioni di fila",
         {"gridar 'pane' e 'vino' e tu"}, {{"pane", 1}, {"vino", 1}, {"pane'", 0}, {"vino'", 0}}},
        {"il discorso chiude la citazione",
         {"\xAB" "che 'l dico 'Forse\xBB", "e tu se' qui"}, {{"se'", 1}, {"se", 0}}},
        {"citazione aperta a fine canto", {"e disse 'Forse"}, {{"forse", 1}}},
        {"l'apostrofo staccato da l", {"a l 'altro lato", "e fe' cos\xEC"},
         {{"fe'", 1}, {"fe", 0}}},
    };
    // clang-format on
    for (const CasoCitazione& c : casi) {
        std::string testo = "\r\n";
        for (const std::string& v : c.versi)
            testo += v + "\r\n";
        testo += "\r\nun po' di luce\r\n\r\n\r\n"; // a second canto, out of any quotation
        LettoreRighe file{std::string_view(testo)};
        const Frequenze frequenze(file);
        std::map<std::string_view, int> conti;
        for (const FormaFrequente& f : frequenze.Forme())
            conti[f.forma] = f.totale;
        EXPECT_EQ(conti["po'"], 1) << c.nome;
        for (const auto& [forma, totale] : c.forme)
            EXPECT_EQ(conti[forma], totale) << c.nome << ": " << forma;
    }
}

// The real text read the test's own way: every verse of cantos 1 to 100 with its book.
struct Verso {
    int libro, canto;
    std::string testo; // ISO 8859-1
};

std::vector<Verso> VersiDelTesto(const std::string& byte)
{
    std::vector<Verso> versi;
    int canto = 0;
    std::size_t inizio = 0;
    while (inizio <= byte.size()) {
        std::size_t fine = byte.find("\r\n", inizio);
        if (fine == std::string::npos)
            fine = byte.size();
        const std::string riga = byte.substr(inizio, fine - inizio);
        inizio = fine + 2;
        if (riga.empty())
            ++canto;
        else if (canto >= 1 && canto <= 100)
            versi.push_back({canto <= 34 ? 0 : canto <= 67 ? 1 : 2, canto, riga});
    }
    return versi;
}

bool LetteraLatin1(unsigned char c)
{
    return std::isalpha(c) != 0 || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

// Small letters, and without accents the base letter of the poem's accented letters.
std::string Piega(const std::string& s, bool senzaAccenti)
{
    const std::string accentate = "\xE0\xE4\xE8\xE9\xEB\xEC\xEF\xF2\xF3\xF6\xF9\xFC",
                      basi = "aaeeeiiooouu";
    std::string out;
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        char piccola = b < 0x80                              ? static_cast<char>(std::tolower(b))
                       : b >= 0xC0 && b <= 0xDE && b != 0xD7 ? static_cast<char>(b + 0x20)
                                                             : c;
        if (const auto a = accentate.find(piccola); senzaAccenti && a != std::string::npos)
            piccola = basi[a];
        out += piccola;
    }
    return out;
}

std::array<int, 3> ContaOccorrenze(const std::vector<Verso>& versi, const std::string& parola,
                                   bool senzaAccenti, bool intera)
{
    std::array<int, 3> conti{};
    const std::string cercata = Piega(parola, senzaAccenti);
    for (const Verso& v : versi) {
        const std::string riga = Piega(v.testo, senzaAccenti);
        for (std::size_t at = riga.find(cercata); at != std::string::npos;) {
            const std::size_t fine = at + cercata.size();
            const bool libera = (at == 0 || !LetteraLatin1(riga[at - 1])) &&
                                (fine == riga.size() || !LetteraLatin1(riga[fine]));
            if (!intera || libera) {
                ++conti[static_cast<std::size_t>(v.libro)];
                at = riga.find(cercata, fine);
            } else {
                at = riga.find(cercata, at + 1);
            }
        }
    }
    return conti;
}

class SulTestoVero : public testing::Test {
protected:
    void SetUp() override
    {
        percorso_ = orvanta::test::TestoRiferimento();
        if (percorso_.empty())
            GTEST_SKIP() << "the reference poem text (../shared/data/reference) is absent";
        versi_ = VersiDelTesto(orvanta::test::LeggiFile(percorso_));
        ASSERT_EQ(versi_.size(), 14233u);
    }
    std::filesystem::path percorso_;
    std::vector<Verso> versi_;
};

TEST_F(SulTestoVero, ConteggiDellaConcordanzaPerCantica)
{
    struct Caso {
        const char* parola; // ISO 8859-1 here, UTF-8 for the concordance
        bool senzaAccenti, intera;
    };
    for (const Caso& c :
         {Caso{"amor", false, false}, Caso{"amor", false, true}, Caso{"Beatrice", false, false},
          Caso{"piu", true, false}, Caso{"pi\xF9", false, true}, Caso{"stelle", false, true},
          Caso{"ond'", false, false}, Caso{"citta", true, true}}) {
        const std::array<int, 3> attesi =
            ContaOccorrenze(versi_, c.parola, c.senzaAccenti, c.intera);
        LettoreRighe file(percorso_.string());
        int righe = 0;
        const ConteggiConcordanza conti = Concordanza(
            file, DaLatin1(c.parola), {c.senzaAccenti, c.intera}, [&](const Occorrenza& o) {
                ++righe;
                std::string riga;
                RigaConcordanza(riga, o);
                EXPECT_LE(Colonne(riga), 100u);
            });
        EXPECT_GT(attesi[0] + attesi[1] + attesi[2], 0) << c.parola;
        EXPECT_EQ(conti.perLibro, attesi) << c.parola << " " << c.senzaAccenti << c.intera;
        EXPECT_EQ(conti.totale, attesi[0] + attesi[1] + attesi[2]) << c.parola;
        EXPECT_EQ(righe, conti.totale) << c.parola;
    }
}

// An apostrophe at i of a folded verse that opens a quotation: at a word's start after a
// blank, an opening mark or the verse's start, not an elision's ('l, 'n, 'ntorno, 'mperio,
// 'v', 've, 'vunque) nor one parted from a lone consonant ("l 'altro").
bool ApreCitazione(const std::string& riga, std::size_t i)
{
    static const std::regex elisione("'(l|n|v|ve|vunque|[nm][b-df-hj-np-tv-z].*)");
    const bool dopoSpazio =
        i == 0 || std::string(" \xAB\"(").find(riga[i - 1]) != std::string::npos;
    const bool consonanteSola =
        i >= 2 && riga[i - 1] == ' ' && LetteraLatin1(riga[i - 2]) &&
        std::string("aeiou\xE0\xE8\xE9\xEC\xF2\xF9").find(riga[i - 2]) == std::string::npos &&
        (i == 2 || !LetteraLatin1(riga[i - 3]));
    const std::size_t fine = riga.find_first_of(" ,.;:!?'\xAB\xBB\"()-", i + 1);
    const std::string parola = riga.substr(i, fine == std::string::npos ? fine : fine - i);
    return dopoSpazio && !consonanteSola && parola.size() > 1 && LetteraLatin1(parola[1]) &&
           !std::regex_match(parola, elisione);
}

// The word forms, counted here by the same definition: runs of letters in small
// letters, an apostrophe kept by the word it ends unless it closes a quotation that an
// apostrophe opened in the same speech of the same canto (and the word is more than a
// letter: "i'" stays an apocope).
TEST_F(SulTestoVero, FrequenzePerCantica)
{
    std::map<std::string, std::array<int, 3>> attese;
    long parole = 0;
    bool citazione = false;
    int canto = 0;
    for (const Verso& v : versi_) {
        const std::string riga = Piega(v.testo, false);
        if (v.canto != canto)
            citazione = false;
        canto = v.canto;
        for (std::size_t i = 0; i < riga.size();) {
            if (!LetteraLatin1(riga[i])) {
                if (riga[i] == '\xAB' || riga[i] == '\xBB')
                    citazione = false;
                else if (riga[i] == '\'' && ApreCitazione(riga, i))
                    citazione = true;
                else if (riga[i] == '\'' && (i + 1 == riga.size() || !LetteraLatin1(riga[i + 1])))
                    citazione = false;
                ++i;
                continue;
            }
            std::size_t fine = i;
            while (fine < riga.size() && LetteraLatin1(riga[fine]))
                ++fine;
            const bool apostrofo = fine < riga.size() && riga[fine] == '\'';
            const bool finale =
                apostrofo && (fine + 1 == riga.size() || !LetteraLatin1(riga[fine + 1]));
            const bool chiude = citazione && finale && fine - i > 1;
            citazione = citazione && !chiude;
            ++attese[riga.substr(i, fine + (apostrofo && !chiude) - i)]
                    [static_cast<std::size_t>(v.libro)];
            ++parole;
            i = fine + apostrofo;
        }
    }
    LettoreRighe file(percorso_.string());
    const Frequenze frequenze(file);
    EXPECT_EQ(frequenze.Parole(), parole);
    ASSERT_EQ(frequenze.Forme().size(), attese.size());
    for (const char* forma :
         {"e", "che", "amor", "ch'", "l'", "pi\xF9", "beatrice", "stelle", "i'"}) {
        const auto f = std::find_if(frequenze.Forme().begin(), frequenze.Forme().end(),
                                    [&](const FormaFrequente& x) { return x.forma == forma; });
        ASSERT_NE(f, frequenze.Forme().end()) << forma;
        EXPECT_EQ(f->perLibro, attese.at(forma)) << forma;
        EXPECT_EQ(f->totale, f->perLibro[0] + f->perLibro[1] + f->perLibro[2]) << forma;
    }
    // Most frequent first; equal counts in the order of the letters' codes.
    const auto& forme = frequenze.Forme();
    for (std::size_t i = 1; i < forme.size(); ++i) {
        ASSERT_GE(forme[i - 1].totale, forme[i].totale) << i;
        if (forme[i - 1].totale == forme[i].totale) {
            ASSERT_LT(forme[i - 1].forma, forme[i].forma) << i;
        }
        const auto& a = attese.at(std::string(forme[i].forma));
        ASSERT_EQ(forme[i].perLibro, a) << std::string(forme[i].forma);
    }
}

} // namespace
