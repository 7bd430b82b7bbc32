// LZW encoder in the form of the PDF LZWDecode filter with its default early change.
#include "pdf/clsPDFCreator.h"

#include <array>
#include <memory>

namespace orvanta::pdf {

namespace {

constexpr int ClearCode = 256;
constexpr int EndOfData = 257;
constexpr int FirstFreeCode = 258;
constexpr int LastCode = 4095;
// A prime comfortably above the 3838 entries made between two clears.
constexpr int TableSlots = 5021;

// Codes packed most significant bit first.
class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : Out(out) {}
    void Put(int code, int width)
    {
        Pending = Pending << width | static_cast<std::uint32_t>(code);
        PendingBits += width;
        while (PendingBits >= 8) {
            PendingBits -= 8;
            Out.push_back(static_cast<std::uint8_t>(Pending >> PendingBits));
        }
        Pending &= (1u << PendingBits) - 1;
    }
    void Finish()
    {
        if (PendingBits > 0)
            Out.push_back(static_cast<std::uint8_t>(Pending << (8 - PendingBits)));
    }

private:
    std::vector<std::uint8_t>& Out;
    std::uint32_t Pending = 0;
    int PendingBits = 0;
};

// The string table: (code of a string, next byte) -> code of the longer string, by open
// addressing with the classic backwards probe.
class StringTable {
public:
    StringTable() { Clear(); }
    void Clear() { Keys.fill(-1); }
    // Slot of the pair: holding it, or the empty slot where it belongs.
    int Find(int prefix, std::uint8_t byte) const
    {
        const int key = prefix << 8 | byte;
        int slot = (byte << 4) ^ prefix;
        const int step = slot == 0 ? 1 : TableSlots - slot;
        while (Keys[static_cast<std::size_t>(slot)] != -1 &&
               Keys[static_cast<std::size_t>(slot)] != key) {
            slot -= step;
            if (slot < 0)
                slot += TableSlots;
        }
        return slot;
    }
    bool Holds(int slot) const { return Keys[static_cast<std::size_t>(slot)] != -1; }
    int Code(int slot) const { return Codes[static_cast<std::size_t>(slot)]; }
    void Add(int slot, int prefix, std::uint8_t byte, int code)
    {
        Keys[static_cast<std::size_t>(slot)] = prefix << 8 | byte;
        Codes[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(code);
    }

private:
    std::array<std::int32_t, TableSlots> Keys;
    std::array<std::int16_t, TableSlots> Codes;
};

// Width of the codes that follow the one that took code number `code`.
int WidthAfter(int code, int width)
{
    return code == 511 || code == 1023 || code == 2047 ? width + 1 : width;
}

} // namespace

std::vector<std::uint8_t> clsPDFCreator::LZWEncode(std::span<const std::uint8_t> InBuf)
{
    std::vector<std::uint8_t> out;
    out.reserve(InBuf.size() * 3 / 2 + 8);
    BitWriter bits(out);
    auto table = std::make_unique<StringTable>();
    int width = 9;
    int nextCode = FirstFreeCode;
    bits.Put(ClearCode, width);
    if (!InBuf.empty()) {
        int current = InBuf[0];
        for (std::size_t i = 1; i < InBuf.size(); ++i) {
            const std::uint8_t byte = InBuf[i];
            const int slot = table->Find(current, byte);
            if (table->Holds(slot)) {
                current = table->Code(slot);
                continue;
            }
            bits.Put(current, width);
            const int code = nextCode++;
            table->Add(slot, current, byte, code);
            width = WidthAfter(code, width);
            current = byte;
            if (code == LastCode) {
                bits.Put(ClearCode, width);
                table->Clear();
                width = 9;
                nextCode = FirstFreeCode;
            }
        }
        // The reader makes one more entry on reading the last code, so its width may grow.
        bits.Put(current, width);
        width = WidthAfter(nextCode, width);
    }
    bits.Put(EndOfData, width);
    bits.Finish();
    return out;
}

} // namespace orvanta::pdf
