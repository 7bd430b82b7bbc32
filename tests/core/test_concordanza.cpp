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

// The real text read the test's own way: every verse of cantos 1 to 100 with its book.
struct Verso {
    int libro;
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
            versi.push_back({canto <= 34 ? 0 : canto <= 67 ? 1 : 2, riga});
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

// The word forms, counted here by the same definition: runs of letters in small
// letters, an apostrophe kept by the word it ends.
TEST_F(SulTestoVero, FrequenzePerCantica)
{
    std::map<std::string, std::array<int, 3>> attese;
    long parole = 0;
    for (const Verso& v : versi_) {
        const std::string riga = Piega(v.testo, false);
        for (std::size_t i = 0; i < riga.size();) {
            if (!LetteraLatin1(riga[i])) {
                ++i;
                continue;
            }
            std::size_t fine = i;
            while (fine < riga.size() && LetteraLatin1(riga[fine]))
                ++fine;
            fine += fine < riga.size() && riga[fine] == '\'';
            ++attese[riga.substr(i, fine - i)][static_cast<std::size_t>(v.libro)];
            ++parole;
            i = fine;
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
