// The scansion of a verse: the spelling's syllables of single words, handbook verses of
// each figure, ending and type, verses of the real text scanned by hand from the rules,
// every verse of the real text, and lines that are no verse at all.
#include "core/metrica/metrica.h"
#include "core/testo/cantiche.h"
#include "core/testo/latin1.h"
#include "core/testo/lettore_righe.h"
#include "core/testo/righe_opera.h"
#include "support/ambiente_temporaneo.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace orvanta::core;

std::string Latin1(const std::string& utf8)
{
    return ALatin1(utf8).value();
}

// The verse marked, back in UTF-8.
std::string Sillabato(const std::string& utf8)
{
    const std::string verso = Latin1(utf8);
    return DaLatin1(VersoSillabato(verso, Scandisci(verso)));
}

// The figures other than sinalefe (which the marks show), as "dieresi 8, dialefe 10".
std::string Figure(const Scansione& s)
{
    std::string testo;
    for (const FiguraMetrica& f : s.figure)
        if (f.figura != Figura::Sinalefe)
            testo += (testo.empty() ? "" : ", ") + std::string(NomeFigura(f.figura)) + " " +
                     std::to_string(f.sillaba + 1);
    return testo;
}

struct CasoParola {
    const char* parola;
    const char* sillabe; // the plain reading: the language's diphthongs, hiatus, no join
};

// Words alone: the spelling's syllables and where the vowels of a word stay together.
TEST(Metrica, LeSillabeDelleParole)
{
    // clang-format off
    const std::vector<CasoParola> casi{
        {"mezzo", "|mez|zo"},             // double consonants part
        {"cammino", "|cam|mi|no"},
        {"nostra", "|no|stra"},           // s + consonant goes with the next vowel
        {"istante", "|i|stan|te"},
        {"padre", "|pa|dre"},             // a stop before r or l stays with it
        {"esempio", "|e|sem|pio"},
        {"africo", "|a|fri|co"},
        {"compagno", "|com|pa|gno"},      // gn, gl, ch, gh, sc: one sound
        {"figlio", "|fi|glio"},           // the i of gli only marks the sound
        {"occhi", "|oc|chi"},
        {"ghirlanda", "|ghir|lan|da"},
        {"lasciate", "|la|scia|te"},
        {"acqua", "|ac|qua"},             // the u of qu is no vowel
        {"guardai", "|guar|dai"},         // nor that of gu before a vowel
        {"maggio", "|mag|gio"},
        {"cielo", "|cie|lo"},
        {"pieno", "|pie|no"},             // rising diphthongs
        {"buono", "|buo|no"},
        {"suoi", "|suoi"},                // a triphthong
        {"aiuto", "|a|iu|to"},            // an i between vowels begins a syllable
        {"noia", "|no|ia"},
        {"poeta", "|po|e|ta"},            // two strong vowels: hiatus
        {"paura", "|pa|u|ra"},            // a stressed i or u beside a vowel: hiatus
        {"mio", "|mi|o"},
        {"colui", "|co|lui"},
        {"perché", "|per|ché"},           // an accented vowel
        {"città", "|cit|tà"},
        {"più", "|più"},
        {"fïate", "|fï|a|te"},            // the dieresis the text marks
        {"süe", "|sü|e"},
        {"Ëolo", "|Ë|o|lo"},
        {"ahi", "|ahi"},                  // h is no sound
        {"l'altre", "|l'al|tre"},         // elisions
        {"tant'era", "|tan|t'e|ra"},
        {"ch'i'", "|ch'i'"},
    };
    // clang-format on
    // Each word is followed by another, so that no vowel of it stands at the verse's end,
    // where a vowel after the stress is always a syllable ("colù-i").
    for (const auto& [parola, sillabe] : casi)
        EXPECT_EQ(Sillabato(std::string(parola) + " con"), std::string(sillabe) + " |con")
            << parola;
}

struct CasoManuale {
    const char* verso;
    const char* sillabe;
    const char* figure;
    const char* accenti;
    TipoVerso tipo;
    Uscita uscita;
};

// Verses as a handbook scans them: each figure, each ending, both types. The first is
// Petrarch's, the others made up for the figure they show.
TEST(Metrica, VersiDelManuale)
{
    // clang-format off
    const std::vector<CasoManuale> casi{
        {"Voi ch'ascoltate in rime sparse il suono",
         "|Voi |ch'a|scol|ta|te in |ri|me |spar|se il |suo|no", "",
         "1-4-6-8-10", TipoVerso::AMinore, Uscita::Piana},
        {"nel cuore della notte più profonda",
         "|nel |cuo|re |del|la |not|te |più |pro|fon|da", "",
         "2-6-8-10", TipoVerso::AMaiore, Uscita::Piana},
        {"la luce che riluce nelle tenebre",
         "|la |lu|ce |che |ri|lu|ce |nel|le |te|ne|bre", "",
         "2-6-10", TipoVerso::AMaiore, Uscita::Sdrucciola},
        {"e tutto il mondo canta la virtù",
         "|e |tut|to il |mon|do |can|ta |la |vir|tù", "",
         "2-4-6-10", TipoVerso::AMinore, Uscita::Tronca},
        {"Io vidi il sole nascere dal mare",
         "|Io |vi|di il |so|le |na|sce|re |dal |ma|re", "sineresi 1",
         "1-2-4-6-10", TipoVerso::AMinore, Uscita::Piana},
        {"con la soave armonïa del canto",
         "|con |la |so|a|ve ar|mo|nï|a |del |can|to", "dieresi 8",
         "4-7-10", TipoVerso::AMinore, Uscita::Piana},
        // The vowel after the last stress counts: "co-lù-i", a verse piano.
        {"e non trovai la pace di colui",
         "|e |non |tro|vai |la |pa|ce |di |co|lu|i", "",
         "4-6-10", TipoVerso::AMinore, Uscita::Piana},
        {"colei che è più bella d'ogni cosa",
         "|co|lei |che |è |più |bel|la |d'o|gni |co|sa", "dialefe 4",
         "2-4-5-6-8-10", TipoVerso::AMinore, Uscita::Piana},
    };
    // clang-format on
    for (const CasoManuale& c : casi) {
        const std::string verso = Latin1(c.verso);
        const Scansione s = Scandisci(verso);
        EXPECT_EQ(DaLatin1(VersoSillabato(verso, s)), c.sillabe) << c.verso;
        EXPECT_EQ(Figure(s), c.figure) << c.verso;
        EXPECT_EQ(SchemaAccenti(s), c.accenti) << c.verso;
        EXPECT_EQ(s.tipo, c.tipo) << c.verso;
        EXPECT_EQ(s.uscita, c.uscita) << c.verso;
        EXPECT_TRUE(s.regolare) << c.verso;
    }
}

// The verse's letters as '-': what the hand scansions below are written against, so that
// the poem's words stay in the reference file.
std::string Sagoma(const std::string& latin1)
{
    std::string s;
    for (const char c : latin1) {
        const auto b = static_cast<unsigned char>(c);
        const bool lettera = std::isalpha(b) != 0 || (b >= 0xC0 && b != 0xD7 && b != 0xF7);
        s += lettera ? '-' : c;
    }
    return s;
}

// The hand scansion with the verse's letters put back, for the message.
std::string Riempi(const std::string& sagoma, const std::string& verso)
{
    std::string s;
    std::size_t i = 0;
    for (const char c : sagoma)
        s += c == '|' ? c : (i < verso.size() ? verso[i++] : '?');
    return DaLatin1(s);
}

struct CasoVero {
    int libro, canto, verso;
    const char* sagoma; // the hand scansion, every letter written '-'
    const char* figure; // besides the sinalefe
};

// Verses of the real text scanned by hand from the rules before the program scanned them:
// the famous openings and speeches, with their sinalefe, dialefe, dieresi and sineresi.
TEST(Metrica, VersiDelTestoVeroScanditiAMano)
{
    const auto percorso = orvanta::test::TestoRiferimento();
    if (percorso.empty())
        GTEST_SKIP() << "the reference poem text (../shared/data/reference) is absent";
    // clang-format off
    const std::vector<CasoVero> casi{
        {0, 3, 1, "'|--- |-- |-- |-- |-- |-- |---|-- |--|---|--,", ""},
        {0, 3, 2, "|--- |-- |-- |-- |-- |-'--|---|-- |--|--|--,", ""},
        {0, 3, 3, "|--- |-- |-- |-- |--- |-- |---|--|-- |---|--.", ""},
        {0, 3, 4, "|---|---|--- |---|-- -- |--|- --|-- |---|--|--;", ""},
        {0, 3, 5, "|--|--|-- |-- |--|--|-- |--|--|---|--,", ""},
        {0, 3, 6, "|-- |---|-- |--|--|--|-- - '- |---|-- -|--|--.", "dieresi 6"},
        {0, 3, 7, "|--|---|-- - |-- |--- |---- |--|-- |---|-|--", ""},
        {0, 3, 8, "|-- |--- |--|---|--, - |-|- --|---|-- |--|--.", "dialefe 6"},
        {0, 3, 9, "|--|----|-- -|--- |---|---|--, |--- |--'--|---|--'.", ""},
        {0, 5, 100, "|-|---, |--'-- |--- |---|--- |---|-- |-'--|----|--,", ""},
        {0, 5, 101, "|---|-- |--|---- |-- |-- |---|-- |---|--|--", ""},
        {0, 5, 102, "|--- |-- |-- |---|--; - '- |--|-- --|--- |-'--|---|--.", ""},
        {0, 5, 103, "|-|---, |--'- |---|-- -|--|-- -|--- |---|--|--,", ""},
        {0, 5, 104, "|-- |---|-- |--- |--|---- |---|--- |-- |---|--,", ""},
        {0, 5, 105, "|---, |--|-- |--|--, --|--- |--- |-'--|---|--|--.", ""},
        {0, 5, 106, "|-|--- |---|---|-- |--- |-- |-|-- |---|--.", "dialefe 7"},
        {0, 5, 107, "|--|-|-- --|---|-- |--- - |--|-- |-- |----|--\xBB.", ""},
        {0, 5, 121, "|- |----|-- - |--: \xAB|---|--- |---|---- |--|--|--", ""},
        {0, 5, 122, "|--- |--|---|---|-- |--- |---|-- |--|--|--", ""},
        {0, 5, 123, "|-- |-- |--|--|---; - |--- |-- '- |--- |---|--|--.", "sineresi 8"},
        {0, 26, 112, "\"|- |---|--\", |---|-- \"|--- |--- |---|-- |--|---", ""},
        {0, 26, 113, "|--|--|--- |---|-- |----|-- - |-'--|--|---|--,", ""},
        {0, 26, 114, "|- |---|--- |---|-- |---|---|-- |--|--|---", ""},
        {0, 26, 115, "|-'- |--|---- |---|-- |--'- |--- |--|--|---|--", ""},
        {0, 26, 116, "|--- |--|----|-- |--|--- |-'-|---|--|--|--,", "dieresi 10"},
        {0, 26, 117, "|-- |--|--- -- |---, |--- |---|-- |---|-- |---|--.", ""},
        {0, 26, 118, "|---|--|--|--|-- |-- |--|---- |--|---|--:", ""},
        {0, 26, 119, "|---|-- |--- |--|--- - |--|--- |--|-- |---|--,", ""},
        {0, 26, 120, "|-- |--- |--|---- |---|--|-- - |--|--|----|--\".", ""},
        {1, 1, 1, "|--- |---|--- |--|----- |--|--- --|-- |-- |--|--", ""},
        {1, 1, 2, "|-|--- |-- |--|--|---|-- |--- |--- --|--|---,", "sineresi 9"},
        {1, 1, 3, "|--- |--|---- |---|--- - |-- |--- |-- |---|--|--;", ""},
        {1, 1, 4, "|- |---|--|-- |-- |---- |--|---|-- |--|---", ""},
        {1, 1, 5, "|--|-- |-'-|--|-- |---|--|-- |-- |---|--", ""},
        {1, 1, 6, "|- |-- |--|--|-- -- |---- |--|---|-- |--|---.", ""},
        {2, 1, 1, "|-- |---|--- |-- |--|--- |--- |---|-- |--|--", ""},
        {2, 1, 2, "|--- |-'-|--|---|-- |--|--|---, - |--|-----|--", ""},
        {2, 1, 3, "|-- |-|-- |---|-- |--- |- |--|-- --|---|--.", "dialefe 7"},
        {2, 33, 1, "\xAB|---|--|-- |--|---, |--|---- |--- |--- |--|----,", "sineresi 9"},
        {2, 33, 2, "|-|--|-- - |--|-- |--- |--- |---|-|--|--,", "dialefe 4"},
        {2, 33, 3, "|---|--|-- |---|-- |-'--|---|-- |---|--|----,", ""},
        {2, 33, 4, "|-- |--' |--|--- |--- |-'-|--|-- |--|--|--", ""},
        {2, 33, 5, "|--|--|--|--|--- |--, |--- '- |--- |---|--|--", "sineresi 8"},
        {2, 33, 6, "|--- |--|---|--- |-- |---|-- |--- |---|--|--.", "sineresi 8"},
        {2, 33, 7, "|--- |---|--- |--- |-- |---|--|-- |-'-|--|--,", "sineresi 4"},
        {2, 33, 8, "|--- |-- |--- |---|-- |-- |-'--|---|-- |--|--", ""},
        {2, 33, 9, "|--|-- |- |---|--|--|-- |---|--- |---|--.", "dialefe 3"},
        {2, 33, 145, "|-'-|--- |--- |--|-- -- |--|-- - |-'--|--- |----|--.", ""},
    };
    // clang-format on
    for (const CasoVero& c : casi) {
        LettoreRighe file(percorso.string());
        const auto versi = VersiDelCanto(file, IndiceGlobale(c.libro, c.canto));
        ASSERT_GE(versi.size(), static_cast<std::size_t>(c.verso));
        const std::string& verso = versi[static_cast<std::size_t>(c.verso - 1)];
        const std::string sagoma = c.sagoma;
        std::string senzaSegni = sagoma;
        std::erase(senzaSegni, '|');
        ASSERT_EQ(Sagoma(verso), senzaSegni) << c.libro << " " << c.canto << " " << c.verso;
        const Scansione s = Scandisci(verso);
        EXPECT_EQ(Sagoma(VersoSillabato(verso, s)), sagoma)
            << DaLatin1(VersoSillabato(verso, s)) << "\n  by hand: " << Riempi(sagoma, verso);
        EXPECT_EQ(Figure(s), c.figure) << DaLatin1(verso);
        EXPECT_TRUE(s.regolare) << DaLatin1(verso);
    }
}

// What must hold of any scansion: the syllables follow each other to the end of the line,
// each with a vowel; a regular verse has its last stress on 10, one on 4 or 6, and as many
// syllables as its ending says.
void Coerente(const std::string& verso, const Scansione& s)
{
    for (std::size_t i = 0; i < s.sillabe.size(); ++i) {
        const SillabaMetrica& sillaba = s.sillabe[i];
        ASSERT_LT(sillaba.inizio, sillaba.fine) << i;
        ASSERT_EQ(sillaba.fine, i + 1 < s.sillabe.size() ? s.sillabe[i + 1].inizio : verso.size());
        EXPECT_EQ(sillaba.accentata, std::ranges::count(s.accenti, static_cast<int>(i + 1)) == 1);
    }
    for (const FiguraMetrica& f : s.figure)
        ASSERT_LT(f.sillaba, s.sillabe.size());
    if (!s.regolare)
        return;
    ASSERT_FALSE(s.accenti.empty());
    EXPECT_EQ(s.accenti.back(), 10);
    EXPECT_TRUE(std::ranges::count(s.accenti, 4) + std::ranges::count(s.accenti, 6) > 0);
    const std::size_t attese = s.uscita == Uscita::Tronca  ? 10
                               : s.uscita == Uscita::Piana ? 11
                                                           : 12;
    EXPECT_EQ(s.sillabe.size(), attese);
    EXPECT_NE(s.tipo, TipoVerso::Nessuno);
}

// Every verse of the real text reads as a regular hendecasyllable or is flagged, and the
// flagged ones are few: verses the rules leave without a stress on the fourth or the sixth,
// or whose words stress where no rule can tell (proper names, Latin).
TEST(Metrica, OgniVersoDelTestoVero)
{
    const auto percorso = orvanta::test::TestoRiferimento();
    if (percorso.empty())
        GTEST_SKIP() << "the reference poem text (../shared/data/reference) is absent";
    LettoreRighe file(percorso.string());
    ScorriCanti canti(file);
    int versi = 0, irregolari = 0;
    Scansione s;
    while (canti.Prossimo())
        for (const std::string& verso : canti.Versi()) {
            ++versi;
            Scandisci(verso, s);
            Coerente(verso, s);
            irregolari += s.regolare ? 0 : 1;
        }
    EXPECT_EQ(versi, 14233);
    EXPECT_LT(irregolari, versi / 50) << irregolari << " verses flagged";
    RecordProperty("irregolari", irregolari);
}

// Lines that are no verse: nothing to scan, prose, a line of sixty syllables, digits, bytes
// that are no Italian letters. Each gets a flagged reading, whole and in order.
TEST(Metrica, RigheCheNonSonoVersi)
{
    std::string lunga;
    for (int i = 0; i < 30; ++i)
        lunga += "canto ";
    std::string byte;
    for (int c = 1; c < 256; ++c)
        byte += static_cast<char>(c);
    const std::vector<std::string> righe{
        "",
        "   ,;.!?",
        "Capitolo 12 - 1321",
        "brr pst tsk",
        Latin1("Questa è una riga di prosa che qualcuno ha importato per errore dal suo "
               "libro, lunga e senza metro alcuno."),
        lunga,
        byte,
        "'''''",
        "a e i o u",
    };
    for (const std::string& riga : righe) {
        const Scansione s = Scandisci(riga);
        Coerente(riga, s);
        EXPECT_FALSE(s.regolare) << DaLatin1(riga);
    }
    EXPECT_TRUE(Scandisci("").sillabe.empty());
    EXPECT_EQ(Scandisci(lunga).sillabe.size(), 60u);
    EXPECT_EQ(VersoSillabato("brr pst", Scandisci("brr pst")), "brr pst");
}

TEST(Metrica, NomiESchema)
{
    EXPECT_EQ(NomeFigura(Figura::Dialefe), "dialefe");
    EXPECT_EQ(NomeTipo(TipoVerso::AMaiore), "a maiore");
    EXPECT_EQ(NomeUscita(Uscita::Sdrucciola), "sdrucciola");
    Scansione s;
    s.accenti = {2, 6, 10};
    EXPECT_EQ(SchemaAccenti(s), "2-6-10");
}

} // namespace
