// Names for the cases of parameterised tests, made from what each case checks, so that a
// case keeps its name from build to build and a failing one can be rerun by name.
#pragma once

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace orvanta::test {

// The text with letters and digits kept and every run of other bytes made one '_'.
inline std::string NomeCaso(std::string_view testo)
{
    std::string nome;
    for (const char c : testo) {
        const bool lettera =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (lettera)
            nome += c;
        else if (!nome.empty() && nome.back() != '_')
            nome += '_';
    }
    while (!nome.empty() && nome.back() == '_')
        nome.pop_back();
    return nome;
}

// Names each case by the text its parameter is (suites run once per named text).
struct NomeDelTesto {
    template <class Testo>
    std::string operator()(const ::testing::TestParamInfo<Testo>& info) const
    {
        return NomeCaso(info.param);
    }
};

// Names each case by the text one of its fields gives.
template <auto Campo>
struct NomeDalCampo {
    template <class Caso>
    std::string operator()(const ::testing::TestParamInfo<Caso>& info) const
    {
        return NomeCaso(info.param.*Campo);
    }
};

} // namespace orvanta::test
