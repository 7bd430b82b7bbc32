// Which installed fonts may draw a character the current font lacks: fontconfig's fonts of
// the caller's family and style, best match first, TrueType outlines only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::pdf {

// One font file (face Index of a collection) and whether fontconfig says it has a
// character; the file itself has the last word.
struct FontCandidate {
    std::string Path;
    unsigned Index = 0;
    std::function<bool(char32_t)> MayHave;
};

class FontFinder {
public:
    // The system's fonts, as fontconfig's own configuration lists them; shared by every
    // writer, and read only when a character first needs a font.
    static std::shared_ptr<const FontFinder> System();
    // The fonts of one fontconfig configuration file.
    static std::shared_ptr<const FontFinder> FromConfiguration(std::string file);

    FontFinder(const FontFinder&) = delete;
    FontFinder& operator=(const FontFinder&) = delete;
    ~FontFinder();

    // The TrueType fonts of a family in a style, the nearest first; fontconfig's aliases
    // give a family it does not know its usual stand-ins ("Times New Roman" a serif font).
    std::vector<FontCandidate> Candidates(std::string_view family, bool bold, bool italic) const;

private:
    struct Configuration;
    explicit FontFinder(std::string file);
    std::unique_ptr<Configuration> Config;
};

} // namespace orvanta::pdf
