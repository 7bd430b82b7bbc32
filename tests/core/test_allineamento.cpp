// The alignment of a second text with a canto: the mode each shape of text gets, the
// blocks it is cut into, and for every case that the blocks cover every verse and every
// line once, in order.
#include "core/fronte/allineamento.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace core = orvanta::core;
using core::ModoAllineamento;
using Blocchi = std::vector<core::BloccoAllineato>;

struct Caso {
    const char* nome;
    int versi;
    std::vector<std::string> righe;
    std::vector<int> strofe;
    ModoAllineamento modo;
    Blocchi blocchi; // empty: only the mode and the cover are checked
};

std::vector<std::string> Righe(int n, std::size_t lunghezza = 30)
{
    return std::vector<std::string>(static_cast<std::size_t>(n), std::string(lunghezza, 'x'));
}

std::vector<std::string> Paragrafi(std::vector<std::size_t> lunghezze)
{
    std::vector<std::string> righe;
    for (const std::size_t l : lunghezze)
        righe.push_back(std::string(l, 'p'));
    return righe;
}

// clang-format off
const Caso casi[] = {
    {"stesso_numero", 4, Righe(4), {}, ModoAllineamento::RigaPerRiga,
     {{0, 1, 0, 1}, {1, 1, 1, 1}, {2, 1, 2, 1}, {3, 1, 3, 1}}},
    // Stanzas as many as the tercets with the closing verse alone, or with the last one.
    {"strofe_come_terzine_e_ultimo_verso", 7, Righe(9), {0, 4, 8}, ModoAllineamento::PerTerzina,
     {{0, 3, 0, 4}, {3, 3, 4, 4}, {6, 1, 8, 1}}},
    {"strofe_come_terzine", 7, Righe(8), {0, 3}, ModoAllineamento::PerTerzina,
     {{0, 3, 0, 3}, {3, 4, 3, 5}}},
    // One line more than the verses, no stanzas: by tercet, never line beside line.
    {"una_riga_in_piu", 10, Righe(11), {}, ModoAllineamento::PerTerzina,
     {{0, 3, 0, 3}, {3, 3, 3, 4}, {6, 4, 7, 4}}},
    {"una_riga_in_meno", 10, Righe(9), {}, ModoAllineamento::PerTerzina,
     {{0, 3, 0, 3}, {3, 3, 3, 2}, {6, 4, 5, 4}}},
    // Stanzas that match nothing are ignored.
    {"strofe_in_numero_diverso", 10, Righe(12), {0, 6}, ModoAllineamento::PerTerzina, {}},
    // Two paragraphs of prose, the first three times as long: three tercets and one.
    {"prosa_in_proporzione", 13, Paragrafi({300, 100}), {}, ModoAllineamento::Proporzione,
     {{0, 9, 0, 1}, {9, 4, 1, 1}}},
    {"un_paragrafo", 31, Paragrafi({900}), {}, ModoAllineamento::Proporzione,
     {{0, 31, 0, 1}}},
    // A very short paragraph still gets a whole tercet.
    {"paragrafo_brevissimo", 10, Paragrafi({1000, 1}), {}, ModoAllineamento::Proporzione,
     {{0, 6, 0, 1}, {6, 4, 1, 1}}},
    {"canto_vuoto_a_fronte", 4, {}, {}, ModoAllineamento::Proporzione, {{0, 4, 0, 0}}},
    {"nulla", 0, {}, {}, ModoAllineamento::RigaPerRiga, {}},
    {"canto_lungo_molte_righe", 142, Righe(150), {}, ModoAllineamento::PerTerzina, {}},
    {"canto_lungo_pochi_paragrafi", 142, Paragrafi({400, 800, 50, 600, 900}), {},
     ModoAllineamento::Proporzione, {}},
};
// clang-format on

class Allineamento : public testing::TestWithParam<Caso> {};

TEST_P(Allineamento, ModoEBlocchiCopronoTuttoInOrdine)
{
    const Caso& caso = GetParam();
    const auto a = core::AllineaCanto(caso.versi, caso.righe, caso.strofe);
    EXPECT_EQ(a.modo, caso.modo);
    if (!caso.blocchi.empty()) {
        EXPECT_EQ(a.blocchi, caso.blocchi);
    }
    int verso = 0, riga = 0;
    for (const auto& b : a.blocchi) {
        EXPECT_EQ(b.primoVerso, verso);
        EXPECT_EQ(b.primaRiga, riga);
        EXPECT_GT(b.versi, 0);
        if (!caso.righe.empty()) {
            EXPECT_GT(b.righe, 0) << "a block with no line beside its verses";
        }
        if (a.modo == ModoAllineamento::PerTerzina && &b != &a.blocchi.back()) {
            EXPECT_EQ(b.primoVerso % 3, 0) << "a block that cuts a tercet";
        }
        verso += b.versi;
        riga += b.righe;
    }
    EXPECT_EQ(verso, caso.versi);
    EXPECT_EQ(riga, static_cast<int>(caso.righe.size()));
}

INSTANTIATE_TEST_SUITE_P(Casi, Allineamento, testing::ValuesIn(casi),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Allineamento, IlBloccoDiOgniVerso)
{
    const auto a = core::AllineaCanto(10, Righe(11));
    ASSERT_EQ(a.blocchi.size(), 3u);
    for (int v = 0; v < 10; ++v) {
        const auto* b = core::BloccoDelVerso(a, v);
        ASSERT_NE(b, nullptr) << v;
        EXPECT_TRUE(v >= b->primoVerso && v < b->primoVerso + b->versi) << v;
    }
    EXPECT_EQ(core::BloccoDelVerso(a, 9), &a.blocchi[2]);
    EXPECT_EQ(core::BloccoDelVerso(a, -1), nullptr);
    EXPECT_EQ(core::BloccoDelVerso(a, 10), nullptr);
}

} // namespace
