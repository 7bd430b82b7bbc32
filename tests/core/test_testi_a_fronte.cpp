// Second texts made at test time from the stand-in and the reference: a "translation" with
// words of other scripts and other line counts in some cantos, in verse and in prose, as a
// text, a web page and an e-book, must come back line for line; an edition with known
// changes must show exactly those as variants; what is no such text is refused with its
// line and reason; the store keeps texts side by side under names that never make a path.
#include "core/fronte/allineamento.h"
#include "core/fronte/archivio_fronte.h"
#include "core/fronte/importa_fronte.h"
#include "core/fronte/varianti.h"
#include "core/importa/importa.h"
#include "support/ambiente_temporaneo.h"
#include "support/edizioni/edizioni_di_prova.h"
#include "support/file_ostili.h"
#include "support/nomi_casi.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

namespace fs = std::filesystem;
namespace core = orvanta::core;
using namespace orvanta::test;

// The first line where two cantos part, for a readable failure; empty when they agree.
std::string PrimaDifferenza(const std::vector<std::string>& avute,
                            const std::vector<std::string>& attese)
{
    for (std::size_t i = 0; i < std::max(avute.size(), attese.size()); ++i)
        if (i >= avute.size() || i >= attese.size() || avute[i] != attese[i])
            return "line " + std::to_string(i + 1) + ": got \"" +
                   (i < avute.size() ? avute[i] : "<none>") + "\", expected \"" +
                   (i < attese.size() ? attese[i] : "<none>") + "\"";
    return {};
}

// Cantos whose translation has other counts than the poem: two lines fewer, or one more.
bool PiuBreve(std::size_t c)
{
    // With c counted from 0, this picks c = 4, 13, 22 and so on, and PiuLungo picks c = 6, 19, 32
    // and so on; c = 58 meets both, losing two lines and gaining one.
    return c % 9 == 4;
}
bool PiuLungo(std::size_t c)
{
    return c % 13 == 6;
}

// A "translation": Greek letters in every fourth line, a Russian word after every fifth,
// and other counts in some cantos.
Opera Traduzione(const Opera& opera)
{
    Opera traduzione;
    for (std::size_t c = 0; c < opera.size(); ++c) {
        std::vector<std::string> righe;
        for (std::size_t v = 0; v < opera[c].size(); ++v) {
            std::string riga = opera[c][v];
            // Every line keeps its place: lines change bytes and length but not count, so the
            // line-for-line comparison sees the new letters where they were put.
            if (v % 4 == 1)
                for (std::size_t at = 0; (at = riga.find('o', at)) != std::string::npos;)
                    riga.replace(at, 1, "\xCE\xBF"); // ο
            if (v % 5 == 2)
                riga += " \xD0\xB6\xD0\xB8\xD0\xB7\xD0\xBD\xD1\x8C"; // жизнь
            righe.push_back(riga);
        }
        // Cut after the lines are altered, so the two dropped are the canto's last two.
        if (PiuBreve(c))
            righe.resize(righe.size() - 2);
        // Appended after any cut, so canto 58 ends one line short of the poem.
        if (PiuLungo(c))
            righe.push_back(
                "\xCE\xB5\xCF\x80\xCE\xAF\xCE\xBB\xCE\xBF\xCE\xB3\xCE\xBF\xCF\x82 line");
        traduzione.push_back(std::move(righe));
    }
    return traduzione;
}

fs::path Testo(const char* quale)
{
    // Any other name means the reference text, whose path is empty when that text is absent; the
    // parameterised test skips on that.
    return std::string(quale) == "sostitutivo" ? TestoSostitutivo() : TestoRiferimento();
}

// One layout of a second text: the name that goes into the test's name, the function that renders
// a work in that layout, and two flags telling the test what to expect back.
struct Forma {
    const char* nome;
    std::function<std::string(const Opera&)> fa;
    bool strofe; // the layout parts each tercet's lines into a stanza
    bool html;   // typographic apostrophes and no-break spaces, as an HTML editor writes
};

// A line as written by an HTML editor, back in plain letters: the second text keeps what the
// page shows, the typographic apostrophe and the no-break space among it.
std::string Semplice(std::string riga)
{
    // Only the typographic apostrophe and the no-break space are mapped back to their ASCII forms,
    // so no other difference is forgiven.
    for (const auto& [da, a] :
         {std::pair<std::string, std::string>{"\xE2\x80\x99", "'"}, {"\xC2\xA0", " "}})
        for (std::size_t at = 0; (at = riga.find(da, at)) != std::string::npos;)
            riga.replace(at, da.size(), a);
    return riga;
}

// Starts from IntestazioneSemplice headings, then lets the caller change any field, the heading
// included; a null heading is how a text without headings is made.
Impaginazione Con(const std::function<void(Impaginazione&)>& f)
{
    Impaginazione i;
    i.intestazione = IntestazioneSemplice;
    f(i);
    return i;
}

// Four layouts: a text with front matter, arguments, notes and numbers; tercets as stanzas with
// CRLF line ends; a web page of paragraphs; an e-book.
const Forma forme[] = {
    {"testo_con_materia_argomenti_note_e_numeri",
     [](const Opera& o) {
         return Edizione(o, Con([](auto& i) {
                             i.frontespizio = i.materiaIniziale = i.argomenti = i.note = true;
                             i.intestazione = IntestazioneVaria;
                             i.margine = Margine::Dopo;
                             i.vuoteFraCanti = 2;
                         }));
     },
     false, false},
    {"testo_a_strofe_windows_1252_crlf",
     [](const Opera& o) {
         return Edizione(o, Con([](auto& i) {
                             i.vuotaDopoTerzina = true;
                             i.vuoteFraCanti = 4;
                             i.fineRiga = "\r\n";
                         }));
     },
     true, false},
    {"pagina_web", [](const Opera& o) { return PaginaHtml(o, FormaHtml::Paragrafi); }, true, true},
    {"epub",
     [](const Opera& o) {
         // The e-book is assembled inside its own AmbienteTemporaneo, local to the lambda; only
         // the returned bytes leave it.
         AmbienteTemporaneo cartella;
         return Epub(o, cartella.Radice());
     },
     false, true},
};

struct Caso {
    const char* testo;
    const Forma* forma;
};

class TraduzioneAFronte : public testing::TestWithParam<Caso> {};

TEST_P(TraduzioneAFronte, TornaRigaPerRigaEAllineata)
{
    const fs::path p = Testo(GetParam().testo);
    if (p.empty())
        GTEST_SKIP() << "the reference poem text (../shared/data/reference) is absent";
    const Opera poema = LeggiOpera(LeggiFile(p));
    const Opera traduzione = Traduzione(poema);
    // The translation, not the poem, is rendered, so its other scripts and its altered line counts
    // must survive the import.
    const std::string edizione = GetParam().forma->fa(traduzione);
    ASSERT_FALSE(edizione.empty());
    core::ImportazioneAFronte importato;
    try {
        // Caught so the importer's own message shows in the failure instead of an uncaught
        // exception.
        importato = core::ConvertiAFronte(edizione, "traduzione", "el");
    } catch (const core::ErroreImportazione& e) {
        FAIL() << e.what();
    }
    EXPECT_FALSE(importato.prosa);
    ASSERT_EQ(importato.testo.canti.size(), traduzione.size());
    for (std::size_t c = 0; c < traduzione.size(); ++c) {
        core::CantoAFronte canto = importato.testo.canti[c];
        // The web layouts come back with typographic apostrophes and no-break spaces; Semplice
        // maps them before the comparison.
        if (GetParam().forma->html)
            for (auto& riga : canto.righe)
                riga = Semplice(riga);
        ASSERT_EQ(PrimaDifferenza(canto.righe, traduzione[c]), "") << "canto " << c + 1;
        // Aligns the poem's line count against the translation's lines: equal counts go line by
        // line, while the shortened or lengthened cantos must fall back to tercets.
        const auto a =
            core::AllineaCanto(static_cast<int>(poema[c].size()), canto.righe, canto.strofe);
        EXPECT_EQ(a.modo, PiuBreve(c) || PiuLungo(c) ? core::ModoAllineamento::PerTerzina
                                                     : core::ModoAllineamento::RigaPerRiga)
            << "canto " << c + 1;
        // A canto two lines short keeps its tercets' stanzas, the last of two lines: each
        // stanza beside its tercet.
        if (GetParam().forma->strofe && PiuBreve(c))
            for (std::size_t b = 0; b < a.blocchi.size(); ++b) {
                // Block b must start at stanza b's first line, so each stanza stays beside its own
                // tercet even when the last stanza has two lines.
                EXPECT_EQ(a.blocchi[b].primaRiga, canto.strofe[b]) << "canto " << c + 1;
            }
    }
}

std::vector<Caso> Casi()
{
    std::vector<Caso> casi;
    // Each of the two texts in each of the four layouts: eight cases.
    for (const char* testo : {"sostitutivo", "riferimento"})
        for (const auto& f : forme)
            casi.push_back({testo, &f});
    return casi;
}

INSTANTIATE_TEST_SUITE_P(Forme, TraduzioneAFronte, testing::ValuesIn(Casi()), [](const auto& info) {
    // The text's name and the layout's name make each case's name.
    return std::string(info.param.testo) + "_" + info.param.forma->nome;
});

// A translation in prose as a plain text publishes it: front matter, a heading per canto,
// paragraphs of a few tercets each wrapped at 72 columns, a licence after the last canto.
TEST(TestoAFronte, LaProsaDiventaUnaRigaPerParagrafo)
{
    const Opera poema = LeggiOpera(LeggiFile(TestoSostitutivo()));
    std::string edizione = "The Vision of Orvanta, done into English prose.\n\n"
                           "This translation is offered to the reader with all its faults.\n\n";
    Opera attese;
    for (std::size_t c = 0; c < poema.size(); ++c) {
        // IntestazioneSemplice numbers cantos from 1, so the 0-based c is shifted.
        edizione += "\n" + IntestazioneSemplice(static_cast<int>(c + 1)) + "\n\n";
        std::vector<std::string> paragrafi;
        // Twelve verses, four tercets, make a paragraph; the last paragraph of a canto takes
        // whatever remains.
        for (std::size_t v = 0; v < poema[c].size(); v += 12) {
            std::string paragrafo;
            // Each verse loses its leading blanks, and verses are joined by one space.
            for (std::size_t k = v; k < std::min(v + 12, poema[c].size()); ++k)
                paragrafo += (paragrafo.empty() ? "" : " ") +
                             poema[c][k].substr(poema[c][k].find_first_not_of(' '));
            // Wrapping at blanks loses runs of them, as in any hard-wrapped prose.
            for (std::size_t at; (at = paragrafo.find("  ")) != std::string::npos;)
                paragrafo.erase(at, 1);
            paragrafi.push_back(paragrafo);
            std::string riga;
            // Breaks at the last blank at or before column 72: in a 100-character paragraph whose
            // last such blank is at 68, the first line has 68 characters and the next starts at
            // 69, past the blank.
            for (std::size_t at = 0; at < paragrafo.size();) {
                std::size_t fine = std::min(at + 72, paragrafo.size());
                if (fine < paragrafo.size())
                    fine = paragrafo.rfind(' ', fine);
                edizione += paragrafo.substr(at, fine - at) + "\n";
                at = fine + 1;
            }
            edizione += "\n";
        }
        attese.push_back(std::move(paragrafi));
    }
    // Trailing matter after the last canto, which the importer must set aside and report as the
    // last discard.
    edizione += "\n\n\n\nEnd of the translation. The licence of this file follows: it may be "
                "copied and given away by anyone.\n";
    const auto importato = core::ConvertiAFronte(edizione, "prosa", "en");
    EXPECT_TRUE(importato.prosa);
    ASSERT_EQ(importato.testo.canti.size(), attese.size());
    for (std::size_t c = 0; c < attese.size(); ++c) {
        ASSERT_EQ(PrimaDifferenza(importato.testo.canti[c].righe, attese[c]), "")
            << "canto " << c + 1;
    }
    ASSERT_GE(importato.scarti.size(), 2u);
    EXPECT_EQ(importato.scarti.front().prima, 1);
    EXPECT_NE(importato.scarti.back().descrizione.find("dopo il canto 33 del Paradiso"),
              std::string::npos)
        << importato.scarti.back().descrizione;
    // Paragraphs against verses cannot match by count, so this canto must align by proportion.
    EXPECT_EQ(
        core::AllineaCanto(static_cast<int>(poema[0].size()), importato.testo.canti[0].righe).modo,
        core::ModoAllineamento::Proporzione);
}

// What is no second text is refused with the line it concerns and the reason.
TEST(TestoAFronte, UnTestoSenzaICantiERifiutatoConRigaEMotivo)
{
    const Opera poema = LeggiOpera(LeggiFile(TestoSostitutivo()));
    const auto edizione = [](const Opera& o, const std::function<void(Impaginazione&)>& f) {
        return Edizione(o, Con(f));
    };
    // The poem without its last canto, for the 99-canto refusal.
    Opera meno = poema;
    meno.pop_back();
    Opera controllo = poema;
    // A control byte at the end of the third canto's second line; rigaControllo is its 1-based
    // line in the rendered edition, counted as the newlines before it plus one.
    controllo[2][1] += "\x01";
    const std::string conControllo = edizione(controllo, [](auto&) {});
    const int rigaControllo =
        static_cast<int>(std::count(
            conControllo.begin(),
            conControllo.begin() + static_cast<std::ptrdiff_t>(conControllo.find('\x01')), '\n')) +
        1;
    struct Rifiuto {
        const char* nome;
        std::string byte;
        int riga; // -1: any
        const char* motivo;
    };
    // Each case gives the line the error must carry, or -1 for any, and a word its message must
    // contain.
    const Rifiuto rifiuti[] = {
        {"senza_intestazioni", edizione(poema, [](auto& i) { i.intestazione = nullptr; }), 0,
         "intestazione"},
        {"novantanove_canti", edizione(meno, [](auto&) {}), -1, "99 canti invece di 100"},
        {"carattere_di_controllo", conControllo, rigaControllo, "carattere di controllo"},
        {"vuoto", "", 0, "vuoto"},
        {"utf16",
         std::string("\xFF\xFE"
                     "C\0a\0n\0t\0o\0",
                     12),
         0, "UTF-16"},
    };
    for (const auto& r : rifiuti) {
        try {
            core::ConvertiAFronte(r.byte, "rifiutato", "it");
            ADD_FAILURE() << r.nome << ": accepted";
        } catch (const core::ErroreImportazione& e) {
            if (r.riga >= 0) {
                EXPECT_EQ(e.riga, r.riga) << r.nome << ": " << e.what();
            }
            EXPECT_NE(std::string(e.what()).find(r.motivo), std::string::npos)
                << r.nome << ": " << e.what();
        }
    }
}

// An edition made from the reference with known changes: a word added to some verses (a
// reading in every sense), the blank after an apostrophe or the closing punctuation
// changed in others (a reading only as written). The variants are exactly those verses.
TEST(TestoAFronte, LeVariantiDiUnEdizioneSonoIVersiCambiati)
{
    const fs::path p = TestoRiferimento();
    if (p.empty())
        GTEST_SKIP() << "the reference poem text (../shared/data/reference) is absent";
    const Opera poema = LeggiOpera(LeggiFile(p));
    Opera edizione = poema;
    std::set<std::pair<std::size_t, std::size_t>> parole, grafie;
    for (std::size_t c = 0; c < edizione.size(); ++c)
        for (std::size_t v = 0; v < edizione[c].size(); ++v) {
            std::string& verso = edizione[c][v];
            // k = c * 7 + v spreads the changes over all cantos, e.g. c = 0, v = 0 gives k = 0, so
            // that verse gains a word; the else keeps one verse from getting both kinds of change.
            const std::size_t k = c * 7 + v;
            if (k % 97 == 0) {
                verso = "ecco " + verso;
                parole.insert({c, v});
            } else if (k % 41 == 3) {
                const std::size_t apostrofo = verso.find('\'');
                // A blank goes only after an apostrophe not already followed by one; otherwise a
                // trailing comma becomes a semicolon; a verse with neither stays unchanged and out
                // of grafie.
                if (apostrofo != std::string::npos && apostrofo + 1 < verso.size() &&
                    verso[apostrofo + 1] != ' ') {
                    verso.insert(apostrofo + 1, " ");
                    grafie.insert({c, v});
                } else if (verso.ends_with(",")) {
                    verso.back() = ';';
                    grafie.insert({c, v});
                }
            }
        }
    // Lower bounds that ensure both kinds of change actually occur many times over the reference.
    ASSERT_GT(parole.size(), 100u);
    ASSERT_GT(grafie.size(), 50u);
    const auto importato = core::ConvertiAFronte(
        Edizione(edizione,
                 Con([](auto& i) { i.frontespizio = i.materiaIniziale = i.note = true; })),
        "ed", "it");
    // When spelling counts, every changed verse is a variant; when it is ignored, only the verses
    // with an added word, since spacing and punctuation are spelling only.
    for (const bool ignora : {false, true}) {
        std::set<std::pair<std::size_t, std::size_t>> trovate;
        for (std::size_t c = 0; c < poema.size(); ++c) {
            const auto varianti =
                core::ConfrontaCanto(poema[c], importato.testo.canti[c], {ignora});
            ASSERT_TRUE(varianti.rigaPerRiga) << "canto " << c + 1;
            for (const auto& v : varianti.versi)
                trovate.insert({c, static_cast<std::size_t>(v.verso)});
        }
        auto attese = parole;
        if (!ignora)
            attese.insert(grafie.begin(), grafie.end());
        EXPECT_TRUE(trovate == attese) << "ignoring the spelling: " << ignora << "; found "
                                       << trovate.size() << ", expected " << attese.size();
    }
}

// clang-format off
const char* const nomiCattivi[] = {
    "", ".", "..", "...", "../altro", "a/b", "/tmp/x", "-x", "nome con spazi", "\xC3\xA8",
    "a\nb", "a\\b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
};
// clang-format on

class NomeCattivo : public testing::TestWithParam<const char*> {};

TEST_P(NomeCattivo, NonDiventaMaiUnPercorso)
{
    AmbienteTemporaneo ambiente;
    const std::string nome = GetParam();
    EXPECT_TRUE(core::MotivoNomeNonValido(nome).has_value());
    EXPECT_THROW(core::PercorsoTestoAFronte(nome), core::ErroreImportazione);
    core::TestoAFronte testo{nome, "it", std::vector<core::CantoAFronte>(100, {{"riga"}, {}})};
    EXPECT_THROW(core::SalvaTestoAFronte(testo), core::ErroreImportazione);
    EXPECT_THROW(core::LeggiTestoAFronte(nome), core::ErroreImportazione);
    EXPECT_THROW(core::RimuoviTestoAFronte(nome), core::ErroreImportazione);
    EXPECT_THROW(core::ConvertiAFronte("Canto I\n\nuna riga\n", nome, "it"),
                 core::ErroreImportazione);
    // Counts regular files anywhere under the environment's root: any at all means some entry
    // point wrote despite refusing the name.
    std::size_t file = 0;
    for (const auto& voce : fs::recursive_directory_iterator(ambiente.Radice()))
        file += voce.is_regular_file();
    EXPECT_EQ(file, 0u) << "a refused name wrote a file";
}

INSTANTIATE_TEST_SUITE_P(Nomi, NomeCattivo, testing::ValuesIn(nomiCattivi), [](const auto& info) {
    // The index prefix gives each case its own name, the empty name included.
    return "n" + std::to_string(info.index) + "_" + NomeCaso(info.param);
});

TEST(TestoAFronte, NomiELingueBuoni)
{
    for (const char* nome : {"Traduzione", "ed.1867", "a_b-c", "x"}) {
        EXPECT_FALSE(core::MotivoNomeNonValido(nome).has_value()) << nome;
    }
    for (const char* lingua : {"it", "en", "de-CH", "grc", "zh-Hant-TW"}) {
        EXPECT_FALSE(core::MotivoLinguaNonValida(lingua).has_value()) << lingua;
    }
    for (const char* lingua : {"", "i", "it-", "-it", "1t", "it/../x", "it ", "abcdefghi"}) {
        EXPECT_TRUE(core::MotivoLinguaNonValida(lingua).has_value()) << lingua;
    }
    // Spaces and parentheses become underscores and the extension is dropped: "La mia traduzione
    // (1867)" gives "La_mia_traduzione__1867_".
    EXPECT_EQ(core::NomeAFronteDalFile("/a/b/La mia traduzione (1867).epub"),
              "La_mia_traduzione__1867_");
    // A file name that leaves no usable stem falls back to "testo".
    EXPECT_EQ(core::NomeAFronteDalFile("/a/b/...html"), "testo");
}

core::TestoAFronte Prova(const std::string& nome, const std::string& lingua)
{
    core::TestoAFronte testo{nome, lingua, {}};
    for (int c = 1; c <= 100; ++c)
        testo.canti.push_back({{"# non un'intestazione " + std::to_string(c), "\\ barra",
                                "  rientrata \xCF\x80", "ultima"},
                               c % 2 ? std::vector<int>{} : std::vector<int>{0, 2}});
    return testo;
}

TEST(TestoAFronte, LArchivioTieneITestiFiancoAFianco)
{
    AmbienteTemporaneo ambiente;
    // A fresh environment has no saved texts.
    EXPECT_TRUE(core::ElencoTestiAFronte().empty());
    const auto uno = Prova("uno", "en"), due = Prova("due", "ru");
    core::SalvaTestoAFronte(uno);
    core::SalvaTestoAFronte(due);
    // A foreign file in the store's folder must not be listed.
    ScriviFile(fs::path(core::CartellaTestiAFronte()) / "estraneo.txt", "altro\n");
    const auto elenco = core::ElencoTestiAFronte();
    ASSERT_EQ(elenco.size(), 2u);
    // Expected in name order here: due before uno.
    EXPECT_EQ(elenco[0].nome, "due");
    EXPECT_EQ(elenco[0].lingua, "ru");
    EXPECT_EQ(elenco[1].nome, "uno");
    const auto letto = core::LeggiTestoAFronte("uno");
    EXPECT_EQ(letto.lingua, "en");
    EXPECT_EQ(letto.canti, uno.canti);
    EXPECT_TRUE(core::RimuoviTestoAFronte("uno"));
    // Removing a name that is no longer there returns false instead of throwing.
    EXPECT_FALSE(core::RimuoviTestoAFronte("uno"));
    EXPECT_THROW(core::LeggiTestoAFronte("uno"), core::ErroreImportazione);
    ASSERT_EQ(core::ElencoTestiAFronte().size(), 1u);
    EXPECT_EQ(core::LeggiTestoAFronte("due").canti, due.canti);
}

TEST(TestoAFronte, UnFileCheNonEUnTestoAFronteERifiutatoConLaRiga)
{
    const std::string buono = core::FormatoAFronte(Prova("uno", "en"));
    const auto sostituisci = [&](std::string_view da, std::string_view a) {
        std::string s = buono;
        s.replace(s.find(da), da.size(), a);
        return s;
    };
    const std::pair<std::string, int> cattivi[] = {
        {"altro\n" + buono, 1},
        {sostituisci("# canto 2\n", "# canto 3\n"), 9},
        {sostituisci("# canto 1\n", "prima\n# canto 1\n"), 4},
        {buono.substr(0, buono.find("# canto 100")), -1},
        {sostituisci("ultima", "ultim\xC3"), 0},
    };
    for (const auto& [byte, riga] : cattivi) {
        try {
            core::LeggiFormatoAFronte(byte);
            ADD_FAILURE() << "accepted:\n" << byte.substr(0, 200);
        } catch (const core::ErroreImportazione& e) {
            if (riga >= 0) {
                EXPECT_EQ(e.riga, riga) << e.what();
            }
        }
    }
}

// Whatever stands where a file is expected is refused as the importer refuses it, and no
// text is saved; nothing waits on a FIFO.
class FileOstileAFronte : public testing::TestWithParam<FileOstile> {};

TEST_P(FileOstileAFronte, ERifiutatoSenzaAttese)
{
    AmbienteTemporaneo ambiente;
    const fs::path percorso = ambiente.Radice() / "edizione";
    GetParam().crea(percorso);
    // Run in a child so that an import blocking on a FIFO ends as the -1 outcome instead of
    // hanging the whole run.
    EXPECT_EQ(EsitoInUnFiglio([&] {
                  try {
                      core::ImportaAFronte(percorso, "ostile", "it");
                      return 1;
                  } catch (const core::ErroreImportazione&) {
                  } catch (const std::system_error&) {
                  }
                  // A refusal is not enough: the store's folder must not have been created either.
                  return fs::exists(core::CartellaTestiAFronte()) ? 2 : 0;
              }),
              0)
        << "-1: it blocked, 1: it was saved, 2: it wrote the folder, 255: another error";
}

INSTANTIATE_TEST_SUITE_P(Ostili, FileOstileAFronte, testing::ValuesIn(FileOstili()),
                         NomeDalCampo<&FileOstile::nome>());

} // namespace
