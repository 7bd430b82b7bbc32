/*
 * Checks NumeroRomano against a table of numbers and their expected Roman forms, from 0, which
 * gives an empty string, up to 9999. Above 3999 the expected strings use the letters Q and H
 * exactly as the table lists them.
 */
#include "core/testo/numero_romano.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

struct Caso {
    int n;
    const char* romano;
};

class NumeroRomanoTest : public testing::TestWithParam<Caso> {};

TEST_P(NumeroRomanoTest, ScriveIlNumero)
{
    EXPECT_EQ(orvanta::core::NumeroRomano(GetParam().n), GetParam().romano);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Casi, NumeroRomanoTest,
                         testing::Values(Caso{0, ""}, Caso{1, "I"}, Caso{4, "IV"}, Caso{9, "IX"},
                                         Caso{10, "X"}, Caso{14, "XIV"}, Caso{19, "XIX"},
                                         Caso{26, "XXVI"}, Caso{33, "XXXIII"}, Caso{34, "XXXIV"},
                                         Caso{40, "XL"}, Caso{90, "XC"}, Caso{400, "CD"},
                                         Caso{1999, "MCMXCIX"}, Caso{3888, "MMMDCCCLXXXVIII"},
                                         Caso{4000, "MQ"}, Caso{5000, "Q"},
                                         Caso{9000, "MH"}, Caso{9999, "MHCMXCIX"}),
                         [](const auto& info) { return "n" + std::to_string(info.param.n); });
// clang-format on

TEST(NumeroRomano, RifiutaIlFuoriIntervallo)
{
    // -1 and 10000 lie one step outside the range 0 to 9999 that the table covers, and both must
    // throw std::out_of_range.
    EXPECT_THROW(orvanta::core::NumeroRomano(-1), std::out_of_range);
    EXPECT_THROW(orvanta::core::NumeroRomano(10000), std::out_of_range);
}

} // namespace
