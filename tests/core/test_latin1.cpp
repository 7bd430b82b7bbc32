// ISO 8859-1 to UTF-8 and back, against iconv, for texts whose bytes from 0x80 up fall at
// every place of the converter's eight-byte words.
#include "core/testo/latin1.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <random>
#include <string>

namespace {

using namespace orvanta::core;

std::string ConIconv(const std::string& latin1)
{
    iconv_t cd = iconv_open("UTF-8", "ISO-8859-1");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::string uscita(latin1.size() * 2, '\0');
    char* in = const_cast<char*>(latin1.data());
    char* out = uscita.data();
    std::size_t restaIn = latin1.size(), restaOut = uscita.size();
    EXPECT_NE(iconv(cd, &in, &restaIn, &out, &restaOut), static_cast<std::size_t>(-1));
    iconv_close(cd);
    uscita.resize(uscita.size() - restaOut);
    return uscita;
}

TEST(Latin1, ComeIconvAOgniPostoDellaParola)
{
    std::mt19937 caso(11);
    for (std::size_t lunghezza = 0; lunghezza <= 40; ++lunghezza)
        for (int giro = 0; giro < 20; ++giro) {
            // Mostly ASCII, as verses are, with a high byte now and then, or all bytes.
            std::string latin1(lunghezza, '\0');
            for (char& c : latin1)
                c = static_cast<char>(
                    giro < 10 ? (caso() % 6 == 0 ? 0x80 + caso() % 128 : 0x20 + caso() % 95)
                              : caso() % 256);
            const std::string atteso = ConIconv(latin1);
            ASSERT_EQ(DaLatin1(latin1), atteso) << lunghezza << " " << giro;
            std::string davanti = "gi\xC3\xA0 ";
            AggiungiDaLatin1(davanti, latin1);
            ASSERT_EQ(davanti, "gi\xC3\xA0 " + atteso);
            ASSERT_EQ(ALatin1(atteso), latin1);
        }
}

} // namespace
