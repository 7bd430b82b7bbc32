// UTF-8 to Windows-1252: the code page's own characters, "?" for anything else, and
// malformed UTF-8 never read past its end.
#include "pdf/winansi.h"
#include "support/nomi_casi.h"

#include <gtest/gtest.h>

namespace orvanta::pdf {
namespace {

// One conversion case: Name labels the instance through NomeDalCampo and the failure message, Utf8
// holds the input bytes and Expected the Windows-1252 bytes; both are std::string, so the "nul
// kept" case, built with an explicit length of 3, keeps its embedded NUL.
struct Conversion {
    const char* Name;
    std::string Utf8;
    std::string Expected;
};

class WinAnsiTest : public ::testing::TestWithParam<Conversion> {};

TEST_P(WinAnsiTest, Converts)
{
    const Conversion& c = GetParam();
    EXPECT_EQ(ToWinAnsi(c.Utf8), c.Expected) << c.Name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, WinAnsiTest,
    ::testing::Values(
        Conversion{"ascii", "Canto I (v. 1-3)", "Canto I (v. 1-3)"},
        Conversion{"latin-1 range", "città perché «è» ÿ", "citt\xE0 perch\xE9 \xAB\xE8\xBB \xFF"},
        Conversion{"the 0x80 to 0x9F range", "€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ",
                   "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E\x91\x92\x93\x94\x95\x96\x97\x98\x99"
                   "\x9A\x9B\x9C\x9E\x9F"},
        Conversion{"outside the code page", "日本 😀 Ω", "?? ? ?"},
        Conversion{"C1 controls have no Windows-1252 byte", "\xC2\x81\xC2\x9D", "??"},
        Conversion{"truncated sequence at the end", "ab\xC3", "ab?"},
        Conversion{"truncated four-byte sequence", "\xF0\x9F\x98", "???"},
        Conversion{"overlong slash", "\xC0\xAF", "??"},
        Conversion{"surrogate", "\xED\xA0\x80", "???"},
        Conversion{"stray continuation bytes", "\x80\xBFx", "??x"},
        Conversion{"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
        Conversion{"nul kept", std::string("a\0b", 3), std::string("a\0b", 3)}),
    orvanta::test::NomeDalCampo<&Conversion::Name>());
// clang-format on

} // namespace
} // namespace orvanta::pdf
