// The figures of the numbers page: counted on a small text that shows each rule, and on the
// real poem against an independent count of its file.
#include "core/testo/cifre_opera.h"
#include "core/testo/testo_poema.h"
#include "support/ambiente_temporaneo.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using orvanta::core::CifreOpera;
using orvanta::core::ContaCifre;

TEST(ContaCifre, CantiTerzineVersiECaratteri)
{
    // Two cantos of 4 and 7 verses (1 and 2 tercets); a leading blank and accented letters
    // count as characters; the second empty line at the end opens no canto with verses.
    const std::string byte = "\r\nabc\r\n de\r\ncitt\xE0\r\n\xAB"
                             "f\xBB\r\n\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\nperch\xE9\r\n\r\n\r\n";
    orvanta::core::LettoreRighe file{std::string_view(byte)};
    const CifreOpera c = ContaCifre(orvanta::core::TabellaRighe(file));
    EXPECT_EQ(c.canti, 2);
    EXPECT_EQ(c.terzine, 3);
    EXPECT_EQ(c.versi, 11);
    EXPECT_EQ(c.caratteri, 3 + 3 + 5 + 3 + 6 + 6);
    EXPECT_EQ(ContaCifre(orvanta::core::TabellaRighe()).canti, 0);
}

TEST(ConMigliaia, PuntoOgniTreCifre)
{
    const std::pair<std::int64_t, const char*> casi[] = {
        {0, "0"},          {999, "999"},        {1000, "1.000"},        {4711, "4.711"},
        {14233, "14.233"}, {510732, "510.732"}, {1234567, "1.234.567"}, {-4711, "-4.711"}};
    for (const auto& [n, testo] : casi)
        EXPECT_EQ(orvanta::core::ConMigliaia(n), testo) << n;
}

// The real text: 100 cantos, 14,233 verses, (14,233 - 100) / 3 tercets, and as characters
// the file's bytes (one a character in ISO 8859-1) less the line ends and the NUL; the
// stand-in by the same count.
TEST(ContaCifre, TestiDelPoema)
{
    for (const auto& file :
         {orvanta::test::TestoSostitutivo(), orvanta::test::TestoRiferimento()}) {
        if (file.empty())
            continue;
        const std::string byte = orvanta::test::LeggiFile(file);
        std::int64_t caratteri = 0;
        for (const char b : byte)
            caratteri += b != '\r' && b != '\n' && b != '\0';
        const auto righe = orvanta::core::TabellaOpera(file.string());
        ASSERT_TRUE(righe.has_value());
        const CifreOpera c = ContaCifre(*righe);
        EXPECT_EQ(c.canti, 100) << file;
        EXPECT_EQ(c.versi, 14233) << file;
        EXPECT_EQ(c.terzine, 4711) << file;
        EXPECT_EQ(c.caratteri, caratteri) << file;
    }
    if (orvanta::test::TestoRiferimento().empty())
        GTEST_SKIP() << "the reference poem text (../shared/data/reference) is absent";
}

} // namespace
