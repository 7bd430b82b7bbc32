// Bookmarks: the entries collected for the whole document with their destinations, and
// the outline tree EndDoc writes from them.
#include "pdf/clsPDFCreator.h"

#include <algorithm>
#include <array>

namespace orvanta::pdf {

namespace {

// The fitting of each bookmark kind; the text after the page reference.
enum class Fit { Page, Height, Width, Rectangle, Point };
constexpr std::array<Fit, 5> BookmarkFits = {Fit::Page, Fit::Height, Fit::Width, Fit::Rectangle,
                                             Fit::Point};

} // namespace

// The first entry after the root cannot be deeper than 0, nor any entry more than one
// level below the one before it, and no entry above 0: so every entry has a parent.
void clsPDFCreator::AddBookmark(std::string_view Text, std::int32_t Level,
                                std::int32_t TypeOfBookmark, float X, float Y, float Width,
                                float Height, float Zoom)
{
    RequireNumbers("AddBookmark",
                   {{"X", X}, {"Y", Y}, {"Width", Width}, {"Height", Height}, {"Zoom", Zoom}});
    std::vector<BookmarkEntry>& bookmarks = resources_.Bookmarks;
    const std::int32_t deepest = bookmarks.size() == 1 ? 0 : bookmarks.back().Level + 1;
    const std::int32_t level = std::clamp(Level, 0, deepest);

    std::string destination;
    // Before the first page there is no page to point at.
    const std::int32_t pageObject = counters_.PageObjectNumber;
    if (pageObject != 0 && TypeOfBookmark >= 0 &&
        TypeOfBookmark < static_cast<std::int32_t>(BookmarkFits.size())) {
        const auto [x, y] = PagePoint(X, Y);
        const std::string page = "[" + std::to_string(pageObject) + " 0 R ";
        switch (BookmarkFits[static_cast<std::size_t>(TypeOfBookmark)]) {
        case Fit::Page:
            destination = page + "/FitB]";
            break;
        case Fit::Height:
            destination = page + "/FitV " + FormatNumber(x, 3) + "]";
            break;
        case Fit::Width:
            destination = page + "/FitH " + FormatNumber(y, 3) + "]";
            break;
        case Fit::Rectangle: {
            // The view is given by its left, bottom, right and top edges, in that order.
            const float x2 = x + Width * layout_.ScaleFactor;
            const float y2 = y - Height * layout_.ScaleFactor;
            destination = page + "/FitR " + FormatNumber(std::min(x, x2), 3) + " " +
                          FormatNumber(std::min(y, y2), 3) + " " +
                          FormatNumber(std::max(x, x2), 3) + " " +
                          FormatNumber(std::max(y, y2), 3) + "]";
            break;
        }
        case Fit::Point:
            destination = page + "/XYZ " + FormatNumber(x, 3) + " " + FormatNumber(y, 3) + " " +
                          FormatNumber(Zoom / 100, 3) + "]";
            break;
        }
    }
    bookmarks.push_back({std::string(Text), level, std::move(destination)});
}

// Object r is the outline dictionary and entry k (the root entry being 0) object r + 1 + k.
// The root entry, made before any page existed, points at the first page.
std::int32_t clsPDFCreator::WriteOutlines()
{
    struct Links {
        std::size_t Parent = 0, First = 0, Last = 0, Next = 0, Prev = 0;
        std::int32_t Children = 0;
    };
    const std::vector<BookmarkEntry>& bookmarks = resources_.Bookmarks;
    const std::size_t count = bookmarks.size();
    std::vector<Links> links(count);
    // The latest entry seen at each level; a shallower entry forgets the deeper ones.
    std::vector<std::size_t> latest;
    for (std::size_t k = 1; k < count; ++k) {
        const auto level = static_cast<std::size_t>(bookmarks[k].Level);
        const std::size_t parent = level == 0 ? 0 : latest[level - 1];
        latest.resize(level + 1);
        if (latest[level] != 0) {
            links[latest[level]].Next = k;
            links[k].Prev = latest[level];
        }
        latest[level] = k;
        links[k].Parent = parent;
        if (links[parent].First == 0)
            links[parent].First = k;
        links[parent].Last = k;
        ++links[parent].Children;
    }

    const std::int32_t outlines = OpenIndirectObject();
    const auto object = [outlines](std::size_t k) {
        return outlines + 1 + static_cast<std::int32_t>(k);
    };
    WriteFormatted("<< /Count 1 /First #i 0 R /Last #i 0 R >>", {object(0), object(0)});
    CloseIndirectObject();

    std::string rootDestination;
    const std::string& kids = resources_.KidsList;
    if (!kids.empty())
        rootDestination = "[" + kids.substr(0, kids.find(' ')) + " 0 R /FitB]";
    for (std::size_t k = 0; k < count; ++k) {
        const Links& entry = links[k];
        OpenIndirectObject(object(k));
        WriteFormatted("<< /Title #t", {TextString(bookmarks[k].Text)});
        WriteFormatted("/Parent #i 0 R", {k == 0 ? outlines : object(entry.Parent)});
        const std::array<std::pair<std::string_view, std::size_t>, 4> relatives = {
            {{"/First #i 0 R", entry.First},
             {"/Last #i 0 R", entry.Last},
             {"/Prev #i 0 R", entry.Prev},
             {"/Next #i 0 R", entry.Next}}};
        for (const auto& [line, relative] : relatives)
            if (relative != 0)
                WriteFormatted(line, {object(relative)});
        // Only the root is shown open; its children count as its visible descendants.
        if (k == 0 && entry.Children != 0)
            WriteFormatted("/Count #i", {entry.Children});
        const std::string& destination = k == 0 ? rootDestination : bookmarks[k].Destination;
        if (!destination.empty())
            WriteFormatted("/Dest #t", {destination});
        WriteLine(">>");
        CloseIndirectObject();
    }
    return outlines;
}

} // namespace orvanta::pdf
