// The tests' window on clsPDFCreator's private helpers, which the writer
// keeps private because only its own drawing members may call them.
#pragma once

#include "pdf/clsPDFCreator.h"

#include <functional>
#include <initializer_list>

namespace orvanta::pdf {

// Each member forwards to one clsPDFCreator helper or copies fields out of the writer's private
// state, so tests can call and read them without going through a drawing member.
struct clsPDFCreatorProbe {
    using Bytes = std::vector<std::uint8_t>;

    static std::string FormatNumber(double value, int decimals)
    {
        return clsPDFCreator::FormatNumber(value, decimals);
    }
    static std::string EscapeText(std::string_view text) { return clsPDFCreator::EscapeText(text); }
    static std::string EscapedWinAnsi(std::string_view utf8)
    {
        // AppendEscapedWinAnsi appends to out, so starting from an empty string returns only the
        // escaped text.
        std::string out;
        clsPDFCreator::AppendEscapedWinAnsi(out, utf8);
        return out;
    }
    static std::string FormatDateText(std::time_t when)
    {
        return clsPDFCreator::FormatDateText(when);
    }
    static std::string TemporaryFileName(const std::tm& now, int digit)
    {
        return clsPDFCreator::TemporaryFileName(now, digit);
    }
    static void WriteFormatted(clsPDFCreator& pdf, std::string_view pattern,
                               std::initializer_list<FormatArg> args = {})
    {
        pdf.WriteFormatted(pattern, args);
    }
    static void WriteBytes(clsPDFCreator& pdf, std::span<const std::uint8_t> bytes, bool wrap)
    {
        pdf.WriteBytes(bytes, wrap);
    }
    static std::size_t WriteCompressedFile(clsPDFCreator& pdf, const std::string& path)
    {
        return pdf.WriteCompressedFile(path);
    }
    static Bytes ReadFileBytes(const std::string& path)
    {
        return clsPDFCreator::ReadFileBytes(path);
    }
    static std::int64_t ReadBigEndian(std::span<const std::uint8_t> data, std::size_t offset,
                                      int size, bool isUnsigned)
    {
        return clsPDFCreator::ReadBigEndian(data, offset, size, isUnsigned);
    }
    static Bytes ASCIIHexEncode(std::span<const std::uint8_t> in)
    {
        return clsPDFCreator::ASCIIHexEncode(in);
    }
    static Bytes RunLengthEncode(std::span<const std::uint8_t> in)
    {
        return clsPDFCreator::RunLengthEncode(in);
    }
    static Bytes LZWEncode(std::span<const std::uint8_t> in)
    {
        return clsPDFCreator::LZWEncode(in);
    }

    // Writes a stream object of its own with the given dictionary entries and the data that
    // `data` writes; returns its number. Only outside pages and templates, like every object.
    static std::int32_t WriteStreamObject(clsPDFCreator& pdf, std::string_view entries,
                                          const std::function<void(clsPDFCreator&)>& data)
    {
        // The number is taken first because the dictionary needs it: /Length refers to object
        // number + 1, so the dictionary can be written before the length of the data is known.
        const std::int32_t number = pdf.OpenIndirectObject();
        // The pattern's two markers take the arguments in order: entries, then number + 1.
        pdf.WriteFormatted("<< #t /Length #i 0 R >>", {entries, number + 1});
        pdf.BeginStream();
        // The callback runs between BeginStream and EndStream, so everything it writes becomes the
        // stream's data.
        data(pdf);
        pdf.EndStream();
        return number;
    }
    static std::int32_t WriteStreamObject(clsPDFCreator& pdf, std::string_view entries,
                                          std::span<const std::uint8_t> bytes, bool wrap)
    {
        // The lambda captures bytes by reference, which holds because it is called within this
        // call, while bytes is still in scope.
        return WriteStreamObject(pdf, entries,
                                 [&](clsPDFCreator& p) { p.WriteBytes(bytes, wrap); });
    }
    static std::string BuildXmpPacket(const clsPDFCreator& pdf) { return pdf.BuildXmpPacket(); }
    // These four read layout_ directly, giving the writer's current page size, margin and scale.
    static float PageWidth(const clsPDFCreator& pdf) { return pdf.layout_.PageWidth; }
    static float PageHeight(const clsPDFCreator& pdf) { return pdf.layout_.PageHeight; }
    static float MarginSize(const clsPDFCreator& pdf) { return pdf.layout_.MarginSize; }
    static float ScaleFactor(const clsPDFCreator& pdf) { return pdf.layout_.ScaleFactor; }

    static std::string TextMatrix(double x, double y, double angle)
    {
        return clsPDFCreator::TextMatrix(x, y, angle);
    }

    // The current font and the registry.
    struct FontState {
        std::int32_t Index;
        std::string Name;
        float Size;
        bool Underline, Overline, StrikeOut;
    };
    static FontState CurrentFont(const clsPDFCreator& pdf)
    {
        // Copies the fields into a plain struct, so a test keeps the values even after the writer
        // changes its font.
        const clsPDFCreator::TextState& text = pdf.text_;
        return {text.CurrentFontIndex, text.CurrentFontName, text.CurrentFontSize,
                text.Underline,        text.Overline,        text.StrikeOut};
    }
    struct RegisteredFont {
        std::string Key, BaseName;
        std::int32_t Descent;
        std::array<std::int32_t, 256> Widths;
    };
    static std::vector<RegisteredFont> Fonts(const clsPDFCreator& pdf)
    {
        std::vector<RegisteredFont> fonts;
        // One entry for each registered font, in registry order, with its 256 widths copied along.
        for (const auto& entry : pdf.resources_.Fonts)
            fonts.push_back({entry.Key, entry.BaseName, entry.Descent, entry.Widths});
        return fonts;
    }

    // Colours
    static std::string ResolveColor(std::string_view color)
    {
        return clsPDFCreator::ResolveColor(color);
    }
    // The fonts a writer may fall back on for characters beyond Windows-1252.
    static void UseFonts(clsPDFCreator& pdf, std::shared_ptr<const FontFinder> finder)
    {
        // Replaces any finder set earlier; the writer then shares ownership of the new one.
        pdf.unicode_.Finder = std::move(finder);
    }
    // Both colours are returned as the strings the writer stores.
    static std::string FillColor(const clsPDFCreator& pdf) { return pdf.graphics_.FillColor; }
    static std::string LineColor(const clsPDFCreator& pdf) { return pdf.graphics_.LineColor; }
};

} // namespace orvanta::pdf
