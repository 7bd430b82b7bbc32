// clsPDFCreator: writes one PDF file per instance, straight to disk, from drawing calls.
// The members are spread over one source file per concern (document, format, pages, ...).
#pragma once

#include "pdf/font_finder.h"
#include "pdf/format_arg.h"
#include "pdf/output_file.h"
#include "pdf/writer_texts.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvanta::pdf {

class CompositeFont;

// Units of SetScale.
enum ScaleModes : std::int32_t {
    ScalePoint = 0,
    ScaleInch = 1,
    ScaleMillimetre = 2,
    ScaleCentimetre = 3,
    ScaleUser = 255,
};

// Paper sizes of SetPaperSize; the ISO sizes are whole points.
enum PaperSizes : std::int32_t {
    PaperA4 = 0,
    PaperA4Landscape = 1,
    PaperA3 = 2,
    PaperA3Landscape = 3,
    PaperA2 = 4,
    PaperA2Landscape = 5,
    PaperA1 = 6,
    PaperA1Landscape = 7,
    PaperA0 = 8,
    PaperA5 = 9,
    PaperA5Landscape = 10,
    PaperA6 = 11,
    PaperA6Landscape = 12,
    PaperA7 = 13,
    PaperA7Landscape = 14,
    PaperLetter = 15,
    Paper612x864 = 16,
    PaperUser = 255,
};

// Option bits of a template (BeginObject): on which pages, and under or over the content.
enum TemplateOptions : std::int32_t {
    TemplateEvenPages = 2,
    TemplateOddPages = 4,
    TemplateNotFirstPage = 8,
    TemplateEveryPage = 7,
    TemplateAtPageEnd = 16,
};

// Numbering styles of BeginPage's PageLabel; any other value starts no label range.
enum PageLabelStyles : std::int32_t {
    LabelNone = -1,
    LabelDecimal = 0,
    LabelUpperRoman = 1,
    LabelLowerRoman = 2,
    LabelUpperLetters = 3,
    LabelLowerLetters = 4,
};

// Style bits of SetFont: bold and italic choose the font's variant; the other three draw a
// line along the text DrawText writes.
namespace FontStyle {
inline constexpr std::int32_t Regular = 0;
inline constexpr std::int32_t Bold = 1;
inline constexpr std::int32_t Italic = 2;
inline constexpr std::int32_t BoldItalic = Bold | Italic;
inline constexpr std::int32_t Underline = 4;
inline constexpr std::int32_t Overline = 8;
inline constexpr std::int32_t StrikeOut = 16;
} // namespace FontStyle

// Alignments of DrawText (its low three bits), of a note box's text, and of DrawParagraph
// and DrawTextBox. A paragraph set to none of Left, Right, Centre and Justified, or to more
// than one, is drawn left-aligned without its first-line indentation. The two Box bits place
// a text box's lines at its bottom or its middle (neither: at its top).
namespace Alignment {
inline constexpr std::int32_t Left = 1;
inline constexpr std::int32_t Right = 2;
inline constexpr std::int32_t Centre = 4;
inline constexpr std::int32_t BoxBottom = 16;
inline constexpr std::int32_t BoxMiddle = 32;
inline constexpr std::int32_t Justified = 64; // each line but a paragraph's last fills the width
} // namespace Alignment

// Options bits of the path-drawing calls: how the path is painted once drawn. KeepOpen
// paints nothing and leaves the path open for the next segment; a fill ignores Close.
namespace PathPaint {
inline constexpr std::int32_t KeepOpen = 0;
inline constexpr std::int32_t Stroke = 1;
inline constexpr std::int32_t Close = 2;
inline constexpr std::int32_t Fill = 4;
} // namespace PathPaint

// FilterDecode bits: the encoders EndDoc passes the pictures' data through, in this order.
// A JPEG file keeps its own compression and takes only the last two.
namespace ImageFilter {
inline constexpr std::int32_t RunLength = 1;
inline constexpr std::int32_t LZW = 2;
inline constexpr std::int32_t ASCII85 = 4;
inline constexpr std::int32_t ASCIIHex = 8;
} // namespace ImageFilter

class clsPDFCreator {
public:
    clsPDFCreator();
    clsPDFCreator(const clsPDFCreator&) = delete;
    clsPDFCreator& operator=(const clsPDFCreator&) = delete;

    // Document (creator.cpp, document.cpp)
    void PDFReader(std::int32_t value) { properties_.PDFReaderValue = value; }
    void SetDocProperty(std::string_view DocTitle, std::string_view DocSubject,
                        std::string_view DocAuthor, std::string_view DocCreator,
                        std::string_view DocProducer, std::string_view DocKeywords);
    // The permission bits of a new output file before the umask (0666 unless set); a file
    // replaced keeps its own, less those these withhold. Set before BeginDoc.
    void NewFileMode(unsigned mode) { newFileMode_ = mode & 0666; }
    // Gives back the name of the file being written (made up when strFileName is empty).
    std::string BeginDoc(std::string strFileName = {});
    // Refuses a document without a page, which PDF readers would not open.
    void EndDoc();
    static std::string Version();
    void OpenDoc() const;
    std::int32_t Pages() const { return counters_.PageCount; }

    // Units and paper (units.cpp)
    void SetScale(std::int32_t ScaleMode, float UserFactor = 0);
    void SetPaperSize(std::int32_t PaperSize, float UserWidth = 0, float UserHeight = 0);
    void Margin(float value);
    void Orientation(std::int32_t value) { layout_.PageOrientation = value; }
    float GetX() const { return graphics_.CurrentX / layout_.ScaleFactor; }
    float GetY() const { return graphics_.CurrentY / layout_.ScaleFactor; }

    // Pages (pages.cpp); returns the page number.
    std::int32_t BeginPage(std::int32_t Orientation = 0, std::int32_t PageLabel = LabelNone,
                           std::string_view LabelPrefix = {}, std::int32_t FirstValue = -1);
    void EndPage();

    // Templates (templates.cpp)
    void BeginObject(std::string_view Name, std::int32_t Options);
    void EndObject();
    void PlayObject(std::string_view Name);

    // Fonts (fonts.cpp, font_truetype.cpp). Style: FontStyle bits.
    void SetFont(std::string_view FontFamily, float Size, std::int32_t Style);
    void SetFontSize(float Size);
    // Gives back the alias the font is selected by.
    std::string AddFont(const std::string& TTFFile, std::string FontAlias = {},
                        bool Embedded = false);

    // Text (text.cpp, paragraphs.cpp, unicode_text.cpp). Texts are UTF-8; a character the
    // current font cannot encode in Windows-1252 is drawn, and measured, with an installed
    // TrueType font of the same family and style that has it (embedded as a subset), a byte
    // that is not UTF-8 as U+FFFD. Spacings are in points, never scaled; positions in
    // user units; Align takes Alignment values. DrawText gives back the left edge it used.
    void SetCharSpacing(float W);
    void SetWordSpacing(float W);
    void SetTextHorizontalScaling(float W);
    void SetTextRenderingMode(std::int32_t W);
    float TextLength(std::string_view Phrase) const;
    float TextHeight() const { return text_.CurrentFontSize / layout_.ScaleFactor; }
    float DrawText(float X, float Y, std::string_view Text, std::int32_t Align = Alignment::Left,
                   float Rotate = 0);
    // Both give back the number of lines written; Text is given back with its blanks and
    // empty paragraphs normalised.
    std::int32_t DrawParagraph(float X, float Y, float Width, float Height, std::string& Text,
                               float LineSpacing, float Indentation, std::int32_t Align,
                               float Rotate);
    std::int32_t DrawTextBox(float X, float Y, float Width, float Height, std::string& Text,
                             float LineSpacing, float Indentation, std::int32_t Align,
                             float Rotate);
    // What the document could not draw as asked, in the order met, each once: a character
    // no installed font has (drawn as a font's missing-glyph box), a font file refused.
    const std::vector<std::string>& Warnings() const { return unicode_.Warnings; }

    // Transforms (graphics_transform.cpp)
    void MakeAxisRotation(float Angle);

    // Graphics (graphics.cpp, graphics_transform.cpp, colors.cpp). Options: PathPaint bits.
    // Coordinates and lengths in user units, angles in degrees.
    void SetLineStyle(float Width, std::int32_t Cap, std::int32_t Join, float MiterLimit,
                      float DashOn, float DashOff);
    void MoveTo(float X, float Y);
    void DrawLineTo(float X, float Y, std::int32_t Options = PathPaint::KeepOpen);
    void DrawLine(float X1, float Y1, float X2, float Y2, std::int32_t Options = PathPaint::Stroke);
    void DrawCurveA(float X1, float Y1, float X2, float Y2, float X3, float Y3,
                    std::int32_t Options = PathPaint::KeepOpen);
    void DrawCurveB(float X1, float Y1, float X2, float Y2,
                    std::int32_t Options = PathPaint::KeepOpen);
    void DrawCurveC(float X1, float Y1, float X2, float Y2,
                    std::int32_t Options = PathPaint::KeepOpen);
    void DrawRect(float X, float Y, float XDim, float YDim, std::int32_t Options, float Ray = 0);
    void DrawEllipse(float X, float Y, float XRay, float YRay, std::int32_t Options);
    void DrawCircle(float X, float Y, float Ray, std::int32_t Options);
    void DrawArc(float X, float Y, float Ray, float StartAngle, float EndAngle, float Ratio,
                 bool Pie, float Rotate, std::int16_t Quality, std::int32_t Options);
    void MakeAxisTranslation(float TranslateX, float TranslateY);
    void MakeAxisScaling(float ScalingX, float ScalingY);
    void MakeAxisSkewing(float AngleX, float AngleY);
    void BeginGraphicSpace(float NewOriginX, float NewOriginY, float ScalingX, float ScalingY,
                           float Rotation);
    void EndGraphicSpace();
    // Colours: "#rrggbb", "%" and a grey percentage, a colour name, or a pattern's name.
    void SetColorFill(std::string_view Color, std::string_view PatternColor = {});
    void SetColorLine(std::string_view Color, std::string_view PatternColor = {});
    // One value (grey), three (red, green, blue) or four (cyan, magenta, yellow, black in
    // percent) give "#rrggbb"; any other count gives "#000000".
    static std::string ToColor(std::initializer_list<double> Args);

    // Images (images.cpp, images_gif.cpp, images_bmp.cpp, images_jpeg.cpp). FilterDecode:
    // ImageFilter bits; the value at EndDoc applies.
    void DrawImage(std::string_view Filename, float DestX, float DestY, float ImgWidth,
                   float ImgHeight, std::int16_t FrameNumber = 1, std::int32_t ColorSpace = 0,
                   float Angle = 0);
    void FilterDecode(std::int32_t value) { properties_.FilterDecodeBits = value; }

    // Encoders (encode_*.cpp); the other three are private.
    static std::vector<std::uint8_t> prToASCII85(std::span<const std::uint8_t> InBuf);

    // Annotations and outlines (annotations.cpp, outlines.cpp). Positions in user units; an X
    // or Y of 0 takes the current point's. Annotations belong to the open page. A note box's
    // TextAlign is Alignment::Right or Alignment::Centre; any other value keeps it left.
    void AddNoteIcon(std::string_view Text, std::int32_t Icon, float X, float Y, bool Opened,
                     std::string_view IconColor, std::string_view NoteAuthor, std::int32_t Flag);
    void AddNoteBox(std::string_view Text, float X, float Y, float Width, float Height,
                    std::int32_t TextAlign, std::string_view BackColor, std::string_view ForeColor,
                    std::int32_t Border, std::int16_t BorderWidth, float DashOn, float DashOff,
                    std::string_view NoteAuthor, std::int32_t Flag);
    void AddNoteStamp(std::string_view Text, std::int32_t TypeOfStamp, float X, float Y,
                      float Width, float Height, std::string_view TitleBarColor,
                      std::string_view NoteAuthor, std::int32_t Flag);
    void AddWebLink(std::string_view URL, float X, float Y, float Width, float Height,
                    std::int16_t BorderWidth, std::int32_t OnMouseDown);
    // TypeOfBookmark: 0 fit the page, 1 fit its height at X, 2 its width at Y, 3 the
    // rectangle, 4 the point at Zoom percent; any other value gives no destination.
    void AddBookmark(std::string_view Text, std::int32_t Level, std::int32_t TypeOfBookmark,
                     float X = 0, float Y = 0, float Width = 0, float Height = 0, float Zoom = 0);

    // Tables and tiling patterns (tables.cpp, tiling.cpp). A table is drawn row by row
    // (BeginRow, then BeginColumn ... EndColumn per cell, EndRow) or column by column (the
    // same with rows and columns swapped); each cell's contents are drawn from its top-left
    // corner. An empty colour or a width of -1 takes the table's (the table's: the current
    // fill colour, line colour and line width). Calls out of that order raise an error.
    void BeginTable(float X, float Y, std::string_view BackColor = {}, float BorderWidth = -1,
                    std::string_view BorderColor = {});
    void BeginRow(float Height, std::string_view BackColor = {}, float BorderWidth = -1,
                  std::string_view BorderColor = {});
    void EndRow();
    void BeginColumn(float Width, std::string_view BackColor = {}, float BorderWidth = -1,
                     std::string_view BorderColor = {});
    void EndColumn();
    void EndTable();
    // Records a pattern cell outside pages and templates; Style 0 keeps the colours drawn in
    // it, any other value paints it in the colour given with its name to SetColorFill/Line.
    void BeginTiling(std::string_view Name, float xMin, float yMin, float xMax, float yMax,
                     float xStep, float yStep, std::int32_t Style);
    void EndTiling();

    // Shadings and barcodes (shadings.cpp, barcodes.cpp). A shading becomes the current fill
    // from StartColor at the start point (circle) to EndColor at the end one; Extend* paint
    // on before the start and after the end.
    void SetLinearFill(std::string_view StartColor, std::string_view EndColor, float XStart,
                       float YStart, float XEnd, float YEnd, bool ExtendBefore, bool ExtendAfter);
    void SetRadialFill(std::string_view StartColor, std::string_view EndColor, float XCStart,
                       float YCStart, float RStart, float XCEnd, float YCEnd, float REnd,
                       bool ExtendBefore, bool ExtendAfter);
    // Both give back the symbol's width in user units, quiet zones included; (X, Y) is the
    // top-left corner of the left quiet zone. Code holds the first twelve digits of an EAN-13
    // number (the check digit is computed), or an ASCII text for Code 39, which refuses any
    // other character. ZoomFactor is kept within 0.8 and 2; a Height of 0 takes the
    // standard's, and ShowCode writes the text under the bars.
    float DrawEAN13(std::string_view Code, float X, float Y, bool ShowCode = true,
                    float ZoomFactor = 1, float Height = 0);
    float DrawCODE39(std::string_view Code, float X, float Y, bool ShowCode = true,
                     bool AddCheck = false, float ZoomFactor = 1, float Height = 0);

private:
    friend struct clsPDFCreatorProbe; // the tests' view of the private helpers

    enum class WriterState { Created, Open, InPage, InTemplate, Closed };

    struct TemplateEntry {
        std::string Name;
        std::int32_t Options;
    };
    // One registered font; its resource name is "_FNT_" and its 1-based place in Fonts.
    struct FontEntry {
        std::string Key;
        bool TrueType = false;
        std::string BaseName;
        std::string Descriptor;                 // TrueType only: the entries of its FontDescriptor
        std::array<std::int32_t, 256> Widths{}; // thousandths of the size, by byte code
        std::int32_t Descent = 0;
        std::uint64_t FileLength = 0;
        std::string FilePath;
        bool Embed = false;
    };
    struct BookmarkEntry {
        std::string Text;
        std::int32_t Level;
        std::string Destination;
    };

    // Refuses a call made in a state that would make it write a corrupt file.
    void RequireState(std::initializer_list<WriterState> allowed, const char* call) const;

    // Argument checks, made before a call writes anything (arguments.cpp); each refusal is a
    // std::invalid_argument naming the call.
    struct NamedNumber {
        const char* Name;
        float Value;
    };
    // Finite and within ±32767 in the caller's unit; the second also above 0.
    void RequireNumbers(const char* call, std::initializer_list<NamedNumber> numbers) const;
    void RequirePositive(const char* call, std::initializer_list<NamedNumber> numbers) const;
    // While one lives, the public members a member calls on its own behalf skip the number
    // checks: the member has checked what its caller gave, and what it derives (a corner
    // plus a width, a cell further along a row) may lie further out and still be sound.
    class OwnCalls {
    public:
        explicit OwnCalls(clsPDFCreator& writer) : Writer(writer) { ++Writer.OwnCallDepth; }
        OwnCalls(const OwnCalls&) = delete;
        OwnCalls& operator=(const OwnCalls&) = delete;
        ~OwnCalls() { --Writer.OwnCallDepth; }

    private:
        clsPDFCreator& Writer;
    };
    int OwnCallDepth = 0;
    // A colour form, or with patternAllowed also a pattern the document defines.
    void RequireColor(const char* call, std::string_view Color, bool patternAllowed) const;
    bool IsDefinedPattern(std::string_view Name) const;
    // The pattern name of the shading numbered from 1, and whether a name has the form of
    // one; likewise the resource names of pictures.
    static std::string ShadingName(std::size_t number);
    static bool IsShadingName(std::string_view Name);
    static bool IsImageName(std::string_view Name);
    // Template and pattern names: not empty, at most 127 bytes of printable ASCII.
    static void RequireName(const char* call, std::string_view Name);
    // The name as written after "/": a blank, "#" and the delimiters as "#" and two
    // hexadecimal digits.
    static std::string PdfName(std::string_view Name);

    // Formatting and encoding helpers (format.cpp, bytes.cpp, encode_*.cpp)
    static std::string FormatNumber(double value, int decimals);
    static void AppendNumber(std::string& out, double value, int decimals);
    static std::string EscapeText(std::string_view text);
    static void AppendEscaped(std::string& out, std::string_view text);
    // UTF-8 text as the Windows-1252 bytes of a literal string, escaped: what AppendEscaped
    // and then AppendWinAnsi would give, in one pass.
    static void AppendEscapedWinAnsi(std::string& out, std::string_view utf8);
    // A text string for the outline and the document information, as readers decode it.
    static std::string TextString(std::string_view utf8);
    static std::string FormatDateText(std::time_t when);
    void WriteFormatted(std::string_view pattern, std::initializer_list<FormatArg> args = {});
    // The line WriteFormatted writes, line end included, made in `line` instead.
    static void FormatLine(std::string& line, std::string_view pattern,
                           std::initializer_list<FormatArg> args);
    void WriteLine(std::string_view text) { WriteFormatted(text); }
    void WriteBytes(std::span<const std::uint8_t> bytes, bool wrap);
    static std::vector<std::uint8_t> ReadFileBytes(const std::string& path);
    std::size_t WriteCompressedFile(const std::string& path);
    static std::int64_t ReadBigEndian(std::span<const std::uint8_t> data, std::size_t offset,
                                      int size, bool isUnsigned);
    static std::vector<std::uint8_t> ASCIIHexEncode(std::span<const std::uint8_t> InBuf);
    static std::vector<std::uint8_t> RunLengthEncode(std::span<const std::uint8_t> InBuf);
    static std::vector<std::uint8_t> LZWEncode(std::span<const std::uint8_t> InBuf);

    // Objects and streams (objects.cpp, document.cpp)
    std::int32_t OpenIndirectObject(std::int32_t number = 0);
    void CloseIndirectObject() { WriteLine("endobj"); }
    void BeginStream();
    void EndStream();
    void EndStream(std::uint64_t length);
    static std::string TemporaryFileName(const std::tm& now, int digit);
    void WriteInfoDictionary();
    void WriteResourceDictionary(std::int32_t number, bool withPatterns);
    void WriteCatalog(std::int32_t metadata, std::int32_t outlines, std::int32_t noteBoxFont);
    void WritePageTree();
    void WriteCrossReference();

    // Font objects, written by EndDoc (font_objects.cpp)
    void WriteFontObjects();

    // Text helpers (text.cpp, paragraphs.cpp, graphics_transform.cpp)
    void RequireTextState(const char* call) const;
    static bool IsWholeTurn(double degrees);
    static std::string TextMatrix(double x, double y, double angle);
    static void AppendTextMatrix(std::string& out, double x, double y, double angle);
    float FontDescentSize() const;
    std::int32_t LayOutParagraphs(float X, float Y, float Width, float Height, std::string& Text,
                                  float LineSpacing, float Indentation, std::int32_t Align,
                                  float Rotate, bool inBox);

    // Text beyond Windows-1252 (unicode_text.cpp, composite_objects.cpp).
    // A character's glyph in a composite font: Font is its 1-based place in the document's
    // composite fonts, 0 when no font could be read at all (the text then shows "?").
    // Twelve bytes, so that a glyph is passed and returned in registers. Found: the glyph of
    // the character at its place in a table has been looked for.
    struct UnicodeGlyph {
        std::uint32_t Font = 0;
        std::uint16_t Code = 0;
        bool Found = false;
        std::int32_t Width = 0;
    };
    // The glyphs of 256 characters in a row (c >> 8 the same).
    using GlyphBlock = std::array<UnicodeGlyph, 256>;
    // The fonts that may stand in for one family and style, and the glyphs found so far.
    // Every character drawn or measured looks here: those of two bytes in UTF-8 (Latin,
    // Greek, Cyrillic, ...) in one table by character, the others in blocks found by index:
    // BlockOf[c >> 8] is the 1-based place of c's block in Blocks, 0 for none.
    struct FallbackFamily {
        static constexpr char32_t TwoByteEnd = 0x800;
        std::string Family;
        std::int32_t Style = 0;
        std::vector<FontCandidate> Candidates;
        std::vector<UnicodeGlyph> TwoByte; // empty until the first glyph below TwoByteEnd
        std::vector<std::uint16_t> BlockOf;
        std::vector<GlyphBlock> Blocks;
        // c's glyph when it is known already, none otherwise.
        const UnicodeGlyph* Known(char32_t c) const
        {
            if (c < TwoByteEnd)
                return c < TwoByte.size() && TwoByte[c].Found ? &TwoByte[c] : nullptr;
            const std::size_t block = c >> 8;
            if (block >= BlockOf.size() || BlockOf[block] == 0)
                return nullptr;
            const UnicodeGlyph& glyph = Blocks[BlockOf[block] - 1][c & 0xFF];
            return glyph.Found ? &glyph : nullptr;
        }
    };
    struct UnicodeState {
        std::shared_ptr<const FontFinder> Finder;
        std::vector<FallbackFamily> Families;
        std::size_t CurrentFamily = 0; // 1-based place in Families, 0 before the first need
        std::vector<std::shared_ptr<CompositeFont>> Fonts;
        // Each font file read, by path and face: its 1-based place in Fonts, 0 if refused.
        std::map<std::pair<std::string, unsigned>, std::size_t> Read;
        std::set<char32_t> Missing; // characters already reported
        std::vector<std::string> Warnings;
        // The operators that select each font ("/_FNT_1 10 Tf"), made on first need for the
        // font name and size they were made for: [0] that simple font, [n] composite font n.
        std::string OperatorsFont;
        float OperatorsSize = 0;
        std::vector<std::string> Operators;
    };
    // The glyph of c in a family (the current font's, from CurrentFallback), found (and its
    // font read) on first need.
    UnicodeGlyph FindGlyph(FallbackFamily& family, char32_t c) const
    {
        const UnicodeGlyph* known = family.Known(c);
        return known != nullptr ? *known : FindNewGlyph(family, c);
    }
    UnicodeGlyph FindNewGlyph(FallbackFamily& family, char32_t c) const;
    // The operator that selects font (0 the current font, n composite font n) at the
    // current size.
    const std::string& FontOperator(std::size_t font) const;
    FallbackFamily& CurrentFallback() const;
    // The 1-based place of a candidate's font among the composite fonts, 0 when its file
    // is refused.
    std::size_t ReadCandidate(const FontCandidate& candidate) const;
    // Appends the operators that show utf8 in the current font: "(...) Tj", and when a
    // character needs a composite font, runs of its two-byte codes shown in it between font
    // changes. Convert: the literal's bytes in Windows-1252 (DrawText) or left in UTF-8 for
    // WriteText to convert (paragraphs). WordSpaced: a word spacing other than 0 applies to
    // the text's blanks. InEffect: the font the text object has selected, 0 the current
    // font (as after its Tf) or n composite font n; on return, the one the text left selected.
    void AppendShownText(std::string& out, std::string_view utf8, bool convert, bool wordSpaced,
                         std::size_t& inEffect) const;
    void WriteCompositeFonts();
    void WriteRawStreamData(std::string_view data);

    // Metadata (metadata.cpp)
    std::string BuildXmpPacket() const;
    std::int32_t WriteMetadata();

    // Templates painted by themselves at the start (false) or end (true) of a page.
    void PlayAutoTemplates(bool atPageEnd);

    // Graphics (graphics.cpp, colors.cpp)
    void SetCurrentPoint(float X, float Y);
    void PaintPath(std::int32_t Options);
    static std::string ResolveColor(std::string_view Color);
    void SetColor(const char* call, std::string_view Color, std::string_view PatternColor,
                  bool stroking);

    // Images (images.cpp)
    enum class ImageType { Jpeg, Gif, Bmp, Other };
    // One distinct picture and frame; its resource name is "_IMG_" and its 1-based place.
    struct ImageEntry {
        std::string Path; // the path as given: what drawings are matched by, opened again by EndDoc
        ImageType Type = ImageType::Other;
        std::int32_t Width = 0;
        std::int32_t Height = 0;
        std::int32_t ColorSpace = 0;
        std::int16_t Frame = 1;
        std::string Filter;
    };
    static ImageType ImageTypeOf(std::string_view Filename);
    static void GetImageSize(ImageEntry& image);
    void WriteImageObjects();
    void WriteImageObject(std::size_t number);

    // Annotations and outlines (annotations.cpp, outlines.cpp)
    // Page coordinates (points, y upwards) of a point given in user units.
    std::pair<float, float> PagePoint(float X, float Y) const;
    std::string PageRect(float X, float Y, float Width, float Height) const;
    // "r g b" of a colour, each component a fraction written to 3 decimals.
    static std::string ColorComponents(std::string_view Color);
    static std::string ColorEntry(std::string_view Color);
    std::int32_t WriteOutlines();
    // The font resource the note boxes' text is drawn with.
    static constexpr std::string_view NoteBoxFontName = "Helv";
    std::int32_t WriteNoteBoxFont();

    // Tables and tiling patterns (tables.cpp, tiling.cpp)
    struct CellStyle {
        std::string BackColor;
        float BorderWidth = 0;
        std::string BorderColor;
    };
    CellStyle TableCellStyle(std::string_view BackColor, float BorderWidth,
                             std::string_view BorderColor) const;
    void DrawTableCell(float Width, float Height, const CellStyle& Style);
    void RequireTableOrder(bool inOrder, const char* call, const char* need) const;
    // Refuses to end a page, template or pattern while a table, or a pattern, drawn in it
    // is still open: its "q" would stay unmatched.
    void RequireStreamEnd(bool tiling, const char* call) const;

    // Shadings and barcodes (shadings.cpp, barcodes.cpp)
    void QueueShading(std::int32_t ShadingType, const std::string& Coords,
                      std::string_view Exponent, std::string_view StartColor,
                      std::string_view EndColor, bool ExtendBefore, bool ExtendAfter);
    void WriteShadings();
    // Sizes of a barcode symbol in user units.
    struct BarcodeSizes {
        float Zoom, Module, TextBand, BarHeight;
    };
    BarcodeSizes MeasureBarcode(float narrowPoints, float heightPoints, bool ShowCode,
                                float ZoomFactor, float Height) const;
    // One piece of the human-readable text under a symbol.
    struct BarcodeText {
        float X;
        std::string Text;
        std::int32_t Align;
    };
    // Writes the texts in Courier on one baseline and gives the caller's font back.
    void DrawBarcodeTexts(const BarcodeSizes& sizes, float Y,
                          std::initializer_list<BarcodeText> texts);
    // Draws one Code 39 character and its gap from x; gives back where the next one starts.
    float DrawCode39Character(std::size_t value, float x, float Y, const BarcodeSizes& sizes);

    // The writer's state, one aggregate per concern; the members holding them end in "_".

    // What the caller sets for the whole document: the information dictionary's and the
    // metadata's texts, the header's version and the pictures' encoders.
    struct DocumentProperties {
        std::string Title = "(senza titolo)";
        std::string Subject;
        std::string Keywords;
        std::string Author{DefaultAuthor};
        std::string Creator{DefaultCreator};
        std::string Producer{CreditLine};
        std::string CreationDate; // "D:" and the time the writer was made, set by its constructor
        std::int32_t PDFReaderValue = 0;   // the header says 1.(3 + this)
        std::int32_t FilterDecodeBits = 0; // ImageFilter bits, read when EndDoc writes the pictures
    };
    // Units and paper: points per user unit, and the pages' size and margin in points.
    struct PageLayout {
        float PageWidth = 596;
        float PageHeight = 842;
        float ScaleFactor = 1;
        std::int32_t PageOrientation = 0;
        float MarginSize = 0;
    };
    // Where the file's numbering stands: objects, their offsets, pages, the open stream.
    struct DocumentCounters {
        std::int32_t LastObjectNumber = 0;
        // Offset of each object 1 to LastObjectNumber; its cross-reference line is made from it.
        std::vector<std::uint64_t> ObjectOffsets;
        std::uint64_t StreamStart = 0;
        std::int32_t PageCount = 0;
        std::int32_t PageObjectNumber = 0; // the open page's, or the last one's
    };
    // What is collected for objects written later: everything EndDoc writes (fonts,
    // pictures, the resource lists of templates and patterns, shadings, the outline, the note
    // boxes' font, the page tree and its labels), and the annotations of the open page, which
    // EndPage writes. A failed EndDoc puts it back whole.
    struct DocumentResources {
        std::vector<FontEntry> Fonts;
        std::vector<ImageEntry> Images;
        std::vector<TemplateEntry> Templates;
        // Templates painted by name, checked against Templates when the document ends.
        std::set<std::string, std::less<>> PlayedTemplates;
        std::set<std::string, std::less<>> PatternNames; // the tiling patterns'
        // Pattern dictionaries of the shadings.
        std::vector<std::string> Shadings;
        std::vector<BookmarkEntry> Bookmarks;
        bool NoteBoxesQueued = false;
        // Annotation dictionaries of the open page.
        std::vector<std::string> PageAnnots;
        std::string KidsList;
        std::string PageLabelsList;
        std::string FontResources;
        std::string ImageResources;
        std::string PatternResources;
        std::string TemplateResources;
    };
    // The current font and text spacing. HorizScaling is 0 until the first page sets 100.
    struct TextState {
        float CharSpacing = 0;
        float WordSpacing = 0;
        float HorizScaling = 0;
        std::string CurrentFontFamily;
        std::int32_t CurrentFontStyle = FontStyle::Regular;
        float CurrentFontSize = 0;
        std::string CurrentFontName;
        std::int32_t CurrentFontIndex = 0; // 1-based place in Fonts, 0 before the first SetFont
        bool Underline = false;
        bool Overline = false;
        bool StrikeOut = false;
    };
    // The colours and line width last set, and the current point in points.
    struct GraphicsState {
        std::string FillColor = "#000000";
        std::string LineColor = "#000000";
        float LineWidth = 0;
        float CurrentX = 0;
        float CurrentY = 0;
    };
    // The open table's grid, and whether a pattern cell is being drawn (BeginTiling).
    struct TableState {
        float X = 0, Y = 0; // the table's top-left corner, where EndTable leaves the current point
        float CellX = 0, CellY = 0;
        float RowStartX = 0, NextRowY = 0;
        float NextColumnX = 0, ColumnStartY = 0;
        float RowHeight = 0, ColumnWidth = 0;
        bool Open = false;
        bool RowOpen = false;    // a row begun outside a column
        bool ColumnOpen = false; // a column begun outside a row
        bool CellOpen = false;   // a cell's graphic space waits for its "Q"
        CellStyle Style, RowStyle, ColumnStyle;
        bool TilingOpen = false;
    };
    // DrawText's font line with the font and size it was made for: a run of lines in one
    // font says so in the same words, formatted once.
    struct FontLineCache {
        std::string Line;
        std::string Name;
        float Size = 0;
        bool For(const std::string& name, float size) const
        {
            return !Line.empty() && Name == name && Size == size;
        }
    };
    // Rooms kept between calls so that they are reused: the line WriteFormatted makes,
    // DrawText's text object, and its last two font lines.
    struct ScratchBuffers {
        std::string Line;
        std::string TextObject;
        std::array<FontLineCache, 2> FontLines;
        std::size_t CurrentFontLine = 0;
    };

    WriterState State = WriterState::Created;
    OutputFile Output;
    std::string OutputFileName;
    unsigned newFileMode_ = 0666;
    DocumentProperties properties_;
    PageLayout layout_;
    DocumentCounters counters_;
    DocumentResources resources_;
    TextState text_;
    GraphicsState graphics_;
    TableState table_;
    ScratchBuffers scratch_;
    mutable UnicodeState unicode_;
};

} // namespace orvanta::pdf
