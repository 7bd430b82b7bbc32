// The four stream encoders: the documented examples byte for byte, and qpdf's own filters
// decoding their output back to the input for a table of inputs.
#include "creator_probe.h"
#include "pdf_fixture.h"

#include <random>

namespace orvanta::pdf {
namespace {

using Probe = clsPDFCreatorProbe;
using Bytes = std::vector<std::uint8_t>;

Bytes Text(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

Bytes Random(std::size_t size, unsigned seed)
{
    std::mt19937 generator(seed);
    Bytes bytes(size);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(generator());
    return bytes;
}

// A byte sequence in which no pair of neighbouring bytes comes twice (a de Bruijn sequence
// of order 2): LZW then makes exactly one code per byte, which puts the width changes and
// the table clear at known places.
Bytes NoRepeatedPairs(std::size_t size)
{
    Bytes sequence;
    for (int a = 0; a < 256; ++a) {
        sequence.push_back(static_cast<std::uint8_t>(a));
        for (int b = a + 1; b < 256; ++b) {
            sequence.push_back(static_cast<std::uint8_t>(a));
            sequence.push_back(static_cast<std::uint8_t>(b));
        }
    }
    // The pairs (b, a) with b > a, and (a, a), come from running the same walk downwards.
    Bytes walk = sequence;
    while (walk.size() < size)
        walk.insert(walk.end(), sequence.rbegin(), sequence.rend());
    walk.resize(size);
    return walk;
}

struct ExampleCase {
    const char* Name;
    Bytes (*Encode)(std::span<const std::uint8_t>);
    Bytes Input;
    Bytes Expected;
};

class EncoderExampleTest : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(EncoderExampleTest, GivesTheDocumentedBytes)
{
    const ExampleCase& c = GetParam();
    EXPECT_EQ(c.Encode(c.Input), c.Expected) << c.Name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Examples, EncoderExampleTest,
    ::testing::Values(
        ExampleCase{"ascii85 zero group", clsPDFCreator::prToASCII85, Bytes(4, 0), Text("z~>")},
        ExampleCase{"ascii85 two zero groups", clsPDFCreator::prToASCII85, Bytes(8, 0), Text("zz~>")},
        ExampleCase{"ascii85 short zero group", clsPDFCreator::prToASCII85, Bytes(2, 0), Text("!!!~>")},
        ExampleCase{"ascii85 all ones", clsPDFCreator::prToASCII85, Bytes(4, 255), Text("s8W-!~>")},
        ExampleCase{"ascii85 text", clsPDFCreator::prToASCII85, Text("Man is"), Text("9jqo^Bla~>")},
        ExampleCase{"hexadecimal", Probe::ASCIIHexEncode, Bytes{0, 171, 255}, Text("00ABFF>")},
        ExampleCase{"run-length single", Probe::RunLengthEncode, Bytes{65}, Bytes{0, 65, 128}},
        ExampleCase{"run-length repeat", Probe::RunLengthEncode, Bytes{65, 65, 65}, Bytes{254, 65, 128}},
        ExampleCase{"run-length literal", Probe::RunLengthEncode, Bytes{65, 66}, Bytes{1, 65, 66, 128}},
        ExampleCase{"run-length literal then repeat", Probe::RunLengthEncode, Bytes{1, 2, 2, 2},
                    Bytes{0, 1, 254, 2, 128}},
        ExampleCase{"run-length 129 equal bytes", Probe::RunLengthEncode, Bytes(129, 7),
                    Bytes{129, 7, 0, 7, 128}},
        ExampleCase{"lzw single byte", Probe::LZWEncode, Bytes{65}, Bytes{128, 16, 96, 32}}),
    [](const auto& info) {
        std::string name = info.param.Name;
        for (char& c : name) if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });
// clang-format on

struct Filter {
    const char* Name;
    Bytes (*Encode)(std::span<const std::uint8_t>);
    bool Wrap; // text encodings go out in lines, as the writer sends them
    // qpdf 11 reads on past the run-length end marker into the stream's closing line end,
    // so that filter is checked with mupdf alone.
    bool QpdfHonoursEndMarker;
};

const Filter Filters[] = {
    {"/ASCII85Decode", clsPDFCreator::prToASCII85, true, true},
    {"/ASCIIHexDecode", Probe::ASCIIHexEncode, true, true},
    {"/RunLengthDecode", Probe::RunLengthEncode, false, false},
    {"/LZWDecode", Probe::LZWEncode, false, true},
};

bool SameBytes(const Bytes& expected, const std::string& actual)
{
    return expected.size() == actual.size() &&
           std::equal(expected.begin(), expected.end(), actual.begin(),
                      [](std::uint8_t e, char a) { return e == static_cast<std::uint8_t>(a); });
}

std::vector<Bytes> RoundTripInputs()
{
    std::vector<Bytes> inputs = {
        Bytes{42},
        Bytes(127, 9),
        Bytes(128, 9),
        Bytes(129, 9),
        Bytes(130, 9),
        Bytes(256, 9),
        Bytes(300, 9),
        Text("Nel mezzo del cammin: città, virtù, perché — «versi» (e parentesi) \\ fine."),
        Bytes(100000, 0),
    };
    Bytes alternating(1000);
    for (std::size_t i = 0; i < alternating.size(); ++i)
        alternating[i] = i % 2 == 0 ? 0 : 255;
    inputs.push_back(alternating);
    Bytes runsAndLiterals;
    for (int i = 0; i < 400; ++i)
        runsAndLiterals.insert(runsAndLiterals.end(), static_cast<std::size_t>(i % 131 + 1),
                               static_cast<std::uint8_t>(i * 7));
    inputs.push_back(runsAndLiterals);
    unsigned seed = 1;
    for (const std::size_t size :
         {1, 2, 3, 4, 5, 7, 8, 9, 63, 64, 127, 128, 129, 255, 256, 257, 1000, 4096, 20000, 65537})
        inputs.push_back(Random(size, seed++));
    // Around each code-width change and the table clear of LZW (one code per byte here).
    for (const std::size_t boundary : {254, 766, 1790, 3837, 3838, 4092})
        for (std::size_t size = boundary - 1; size <= boundary + 1; ++size)
            inputs.push_back(NoRepeatedPairs(size));
    inputs.push_back(NoRepeatedPairs(20000));
    return inputs;
}

class EncoderRoundTripTest : public test::PdfFileTest {};

TEST_F(EncoderRoundTripTest, RealReadersDecodeEveryEncoderBackToTheInput)
{
    const std::vector<Bytes> inputs = RoundTripInputs();
    Path = Scratch.File("encoded.pdf");
    struct Written {
        std::size_t Input;
        const Filter* Used;
        std::int32_t Object;
    };
    std::vector<Written> written;
    {
        clsPDFCreator pdf;
        pdf.BeginDoc(Path.string());
        for (std::size_t i = 0; i < inputs.size(); ++i)
            for (const Filter& filter : Filters)
                written.push_back(
                    {i, &filter,
                     Probe::WriteStreamObject(pdf, std::string("/Filter ") + filter.Name,
                                              filter.Encode(inputs[i]), filter.Wrap)});
        pdf.BeginPage();
        pdf.EndPage();
        pdf.EndDoc();
    }
    EXPECT_EQ(test::QpdfProblems(Path), "");
    for (const Written& w : written) {
        const Bytes& input = inputs[w.Input];
        const std::string where = std::string(w.Used->Name) + " of input " +
                                  std::to_string(w.Input) + " (" + std::to_string(input.size()) +
                                  " bytes) in object " + std::to_string(w.Object);
        if (w.Used->QpdfHonoursEndMarker) {
            const std::string decoded = test::DecodedStream(Path, w.Object);
            EXPECT_TRUE(SameBytes(input, decoded))
                << "qpdf, " << where << ": " << decoded.size() << " bytes";
        }
        const std::string decoded = test::MutoolDecodedStream(Path, w.Object);
        EXPECT_TRUE(SameBytes(input, decoded))
            << "mupdf, " << where << ": " << decoded.size() << " bytes";
    }
}

// Reads `width` bits starting at bit `position`, most significant first.
int CodeAt(const Bytes& bits, std::size_t position, int width)
{
    int code = 0;
    for (int i = 0; i < width; ++i) {
        const std::size_t bit = position + static_cast<std::size_t>(i);
        code = code << 1 | (bits[bit / 8] >> (7 - bit % 8) & 1);
    }
    return code;
}

TEST(LZWEncode, ClearsTheTableAfterCode4095WithA12BitClearCode)
{
    const Bytes input = NoRepeatedPairs(5000);
    const Bytes encoded = Probe::LZWEncode(input);
    // One code per byte: 254 codes of 9 bits make entries 258 to 511, then 512 of 10 bits,
    // 1024 of 11 and 2048 of 12 bits up to entry 4095, after the opening clear code.
    const std::size_t secondClear = 9 + 254 * 9 + 512 * 10 + 1024 * 11 + 2048 * 12;
    EXPECT_EQ(CodeAt(encoded, 0, 9), 256);
    EXPECT_EQ(CodeAt(encoded, secondClear - 12, 12), input[3837]);
    EXPECT_EQ(CodeAt(encoded, secondClear, 12), 256);
    EXPECT_EQ(CodeAt(encoded, secondClear + 12, 9), input[3838]);
    EXPECT_EQ(CodeAt(encoded, secondClear + 21, 9), input[3839]);
}

TEST(Encoders, TakeAnEmptyInputWithoutReadingPastIt)
{
    EXPECT_EQ(clsPDFCreator::prToASCII85({}), Text("~>"));
    EXPECT_EQ(Probe::ASCIIHexEncode({}), Text(">"));
    EXPECT_EQ(Probe::RunLengthEncode({}), Bytes{128});
    EXPECT_EQ(Probe::LZWEncode({}), (Bytes{128, 64, 64}));
}

} // namespace
} // namespace orvanta::pdf
