// Editions in the layouts of public editions, made at test time from the stand-in and
// from the real text: each must install exactly the text it was made from.
#include "core/importa/importa.h"
#include "core/testo/latin1.h"
#include "support/ambiente_temporaneo.h"
#include "support/edizioni/edizioni_di_prova.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

namespace fs = std::filesystem;
using namespace orvanta::test;

// Where two texts in the program's format part, for a readable failure.
std::string PrimaDifferenza(const std::string& avuto, const std::string& atteso)
{
    const auto a = RigheFormato(avuto), b = RigheFormato(atteso);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i])
            return "line " + std::to_string(i + 1) + ": got \"" + (i < a.size() ? a[i] : "<none>") +
                   "\", expected \"" + (i < b.size() ? b[i] : "<none>") + "\"";
    return "same lines";
}

std::string EpubDiProva(const Opera& opera)
{
    AmbienteTemporaneo cartella;
    return Epub(opera, cartella.Radice());
}

Impaginazione Con(const std::function<void(Impaginazione&)>& f)
{
    Impaginazione i;
    i.intestazione = IntestazioneSemplice;
    f(i);
    return i;
}

struct Layout {
    const char* nome;
    std::function<std::string(const Opera&)> fa;
    bool soloInRima = false; // needs the poem's rhymes to be told from the prose around it
};

Layout Testo(const char* nome, const std::function<void(Impaginazione&)>& f,
             bool soloInRima = false)
{
    const Impaginazione i = Con(f);
    return {nome, [i](const Opera& o) { return Edizione(o, i); }, soloInRima};
}

const Layout layouts[] = {
    Testo("frontespizio_e_materia_iniziale",
          [](auto& i) { i.frontespizio = i.materiaIniziale = true; }),
    Testo("ogni_forma_di_intestazione", [](auto& i) { i.intestazione = IntestazioneVaria; }),
    Testo("frontespizio_senza_intestazioni",
          [](auto& i) {
              i.intestazione = nullptr;
              i.frontespizio = true;
          }),
    Testo("vuota_dopo_ogni_terzina",
          [](auto& i) {
              i.vuotaDopoTerzina = true;
              i.vuoteFraCanti = 4;
          }),
    Testo("terzine_e_canti_senza_intestazioni",
          [](auto& i) {
              i.intestazione = nullptr;
              i.vuotaDopoTerzina = true;
              i.vuoteFraCanti = 3;
          }),
    Testo("rientro_di_spazi", [](auto& i) { i.rientro = "    "; }),
    Testo("rientro_di_tab_senza_intestazioni",
          [](auto& i) {
              i.intestazione = nullptr;
              i.rientro = "\t";
          }),
    // Verses set in by their place in the tercet, the second and third or the third only.
    Testo("rientro_del_secondo_e_terzo_verso",
          [](auto& i) {
              i.rientroTerzina = {"", "  ", "  "};
          }),
    Testo("rientro_del_terzo_verso_dopo_un_tab",
          [](auto& i) {
              i.rientro = "\t";
              i.rientroTerzina = {"", "", "    "};
          }),
    Testo("numeri_dopo_i_versi", [](auto& i) { i.margine = Margine::Dopo; }),
    Testo("numeri_prima_in_colonna", [](auto& i) { i.margine = Margine::Prima; }),
    Testo("numeri_prima_senza_colonna", [](auto& i) { i.margine = Margine::PrimaSenzaColonna; }),
    // Typesetting sources: the markup lines read as such, with headings or without.
    Testo("sorgente_di_composizione",
          [](auto& i) {
              i.composizione = ".";
              i.vuotaDopoTerzina = true;
          }),
    Testo("sorgente_di_composizione_senza_intestazioni",
          [](auto& i) {
              i.composizione = ".";
              i.intestazione = nullptr;
              i.frontespizio = i.materiaIniziale = true;
          }),
    Testo("materia_finale", [](auto& i) { i.materiaFinale = true; }),
    Testo("argomenti_e_note",
          [](auto& i) {
              i.argomenti = i.note = true;
              i.vuoteFraCanti = 2;
          }),
    Testo("argomenti_in_righe_brevi", [](auto& i) { i.argomentiBrevi = true; }),
    // Short lines of prose, a blank line apart from the tercets as the tercets are from
    // each other: only rhyme tells them from verses.
    Testo(
        "argomenti_brevi_fra_terzine",
        [](auto& i) {
            i.argomentiBrevi = i.vuotaDopoTerzina = true;
            i.vuoteFraCanti = 3;
        },
        true),
    Testo("windows_1252_con_virgolette_curve_crlf",
          [](auto& i) {
              i.codifica = Codifica::Windows1252;
              i.virgoletteTipografiche = true;
              i.fineRiga = "\r\n";
          }),
    Testo("utf8_con_virgolette_come_controlli_c1",
          [](auto& i) {
              i.codifica = Codifica::Utf8ConC1;
              i.virgoletteTipografiche = true;
          }),
    Testo("utf8_con_virgolette_curve_cr",
          [](auto& i) {
              i.virgoletteTipografiche = true;
              i.fineRiga = "\r";
          }),
    Testo("latin1_crlf_senza_intestazioni",
          [](auto& i) {
              i.intestazione = nullptr;
              i.codifica = Codifica::Latin1;
              i.fineRiga = "\r\n";
          }),
    Testo("misto", [](auto& i) { i = ImpaginazioneMista(); }),
    Testo("misto_utf8_cr",
          [](auto& i) {
              i.frontespizio = i.materiaIniziale = i.materiaFinale = i.note = true;
              i.intestazione = IntestazioneVaria;
              i.rientro = "  ";
              i.margine = Margine::Dopo;
              i.virgoletteTipografiche = true;
              i.fineRiga = "\r";
          }),
    {"pagina_web_a_paragrafi", [](const Opera& o) { return PaginaHtml(o, FormaHtml::Paragrafi); }},
    {"pagina_web_a_tabelle", [](const Opera& o) { return PaginaHtml(o, FormaHtml::Tabella); }},
    {"pagina_web_con_numeri_in_linea",
     [](const Opera& o) { return PaginaHtml(o, FormaHtml::NumeriInLinea); }},
    {"pagina_web_windows_1252_senza_charset",
     [](const Opera& o) { return PaginaHtml(o, FormaHtml::ParagrafiWindows1252); }},
    {"epub", EpubDiProva},
};

struct Caso {
    const char* testo;
    const Layout* layout;
};

class Edizioni : public testing::TestWithParam<Caso> {};

TEST_P(Edizioni, InstallaEsattamenteIlTestoDaCuiEFatta)
{
    const fs::path p =
        std::string(GetParam().testo) == "sostitutivo" ? TestoSostitutivo() : TestoRiferimento();
    if (p.empty())
        GTEST_SKIP() << "the reference poem text (../shared/data/reference) is absent";
    if (GetParam().layout->soloInRima && p == TestoSostitutivo())
        GTEST_SKIP() << "the stand-in's verses do not rhyme, and only rhyme tells this layout's "
                        "prose from them";
    const std::string formato = LeggiFile(p);
    const std::string edizione = GetParam().layout->fa(LeggiOpera(formato));
    std::vector<orvanta::core::Scarto> scarti;
    std::string convertito;
    try {
        convertito = orvanta::core::ConvertiTesto(edizione, &scarti);
    } catch (const orvanta::core::ErroreImportazione& e) {
        FAIL() << e.what();
    }
    EXPECT_TRUE(convertito == formato) << PrimaDifferenza(convertito, formato);
}

std::vector<Caso> Casi()
{
    std::vector<Caso> casi;
    for (const char* testo : {"sostitutivo", "riferimento"})
        for (const auto& l : layouts)
            casi.push_back({testo, &l});
    return casi;
}

INSTANTIATE_TEST_SUITE_P(Layout, Edizioni, testing::ValuesIn(Casi()), [](const auto& info) {
    return std::string(info.param.testo) + "_" + info.param.layout->nome;
});

// An edition with its own spellings (so its bytes are not the reference's), a short
// summary in lines as short as verses before each canto, notes in square brackets after
// it, numbers in the margin, front and end matter: the structure must still find every
// canto with the poem's number of verses, and report each gap it left out.
TEST(EdizioneVera, CentoCantiConIVersiDelPoema)
{
    const fs::path p = TestoRiferimento();
    const std::vector<int> attese = VersiPerCanto();
    if (p.empty() || attese.empty())
        GTEST_SKIP() << "the reference poem text or the verse counts (../shared/data) are absent";
    const Opera opera = LeggiOpera(LeggiFile(p));
    Impaginazione i;
    i.intestazione = IntestazioneVaria;
    i.frontespizio = i.materiaIniziale = i.materiaFinale = true;
    i.argomentiBrevi = i.note = i.vuotaDopoTerzina = i.grafieProprie = true;
    i.vuoteFraCanti = 2;
    i.margine = Margine::Dopo;
    const std::string edizione = Edizione(opera, i);
    std::vector<orvanta::core::Scarto> scarti;
    const std::string testo = orvanta::core::ConvertiTesto(edizione, &scarti);
    const Opera importata = LeggiOpera(testo);
    ASSERT_EQ(importata.size(), 100u);
    for (std::size_t c = 0; c < importata.size(); ++c)
        EXPECT_EQ(static_cast<int>(importata[c].size()), attese[c]) << "canto " << c + 1;
    EXPECT_NE(testo, LeggiFile(p));
    // The front matter, 99 gaps (summary and notes) and the end matter.
    ASSERT_EQ(scarti.size(), 101u);
    EXPECT_EQ(scarti.front().prima, 1);
    EXPECT_NE(scarti.front().descrizione.find("prima del canto 1 dell'Inferno"), std::string::npos);
    EXPECT_NE(
        scarti[34].descrizione.find("fra il canto 34 dell'Inferno e il canto 1 del Purgatorio"),
        std::string::npos)
        << scarti[34].descrizione;
    EXPECT_NE(scarti.back().descrizione.find("dopo il canto 33 del Paradiso"), std::string::npos);
}

// Every line with letters is a verse taken, a heading or book name of the cantos, or
// inside one of the reported stretches: no line goes unaccounted for.
TEST(EdizioneVera, OgniRigaScartataEInUnResoconto)
{
    const fs::path p = TestoSostitutivo();
    Impaginazione i;
    i.intestazione = IntestazioneSemplice;
    i.frontespizio = i.materiaIniziale = i.materiaFinale = i.argomenti = i.note = true;
    const std::string edizione = Edizione(LeggiOpera(LeggiFile(p)), i);
    std::vector<orvanta::core::Scarto> scarti;
    const std::string testo = orvanta::core::ConvertiTesto(edizione, &scarti);
    std::vector<bool> riportata;
    for (const auto& s : scarti) {
        ASSERT_LE(s.prima, s.ultima) << s.descrizione;
        riportata.resize(static_cast<std::size_t>(s.ultima) + 1);
        for (int r = s.prima; r <= s.ultima; ++r)
            riportata[static_cast<std::size_t>(r)] = true;
    }
    const auto righe = RigheFormato(testo);
    const std::set<std::string> versi(righe.begin(), righe.end());
    std::size_t numero = 0, inizio = 0;
    for (std::size_t at; inizio < edizione.size(); inizio = at + 1) {
        at = edizione.find('\n', inizio);
        const std::string riga = edizione.substr(inizio, at - inizio);
        ++numero;
        const bool struttura = riga.empty() || riga.starts_with("Canto ") || riga == "INFERNO" ||
                               riga == "PURGATORIO" || riga == "PARADISO";
        if (!struttura && !versi.count(orvanta::core::ALatin1(riga).value_or(riga))) {
            EXPECT_TRUE(numero < riportata.size() && riportata[numero])
                << "line " << numero << ": " << riga;
        }
    }
}

// A typesetting source whose markup is not read as such ("@TERZINA" before every tercet):
// the structure finder can then take one tercet for a canto and leave the rest out. That
// is refused, naming the first line that looks like a verse and was left out, rather than
// installed in part.
TEST(EdizioneVera, UnaStrutturaNonRiconosciutaERifiutataNonInstallataInParte)
{
    for (const fs::path& p : {TestoSostitutivo(), TestoRiferimento()}) {
        if (p.empty())
            continue;
        Impaginazione i;
        i.intestazione = IntestazioneSemplice;
        i.composizione = "@";
        i.vuotaDopoTerzina = true;
        try {
            orvanta::core::ConvertiTesto(Edizione(LeggiOpera(LeggiFile(p)), i));
            ADD_FAILURE() << p << ": accepted";
        } catch (const orvanta::core::ErroreImportazione& e) {
            EXPECT_GT(e.riga, 0) << e.what();
            EXPECT_NE(std::string(e.what()).find("righe brevi come versi resterebbero fuori"),
                      std::string::npos)
                << e.what();
        }
    }
}

} // namespace
