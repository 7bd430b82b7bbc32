// What the tests of the print jobs share: a private temporary folder with the program's
// files in it, a job aimed at a file there, and the readers' view of the result.
#pragma once

#include "print/stampe.h"
#include "support/ambiente_temporaneo.h"
#include "support/pdf_readers.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace orvanta::test {

using orvanta::pdf::test::WordBox;

// Centimetres to the points of the readers' boxes.
constexpr double Punti(double cm)
{
    return cm * 72.0 / 2.54;
}
// Positions are compared to a hundredth of a centimetre.
constexpr double Tolleranza = Punti(0.01);

class StampaTest : public ::testing::Test {
protected:
    void SetUp() override;

    // A job writing `nome` in the temporary folder, with the program's default settings.
    orvanta::print::Stampe::Lavoro Lavoro(const std::string& nome) const;

    // The job's file passes qpdf --check and has the program's properties and page size;
    // its page count by pdfinfo and mutool.
    int PagineVerificate(const std::string& file) const;

    std::unique_ptr<AmbienteTemporaneo> ambiente_;
    std::string cartella_;
};

// The text pdftotext finds on each page, in the order it was drawn, blanks folded to one;
// item 0 is page 1.
std::vector<std::string> TestoPagine(const std::string& file);

// The first word on the page whose text is `testo`; fails the test when there is none.
WordBox Parola(const std::vector<WordBox>& parole, const std::string& testo);
// The first word that begins a run of words equal to the blanks-separated `frase`.
WordBox InizioFrase(const std::vector<WordBox>& parole, const std::string& frase);
// The last word of that run.
WordBox FineFrase(const std::vector<WordBox>& parole, const std::string& frase);

// The credit line of the footers with the year of the clock.
std::string CreditiAttesi();

// The poem texts the jobs are checked on, by name: "sostitutivo" (the built-in stand-in)
// and "riferimento" (the shared reference text; empty path when it is absent).
std::filesystem::path TestoDelPoema(const std::string& nome);
inline const auto TestiDelPoema =
    ::testing::Values(std::string("sostitutivo"), std::string("riferimento"));

// Blanks folded to one, so that texts compare whatever spacing a reader puts between words.
std::string Normalizzato(const std::string& testo);

} // namespace orvanta::test
