// The shared part of the print tests.
#include "stampa_fixture.h"

#include "core/sistema/cartella_temp.h"
#include "core/sistema/impostazioni.h"
#include "core/sistema/risorse.h"

#include <ctime>
#include <sstream>

namespace orvanta::test {

namespace pt = orvanta::pdf::test;

// A fatal failure here skips the test body, so every test starts with all five resources extracted
// into a fresh temporary environment.
void StampaTest::SetUp()
{
    ambiente_ = std::make_unique<AmbienteTemporaneo>();
    cartella_ = orvanta::core::CartellaTemp();
    for (const auto& [nome, id] : {std::pair{"orvanta.plq", orvanta::core::RisorsaPoema},
                                   {"vorlano.plq", orvanta::core::RisorsaBiografia},
                                   {"vorlano.gif", orvanta::core::RisorsaRitratto},
                                   {"curva.gif", orvanta::core::RisorsaCurva},
                                   {"fregio.gif", orvanta::core::RisorsaFregio}})
        ASSERT_TRUE(orvanta::core::EstraiRisorsa(nome, id)) << nome;
}

// The output path is cartella_ and nome joined by plain concatenation, so the file lands inside
// the folder only if cartella_ ends with a separator. The job gets default settings and an empty
// last member.
orvanta::print::Stampe::Lavoro StampaTest::Lavoro(const std::string& nome) const
{
    return {cartella_ + nome, cartella_, orvanta::core::Impostazioni{}, {}};
}

// Checks that qpdf finds no problems and that the document properties are right, then returns the
// page count from pdfinfo after mutool agrees with it. A missing key makes at() throw
// std::out_of_range.
int StampaTest::PagineVerificate(const std::string& file) const
{
    EXPECT_EQ(pt::QpdfProblems(file), "");
    const auto info = pt::PdfInfo(file);
    // The same document properties on every print, the last two from the settings.
    const orvanta::core::Impostazioni impostazioni;
    EXPECT_EQ(info.at("Title"), "Ostrana Orvanta");
    EXPECT_EQ(info.at("Subject"), "Orvanta");
    EXPECT_EQ(info.at("Author"), "Vorlano Belmurri");
    EXPECT_EQ(info.at("Creator"), impostazioni.creatore);
    EXPECT_EQ(info.at("Producer"), impostazioni.produttore);
    EXPECT_EQ(info.at("Page size"), "596 x 842 pts (A4)");
    const int pagine = std::stoi(info.at("Pages"));
    EXPECT_EQ(pt::MutoolPageCount(file), pagine);
    return pagine;
}

namespace {

// Splits on any whitespace; an empty or blank string gives no words.
std::vector<std::string> Parole(const std::string& frase)
{
    std::istringstream in(frase);
    std::vector<std::string> parole;
    for (std::string p; in >> p;)
        parole.push_back(p);
    return parole;
}

// Index of the first word of a run equal to the words of `frase`, or the word count.
std::size_t TrovaFrase(const std::vector<WordBox>& parole, const std::vector<std::string>& cercate)
{
    // The bound is written as a sum so the unsigned subtraction never wraps. For the words "a b c"
    // and the search "b c", i = 0 stops at k = 0 and i = 1 matches both words, so the result is 1.
    for (std::size_t i = 0; i + cercate.size() <= parole.size(); ++i) {
        std::size_t k = 0;
        while (k < cercate.size() && parole[i + k].Text == cercate[k])
            ++k;
        if (k == cercate.size())
            return i;
    }
    return parole.size();
}

} // namespace

// With -raw the words come in content-stream order. A last piece that is empty after normalizing,
// such as whitespace after the final form feed or a blank last page, is dropped.
std::vector<std::string> TestoPagine(const std::string& file)
{
    const pt::CommandResult r = pt::RunCommand("pdftotext -raw " + pt::Quote(file) + " -", false);
    EXPECT_EQ(r.ExitCode, 0) << file;
    std::vector<std::string> pagine;
    std::istringstream in(r.Output);
    // Every page ends with a form feed.
    for (std::string pagina; std::getline(in, pagina, '\f');)
        pagine.push_back(Normalizzato(pagina));
    if (!pagine.empty() && pagine.back().empty())
        pagine.pop_back();
    return pagine;
}

WordBox Parola(const std::vector<WordBox>& parole, const std::string& testo)
{
    return InizioFrase(parole, testo);
}

// A missing phrase is a non-fatal failure, and the default WordBox that comes back lets the caller
// go on.
WordBox InizioFrase(const std::vector<WordBox>& parole, const std::string& frase)
{
    const std::size_t i = TrovaFrase(parole, Parole(frase));
    if (i == parole.size()) {
        ADD_FAILURE() << "\"" << frase << "\" is not on the page";
        return {};
    }
    return parole[i];
}

// Returns the box of the phrase's last word: for a three-word phrase found at index 4, this is the
// box at index 6.
WordBox FineFrase(const std::vector<WordBox>& parole, const std::string& frase)
{
    const std::vector<std::string> cercate = Parole(frase);
    const std::size_t i = TrovaFrase(parole, cercate);
    if (i == parole.size()) {
        ADD_FAILURE() << "\"" << frase << "\" is not on the page";
        return {};
    }
    return parole[i + cercate.size() - 1];
}

// tm_year counts from 1900, so a tm_year of 124 gives the year 2024.
std::string CreditiAttesi()
{
    const std::time_t adesso = std::time(nullptr);
    std::tm locale{};
    localtime_r(&adesso, &locale);
    return orvanta::core::Impostazioni{}.rigaCrediti + std::to_string(locale.tm_year + 1900);
}

// "sostitutivo" selects the replacement text, and any other name selects the reference text.
std::filesystem::path TestoDelPoema(const std::string& nome)
{
    return nome == "sostitutivo" ? TestoSostitutivo() : TestoRiferimento();
}

// Collapses each run of whitespace to one blank and trims both ends: "  a\n b " gives "a b".
std::string Normalizzato(const std::string& testo)
{
    std::string risultato;
    for (const std::string& p : Parole(testo))
        risultato += (risultato.empty() ? "" : " ") + p;
    return risultato;
}

} // namespace orvanta::test
