// Blocks below and above the size from which their pages are asked for at once: every
// byte writable and kept (a page range computed past the block's end would be written by
// the kernel, which the sanitizers or a crash would show), and a container growing across
// that size keeping its elements.
#include "core/sistema/memoria_popolata.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace {

using namespace orvanta::core;

TEST(MemoriaPopolata, BlocchiDiOgniMisura)
{
    for (const std::size_t n :
         {std::size_t{0}, std::size_t{1}, std::size_t{4095}, SogliaPopolata - 1, SogliaPopolata,
          std::size_t{3} * 1024 * 1024 + 17}) {
        const auto blocco = BloccoPopolato(n);
        ASSERT_NE(blocco.get(), nullptr) << n;
        for (std::size_t i = 0; i < n; ++i)
            blocco[i] = static_cast<char>(i * 7);
        std::size_t diversi = 0;
        for (std::size_t i = 0; i < n; ++i)
            diversi += blocco[i] != static_cast<char>(i * 7);
        EXPECT_EQ(diversi, 0u) << n;
    }
}

TEST(MemoriaPopolata, UnContenitoreCheCresceOltreLaSoglia)
{
    std::vector<std::uint32_t, AllocatorePopolato<std::uint32_t>> numeri;
    const std::size_t quanti = 3 * SogliaPopolata / sizeof(std::uint32_t);
    for (std::uint32_t i = 0; i < quanti; ++i)
        numeri.push_back(i);
    std::vector<std::uint32_t> attesi(quanti);
    std::iota(attesi.begin(), attesi.end(), 0u);
    EXPECT_TRUE(std::equal(numeri.begin(), numeri.end(), attesi.begin(), attesi.end()));
    const auto copia = numeri;
    numeri.clear();
    numeri.shrink_to_fit();
    EXPECT_TRUE(std::equal(copia.begin(), copia.end(), attesi.begin(), attesi.end()));
}

} // namespace
