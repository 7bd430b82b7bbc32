// Annotations of the open page: text notes, free-text boxes, rubber stamps and web links,
// each queued as a complete dictionary that EndPage writes as an object.
#include "pdf/clsPDFCreator.h"
#include "pdf/writer_texts.h"

#include <array>

namespace orvanta::pdf {

namespace {

// Pairs an option code a caller passes with the dictionary fragment that code writes.
struct NamedEntry {
    std::int32_t Value;
    std::string_view Entry;
};

// Looks a kind up in its table; kinds outside it write no entry.
template <std::size_t N>
std::string_view EntryOf(const std::array<NamedEntry, N>& table, std::int32_t value)
{
    // A linear scan; an unknown code yields an empty view, and each caller then appends nothing
    // for that entry.
    for (const NamedEntry& named : table)
        if (named.Value == value)
            return named.Entry;
    return {};
}

constexpr std::array<NamedEntry, 7> NoteIcons = {{
    {0, " /Name /Note"},
    {1, " /Name /Comment"},
    {2, " /Name /Key"},
    {3, " /Name /Help"},
    {4, " /Name /Paragraph"},
    {5, " /Name /NewParagraph"},
    {6, " /Name /Insert"},
}};

// The dashed style takes its dash lengths after the name, so it is built apart.
constexpr std::int32_t BorderDashed = 1;
// These fragments carry no leading space; AddNoteBox places them right after the width number,
// where the solidus still separates the two tokens.
constexpr std::array<NamedEntry, 5> BorderStyles = {{
    {0, "/S /S"},
    {BorderDashed, "/S /D"},
    {2, "/S /B"},
    {3, "/S /I"},
    {4, "/S /U"},
}};

constexpr std::array<NamedEntry, 14> StampNames = {{
    {0, " /Name /Approved"},
    {1, " /Name /AsIs"},
    {2, " /Name /Confidential"},
    {3, " /Name /Departmental"},
    {4, " /Name /Draft"},
    {5, " /Name /Experimental"},
    {6, " /Name /Expired"},
    {7, " /Name /Final"},
    {8, " /Name /ForComment"},
    {9, " /Name /ForPublicRelease"},
    {10, " /Name /NotApproved"},
    {11, " /Name /NotForPublicRelease"},
    {12, " /Name /Sold"},
    {13, " /Name /TopSecret"},
}};

// The highlight modes of a link: none, invert, outline, push.
constexpr std::array<NamedEntry, 4> LinkHighlights = {{
    {0, " /H /N"},
    {1, " /H /I"},
    {2, " /H /O"},
    {3, " /H /P"},
}};

} // namespace

std::pair<float, float> clsPDFCreator::PagePoint(float X, float Y) const
{
    // A coordinate of exactly 0 takes the current graphics position, already in points; any other
    // value is multiplied by ScaleFactor.
    const float x = X == 0 ? graphics_.CurrentX : X * layout_.ScaleFactor;
    // Y is measured down from the top and flipped to PDF's upward axis: with ScaleFactor 2,
    // PageHeight 800 and Y = 30, y = 740.
    const float y = layout_.PageHeight - (Y == 0 ? graphics_.CurrentY : Y * layout_.ScaleFactor);
    return {x, y};
}

// The first corner is the given point, the second lies Width to the right and Height down.
std::string clsPDFCreator::PageRect(float X, float Y, float Width, float Height) const
{
    const auto [x, y] = PagePoint(X, Y);
    const float f = layout_.ScaleFactor;
    // Width grows x and Height lowers y: from (20, 740) with Width 5, Height 4 and ScaleFactor 2,
    // the rectangle is [20 740 30 732].
    return "/Rect [" + FormatNumber(x, 3) + " " + FormatNumber(y, 3) + " " +
           FormatNumber(x + Width * f, 3) + " " + FormatNumber(y - Height * f, 3) + "]";
}

// The annotation's colour entry on a line of its own, or nothing for an empty colour.
std::string clsPDFCreator::ColorEntry(std::string_view Color)
{
    return Color.empty() ? std::string() : "\r/C [ " + ColorComponents(Color) + " ]";
}

void clsPDFCreator::AddNoteIcon(std::string_view Text, std::int32_t Icon, float X, float Y,
                                bool Opened, std::string_view IconColor,
                                std::string_view NoteAuthor, std::int32_t Flag)
{
    RequireNumbers("AddNoteIcon", {{"X", X}, {"Y", Y}});
    RequireColor("AddNoteIcon", IconColor, false);
    // A text note has a zero-size rectangle, so only its point matters.
    std::string note = "<< /Type /Annot\r/Subtype /Text\r" + PageRect(X, Y, 0, 0) +
                       "\r/Contents (" + EscapeText(Text) + ")\r/F " + std::to_string(Flag);
    if (!NoteAuthor.empty())
        note += "\r/T (" + EscapeText(NoteAuthor) + ")";
    note += ColorEntry(IconColor);
    const std::string_view icon = EntryOf(NoteIcons, Icon);
    if (!icon.empty())
        note += "\r" + std::string(icon);
    // /Open closes the dictionary, so it has to be written last.
    note += Opened ? "\r /Open true >>" : "\r /Open false >>";
    resources_.PageAnnots.push_back(std::move(note));
}

void clsPDFCreator::AddNoteBox(std::string_view Text, float X, float Y, float Width, float Height,
                               std::int32_t TextAlign, std::string_view BackColor,
                               std::string_view ForeColor, std::int32_t Border,
                               std::int16_t BorderWidth, float DashOn, float DashOff,
                               std::string_view NoteAuthor, std::int32_t Flag)
{
    RequireNumbers("AddNoteBox", {{"X", X},
                                  {"Y", Y},
                                  {"Width", Width},
                                  {"Height", Height},
                                  {"DashOn", DashOn},
                                  {"DashOff", DashOff}});
    RequireColor("AddNoteBox", BackColor, false);
    RequireColor("AddNoteBox", ForeColor, false);
    // Unlike icons and stamps, which leave /T out when no author is given, a note box always
    // carries one.
    if (NoteAuthor.empty())
        NoteAuthor = DefaultAuthor;
    std::string box = "<< /Type /Annot\r/Subtype /FreeText\r" + PageRect(X, Y, Width, Height) +
                      "\r/Contents (" + EscapeText(Text) + ")\r/F " + std::to_string(Flag) +
                      "\r/T (" + EscapeText(NoteAuthor) + ")";
    // Only right and centre write /Q; any other alignment leaves it out.
    if (TextAlign == Alignment::Right)
        box += "\r/Q 2";
    if (TextAlign == Alignment::Centre)
        box += "\r/Q 1";
    // Readers draw the box's text from this default appearance: a font of the form's
    // resources, its size, and the text's colour.
    const std::string foreground =
        ForeColor.empty() ? std::string() : " " + ColorComponents(ForeColor) + " rg";
    // The font size is taken when the box is queued, so changing the size afterwards leaves boxes
    // already queued as they are.
    box += "\r/DA (/" + std::string(NoteBoxFontName) + " " +
           FormatNumber(text_.CurrentFontSize, 3) + " Tf" + foreground + ") ";
    // The flag is set here and never cleared in this code.
    resources_.NoteBoxesQueued = true;
    box += ColorEntry(BackColor);
    // An unknown border kind writes the width alone, without /S.
    box += "\r/BS << /Type /Border /W " + std::to_string(BorderWidth) +
           std::string(EntryOf(BorderStyles, Border));
    // The dash array follows only the dashed style, right after its name.
    if (Border == BorderDashed)
        box += "/D [ " + FormatNumber(DashOn, 3) + " " + FormatNumber(DashOff, 3) + "]";
    // The first ">>" closes the border style dictionary and the second closes the annotation.
    box += ">>\r>>";
    resources_.PageAnnots.push_back(std::move(box));
}

// The font the note boxes' default appearance names, in the form's resources of the catalog.
std::int32_t clsPDFCreator::WriteNoteBoxFont()
{
    const std::int32_t number = OpenIndirectObject();
    WriteFormatted(
        "<< /Type /Font /Subtype /Type1 /Name /#t /BaseFont /Helvetica /Encoding #i 0 R >>",
        {NoteBoxFontName, 3});
    CloseIndirectObject();
    // The number comes from OpenIndirectObject, so the caller can refer to the font as "number 0
    // R".
    return number;
}

void clsPDFCreator::AddNoteStamp(std::string_view Text, std::int32_t TypeOfStamp, float X, float Y,
                                 float Width, float Height, std::string_view TitleBarColor,
                                 std::string_view NoteAuthor, std::int32_t Flag)
{
    RequireNumbers("AddNoteStamp", {{"X", X}, {"Y", Y}, {"Width", Width}, {"Height", Height}});
    RequireColor("AddNoteStamp", TitleBarColor, false);
    std::string stamp = "<< /Type /Annot\r/Subtype /Stamp\r" + PageRect(X, Y, Width, Height) +
                        "\r/Contents (" + EscapeText(Text) + ")\r/F " + std::to_string(Flag);
    if (!NoteAuthor.empty())
        stamp += "\r/T (" + EscapeText(NoteAuthor) + ")";
    stamp += ColorEntry(TitleBarColor);
    const std::string_view name = EntryOf(StampNames, TypeOfStamp);
    if (!name.empty())
        stamp += "\r" + std::string(name);
    // Unlike a text note, a stamp writes no /Open entry.
    stamp += ">>";
    resources_.PageAnnots.push_back(std::move(stamp));
}

void clsPDFCreator::AddWebLink(std::string_view URL, float X, float Y, float Width, float Height,
                               std::int16_t BorderWidth, std::int32_t OnMouseDown)
{
    RequireNumbers("AddWebLink", {{"X", X}, {"Y", Y}, {"Width", Width}, {"Height", Height}});
    // The border array holds two corner radii of 0 and then the width; a width of 0 draws no
    // border.
    std::string link = "<< /Type /Annot\r/Subtype /Link\r" + PageRect(X, Y, Width, Height) +
                       "\r/A << /S /URI /URI (" + EscapeText(URL) + ") >>\r/Border [ 0 0 " +
                       std::to_string(BorderWidth) + "]";
    const std::string_view highlight = EntryOf(LinkHighlights, OnMouseDown);
    if (!highlight.empty())
        link += "\r" + std::string(highlight);
    link += ">>";
    resources_.PageAnnots.push_back(std::move(link));
}

} // namespace orvanta::pdf
