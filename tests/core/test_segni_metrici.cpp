// The marks of a verse's metre: the light mark inside a word, the join of a sinalefe or a
// sineresi, the sign of a dialefe, the dieresis the text does not write, the stressed
// syllables; and the verse's short description.
#include "core/studio/segni_metrici.h"
#include "core/testo/latin1.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace orvanta::core;

// The pieces joined, a stressed syllable's letters in brackets.
std::string Segnato(std::string_view verso, const Scansione& scansione)
{
    std::string testo;
    for (const PezzoMetrico& p : SegniMetrici(verso, scansione))
        testo += p.tratto == Tratto::Accentata ? "[" + p.testo + "]" : p.testo;
    return testo;
}

struct Caso {
    const char* verso; // UTF-8
    const char* segnato;
};

// Scanned by hand from the rules: the syllables, joins and stresses a handbook gives (the
// article "una" leans on its noun).
TEST(SegniMetrici, VersiScanditi)
{
    // clang-format off
    const Caso casi[] = {
        {"mi ritrovai per una selva oscura,",
         "mi ri·tro·[vai] per u·na [sel]·va‿o·[scu]·ra,"},
        {"colei che è più bella d'ogni cosa",
         "co·[lei] che |[è] [più] [bel]·la [d'o]·gni [co]·sa"},
        {"con la soave armonïa del canto",
         "con la so·[a]·ve‿ar·mo·[nï]·a del [can]·to"},
        {"Io vidi il sole nascere dal mare",
         "[I]‿[o] [vi]·di‿il [so]·le [na]·sce·re dal [ma]·re"},
    };
    // clang-format on
    for (const Caso& c : casi) {
        const std::string verso = ALatin1(c.verso).value();
        EXPECT_EQ(Segnato(verso, Scandisci(verso)), c.segnato) << c.verso;
    }
}

// A dieresis the text does not write goes over the i or u of the pair, or over the second
// vowel between two others; one the text writes gets no second mark.
TEST(SegniMetrici, DieresiNonScritta)
{
    struct CasoDieresi {
        const char* verso;
        std::uint32_t dove; // the second vowel of the pair, in ISO 8859-1 bytes
        const char* segnato;
    };
    // clang-format off
    const CasoDieresi casi[] = {
        {"quiete", 3, "qui\xCC\x88·e·te"},
        {"soave",  2, "so·a\xCC\x88·ve"},
        {"fïate",  2, "fï·a·te"},
    };
    // clang-format on
    for (const CasoDieresi& c : casi) {
        const std::string verso = ALatin1(c.verso).value();
        Scansione s;
        // The syllables: before the pair's second vowel, from it to the next consonant
        // but one, and the rest.
        const std::uint32_t fine = static_cast<std::uint32_t>(verso.size());
        s.sillabe = {{0, c.dove, false}, {c.dove, c.dove + 1, false}, {c.dove + 1, fine, false}};
        s.figure = {{Figura::Dieresi, 1, c.dove}};
        EXPECT_EQ(Segnato(verso, s), c.segnato) << c.verso;
    }
}

TEST(SegniMetrici, Descrizione)
{
    const std::string regolare = ALatin1("con la soave armonïa del canto").value();
    EXPECT_EQ(DescrizioneMetrica(Scandisci(regolare)), "11 sillabe, a minore (4-7-10)");
    const Scansione breve = Scandisci("Nel mezzo del");
    const std::string corta = DescrizioneMetrica(breve);
    EXPECT_FALSE(breve.regolare);
    EXPECT_EQ(corta.rfind("4 sillabe, ", 0), 0u) << corta;
    EXPECT_TRUE(corta.ends_with(", irregolare")) << corta;
}

} // namespace
