// Which lines of a second text stand beside which verses of a canto: line beside line
// when the counts agree, else tercet by tercet, else (prose) by proportion, so that the
// reader, the companion and the print never set a line beside a verse it does not render.
#pragma once

#include <string>
#include <vector>

namespace orvanta::core {

enum class ModoAllineamento { RigaPerRiga, PerTerzina, Proporzione };

// The poem's verses [primoVerso, primoVerso + versi) beside the second text's lines
// [primaRiga, primaRiga + righe), all 0-based.
struct BloccoAllineato {
    int primoVerso;
    int versi;
    int primaRiga;
    int righe;
    bool operator==(const BloccoAllineato&) const = default;
};

// Every verse and every line in exactly one block, the blocks in order.
struct AllineamentoCanto {
    ModoAllineamento modo;
    std::vector<BloccoAllineato> blocchi;
};

// Aligns a canto of `versiPoema` verses with the lines of the second text's canto.
// `strofe` holds the index of each stanza's first line when the text parts its lines into
// stanzas by blank lines (as CantoAFronte keeps them), else nothing. Line beside line when
// the counts agree; by tercet when the stanzas are as many as the tercets (the closing
// verse alone or with the last tercet), or when there are at least as many lines as
// tercets; otherwise (prose paragraphs, a few long lines) each line beside a run of whole
// tercets in proportion to its length.
AllineamentoCanto AllineaCanto(int versiPoema, const std::vector<std::string>& righeFronte,
                               const std::vector<int>& strofe = {});

// The block that holds verse `verso` (0-based); nullptr when it is out of the canto.
const BloccoAllineato* BloccoDelVerso(const AllineamentoCanto& allineamento, int verso);

} // namespace orvanta::core
