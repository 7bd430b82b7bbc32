// The font finder on fontconfig: one configuration loaded on first use, each family and
// style sorted once and kept.
#include "pdf/font_finder.h"

#include "pdf/libraries_on_demand.h"

#include <fontconfig/fontconfig.h>
#include <map>
#include <mutex>
#include <stdexcept>
#include <tuple>

// Every fontconfig call below goes through ON_DEMAND with FontconfigLibrary rather than being
// called directly.
#define FC(f) ON_DEMAND(FontconfigLibrary, f)

namespace orvanta::pdf {

// Per-finder state behind the public class: Loaded makes Load run at most once, and Lock guards
// Sorted, the cache of candidate lists keyed by family, bold and italic.
struct FontFinder::Configuration {
    std::string File; // empty: the system's configuration
    std::once_flag Loaded;
    FcConfig* Config = nullptr;
    std::mutex Lock;
    std::map<std::tuple<std::string, bool, bool>, std::vector<FontCandidate>, std::less<>> Sorted;
    // Config stays null when loading failed, so there is nothing to destroy then.
    ~Configuration()
    {
        if (Config != nullptr)
            FC(FcConfigDestroy)(Config);
    }
    // With no file the system configuration is loaded; otherwise a fresh configuration parses the
    // file (complaining on errors) and builds its font list, and on any failure Config is left
    // null.
    void Load()
    {
        if (File.empty()) {
            Config = FC(FcInitLoadConfigAndFonts)();
            return;
        }
        Config = FC(FcConfigCreate)();
        if (FC(FcConfigParseAndLoad)(Config, reinterpret_cast<const FcChar8*>(File.c_str()),
                                     FcTrue) == FcFalse ||
            FC(FcConfigBuildFonts)(Config) == FcFalse) {
            FC(FcConfigDestroy)(Config);
            Config = nullptr;
        }
    }
};

FontFinder::FontFinder(std::string file) : Config(std::make_unique<Configuration>())
{
    Config->File = std::move(file);
}

FontFinder::~FontFinder() = default;

std::shared_ptr<const FontFinder> FontFinder::System()
{
    // A function-local static is built once, even under concurrent first calls; the constructor is
    // private, so the pointer is made with new rather than make_shared.
    static const std::shared_ptr<const FontFinder> system(new FontFinder(std::string()));
    return system;
}

std::shared_ptr<const FontFinder> FontFinder::FromConfiguration(std::string file)
{
    // An empty name would make Load fall back to the system configuration, which is what System is
    // for.
    if (file.empty())
        throw std::invalid_argument("FontFinder::FromConfiguration needs a file name");
    return std::shared_ptr<const FontFinder>(new FontFinder(std::move(file)));
}

std::vector<FontCandidate> FontFinder::Candidates(std::string_view family, bool bold,
                                                  bool italic) const
{
    Configuration& c = *Config;
    // Once Load has returned, a failed load is not retried: every later call sees the null Config
    // and returns an empty list.
    std::call_once(c.Loaded, [&c] { c.Load(); });
    if (c.Config == nullptr)
        return {};
    // The lock covers both the cache and the fontconfig calls that fill it.
    const std::lock_guard<std::mutex> guard(c.Lock);
    auto key = std::make_tuple(std::string(family), bold, italic);
    if (const auto found = c.Sorted.find(key); found != c.Sorted.end())
        return found->second;

    FcPattern* pattern = FC(FcPatternCreate)();
    const std::string name(family);
    // With no family named, fontconfig's substitutions choose the default family.
    if (!name.empty())
        FC(FcPatternAddString)(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FC(FcPatternAddInteger)(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FC(FcPatternAddInteger)(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Both substitution steps must run before sorting, or aliases and defaults are not applied.
    FC(FcConfigSubstitute)(c.Config, pattern, FcMatchPattern);
    FC(FcDefaultSubstitute)(pattern);
    FcResult result = FcResultNoMatch;
    // FcFontSort with trimming off lists every font, best first; it may return null, which the
    // loop and the cleanup below allow for.
    FcFontSet* fonts = FC(FcFontSort)(c.Config, pattern, FcFalse, nullptr, &result);
    FC(FcPatternDestroy)(pattern);
    std::vector<FontCandidate> candidates;
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        FcChar8* file = nullptr;
        FcChar8* format = nullptr;
        FcCharSet* characters = nullptr;
        int index = 0;
        // A CIDFontType2 embeds glyph outlines of the TrueType kind alone.
        if (FC(FcPatternGetString)(font, FC_FILE, 0, &file) != FcResultMatch ||
            FC(FcPatternGetString)(font, FC_FONTFORMAT, 0, &format) != FcResultMatch ||
            std::string_view(reinterpret_cast<const char*>(format)) != "TrueType" ||
            FC(FcPatternGetCharSet)(font, FC_CHARSET, 0, &characters) != FcResultMatch)
            continue;
        // A font without a face index keeps index 0.
        FC(FcPatternGetInteger)(font, FC_INDEX, 0, &index);
        // FcCharSetCopy takes a reference of its own, so the set outlives the font set destroyed
        // below; the last copy of the test releases it.
        std::shared_ptr<FcCharSet> kept(FC(FcCharSetCopy)(characters), FC(FcCharSetDestroy));
        candidates.push_back(
            {reinterpret_cast<const char*>(file), static_cast<unsigned>(index),
             [kept](char32_t ch) { return FC(FcCharSetHasChar)(kept.get(), ch); }});
    }
    if (fonts != nullptr)
        FC(FcFontSetDestroy)(fonts);
    // Empty lists are cached too, so a family without TrueType fonts is not sorted again.
    c.Sorted.emplace(std::move(key), candidates);
    return candidates;
}

} // namespace orvanta::pdf
