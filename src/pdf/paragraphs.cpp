// Word-wrapped text: DrawParagraph from a first baseline, DrawTextBox placed vertically in a
// box, both justifying, aligning and indenting line by line.
#include "pdf/clsPDFCreator.h"

namespace orvanta::pdf {

namespace {

// Masks out the vertical box bits (BoxMiddle, BoxBottom), so only the horizontal placement is
// compared below.
constexpr std::int32_t PlacementBits =
    Alignment::Left | Alignment::Right | Alignment::Centre | Alignment::Justified;

// In one pass: every run of blanks becomes one blank, and an empty paragraph (a CR LF right
// after another) keeps its place as a line holding one blank.
std::string NormaliseBlanks(std::string_view text)
{
    std::string normal;
    normal.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // A blank is dropped only when the previous output is a blank, so a single leading blank
        // is kept.
        if (c == ' ' && !normal.empty() && normal.back() == ' ')
            continue;
        // "a\r\n\r\nb" becomes "a\r\n \r\nb". Split then yields a paragraph of one blank, which
        // survives the empty-paragraph skip and so draws an empty line.
        if (c == '\r' && text.substr(at, 2) == "\r\n" && normal.ends_with("\r\n"))
            normal.push_back(' ');
        normal.push_back(c);
    }
    return normal;
}

// Keeps empty pieces, and an empty text gives one empty piece. The views point into text, which
// must outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace

// Differs from DrawTextBox only in the box flag. Text is replaced by its normalised form.
std::int32_t clsPDFCreator::DrawParagraph(float X, float Y, float Width, float Height,
                                          std::string& Text, float LineSpacing, float Indentation,
                                          std::int32_t Align, float Rotate)
{
    RequireTextState("DrawParagraph");
    return LayOutParagraphs(X, Y, Width, Height, Text, LineSpacing, Indentation, Align, Rotate,
                            false);
}

std::int32_t clsPDFCreator::DrawTextBox(float X, float Y, float Width, float Height,
                                        std::string& Text, float LineSpacing, float Indentation,
                                        std::int32_t Align, float Rotate)
{
    RequireTextState("DrawTextBox");
    return LayOutParagraphs(X, Y, Width, Height, Text, LineSpacing, Indentation, Align, Rotate,
                            true);
}

// Returns the number of lines emitted. With inBox false, Y is the first baseline; with inBox true,
// the lines are placed vertically inside the box.
std::int32_t clsPDFCreator::LayOutParagraphs(float X, float Y, float Width, float Height,
                                             std::string& Text, float LineSpacing,
                                             float Indentation, std::int32_t Align, float Rotate,
                                             bool inBox)
{
    RequireNumbers(inBox ? "DrawTextBox" : "DrawParagraph", {{"X", X},
                                                             {"Y", Y},
                                                             {"Width", Width},
                                                             {"Height", Height},
                                                             {"LineSpacing", LineSpacing},
                                                             {"Indentation", Indentation},
                                                             {"Rotate", Rotate}});
    // A blank's width in user units, with the current character and word spacing included.
    const float space = TextLength(" ");
    // Text is rewritten before Split, so every view below points into it; Text must not change
    // until the loop ends.
    Text = NormaliseBlanks(Text);
    const std::int32_t placement = Align & PlacementBits;
    const float f = layout_.ScaleFactor;
    const float heightLimit = Height * f;
    std::string output;
    std::int32_t lines = 0;
    // The font the lines' text object has selected: each line goes on from the last one's.
    std::size_t inEffect = 0;
    bool boxFull = false;
    for (const std::string_view paragraph : Split(Text, "\r\n")) {
        if (paragraph.empty())
            continue;
        const std::vector<std::string_view> words = Split(paragraph, " ");
        std::vector<float> lengths;
        for (const std::string_view word : words)
            lengths.push_back(TextLength(word));
        // Greedy filling: the first word of a line is always placed, even when it alone is wider
        // than Width.
        for (std::size_t first = 0; first < words.size() && !boxFull;) {
            const bool paragraphStart = first == 0;
            float width = lengths[first] + (paragraphStart ? Indentation : 0);
            std::size_t next = first + 1;
            int gaps = 0;
            // Width 100, blank 3 and words of 40, 50 and 20: 40 + 3 + 50 = 93 fits, then 90 + 6 +
            // 20 = 116 does not. The line holds two words with one gap, and lineWidth is 93.
            while (next < words.size() &&
                   !(width + space * static_cast<float>(gaps + 1) + lengths[next] > Width)) {
                width += lengths[next];
                ++gaps;
                ++next;
            }
            const float lineWidth = width + space * static_cast<float>(gaps);
            std::string before;
            std::string after;
            bool wordSpaced = text_.WordSpacing != 0;
            if (placement == Alignment::Left || placement == Alignment::Justified) {
                // Justifies only a line with a gap that is not the paragraph's last line. In the
                // example, 7 units times f go into the single gap. The after string restores the
                // caller's word spacing.
                if (placement == Alignment::Justified && gaps > 0 && next < words.size()) {
                    before = FormatNumber((Width - lineWidth) * f / static_cast<float>(gaps), 3) +
                             " Tw ";
                    after = FormatNumber(text_.WordSpacing, 3) + " Tw ";
                    wordSpaced = true;
                }
                // Td moves relative to the line start, so the indent is undone after the line. The
                // next line then starts at X again.
                if (Indentation != 0 && paragraphStart) {
                    before += FormatNumber(Indentation * f, 3) + " 0 Td ";
                    after += FormatNumber(-f * Indentation, 3) + " 0 Td ";
                }
            } else if (placement == Alignment::Right || placement == Alignment::Centre) {
                float shift = Width - lineWidth;
                if (placement == Alignment::Centre)
                    shift /= 2;
                if (Indentation != 0 && paragraphStart)
                    shift += Indentation;
                // Right alignment shifts by the whole free width and centring by half of it; with
                // the example, that is 7 and 3.5 units.
                before = FormatNumber(shift * f, 3) + " 0 Td ";
                after = FormatNumber(-shift * f, 3) + " 0 Td ";
            }
            // The line is a slice of the paragraph from the first word to the end of the last one.
            // The blanks between the words stay in it, which is where Tw acts.
            const std::string_view line = paragraph.substr(
                static_cast<std::size_t>(words[first].data() - paragraph.data()),
                static_cast<std::size_t>(words[next - 1].data() + words[next - 1].size() -
                                         words[first].data()));
            output += before;
            AppendShownText(output, line, false, wordSpaced, inEffect);
            // T* steps down by the leading that the text object sets with TL.
            output += " " + after + "T*\r";
            ++lines;
            first = next;
            // A Height of zero or less sets no line limit.
            if (Height <= 0)
                continue;
            // The paragraph's limit counts lines times the spacing factor alone, the box's
            // counts whole leadings: both against the height in points.
            if (inBox) {
                // The line that overflows the box has already been emitted. Only later lines are
                // dropped.
                boxFull =
                    static_cast<float>(lines) * LineSpacing * text_.CurrentFontSize > heightLimit;
            } else if (static_cast<float>(lines) * LineSpacing > heightLimit) {
                // Leaves only the current paragraph's word loop.
                break;
            }
        }
        if (boxFull)
            break;
    }

    const float leading = LineSpacing * text_.CurrentFontSize;
    float firstBaseline = Y * f;
    if (inBox) {
        // With 3 lines and a leading of 12, the first baseline is 6 points above the box's centre
        // line. With BoxBottom, the last baseline sits on the box's bottom edge; with neither bit,
        // the first baseline is one leading below the top.
        if ((Align & Alignment::BoxMiddle) != 0)
            firstBaseline = leading / 2 * static_cast<float>(2 - lines) + f * (Y + Height / 2);
        else if ((Align & Alignment::BoxBottom) != 0)
            firstBaseline = f * (Y + Height) - leading * static_cast<float>(lines - 1);
        else
            firstBaseline = f * Y + leading;
        // Every box placement is shifted by the current font's descent.
        firstBaseline += FontDescentSize() * f;
    }
    WriteLine("BT");
    WriteFormatted("/#t #s Tf #s TL", {text_.CurrentFontName, text_.CurrentFontSize, leading});
    WriteFormatted("1 0 0 -1 0 #s Tm", {layout_.PageHeight});
    WriteFormatted("#t", {TextMatrix(X * f, firstBaseline, Rotate)});
    WriteFormatted("#t", {output});
    WriteLine("ET");
    // The current point is left at (X, Y), not after the last line.
    graphics_.CurrentX = X * f;
    graphics_.CurrentY = Y * f;
    return lines;
}

} // namespace orvanta::pdf
