/*
 * Finds installed fonts through fontconfig, opens each file with FreeType for outlines and with
 * HarfBuzz for shaping, and picks a font for a character. A lookup goes from the character cache
 * to the primary font, then the fixed fallbacks, then a search for that one character. Three maps
 * share the work: characters and patterns point to fonts that the path map owns, so patterns that
 * lead to one file share one font. Failures are cached as null, so a missing font is not searched
 * for again. All faces belong to one FreeType library and must be closed before it.
 */
#include "engine/text/fonts.hpp"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <hb.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace od {
namespace {

constexpr const char* kPrimaryPattern = "Dosis:style=ExtraBold";
constexpr const char* kFallbackPatterns[] = {"Noto Sans:bold", "Noto Sans Arabic:bold", "Noto Sans Symbols:bold",
                                             "Noto Sans Symbols2"};
/// In ems. Dosis has so narrow a space that outlined words would run together.
constexpr float kNarrowestSpace = 0.25f;

/// The file of the installed font that comes closest; empty when there is none.
std::string FindFontFile(const std::string& description) {
    // Loaded on the first call and kept, since reading the configuration and scanning the
    // installed fonts is slow.
    static const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                              FcConfigDestroy);
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(description.c_str())), FcPatternDestroy);
    if (!wanted) return {};
    // Both substitutions must come before the match, which expects a pattern with the configured
    // rules and defaults filled in.
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    // The string belongs to the matched pattern, so it is copied into the result before that
    // pattern is destroyed.
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(file);
}

hb_font_t* OpenShaper(const std::string& path) {
    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* face = hb_face_create(file, 0);
    hb_font_t* font = hb_font_create(face);
    // The font holds a reference to the face and the face one to the blob, so dropping ours here
    // leaves the font as the sole owner.
    hb_face_destroy(face);
    hb_blob_destroy(file);
    return font;
}

}  // namespace

std::unique_ptr<Font> Font::Open(FT_LibraryRec_& library, const std::string& path) {
    FT_Face face = nullptr;
    if (FT_New_Face(&library, path.c_str(), 0, &face) != 0) return nullptr;
    // From here the font owns the face and closes it in its destructor; on the other paths it is
    // closed here or was never opened.
    if (FT_IS_SCALABLE(face)) return std::unique_ptr<Font>(new Font(*face, path));
    FT_Done_Face(face);
    return nullptr;
}

Font::Font(FT_FaceRec_& face, const std::string& path)
    : _face(face), _emsPerUnit(1.0f / face.units_per_EM), _shaper(OpenShaper(path)), _buffer(hb_buffer_create()) {}

Font::~Font() {
    hb_buffer_destroy(_buffer);
    hb_font_destroy(_shaper);
    FT_Done_Face(&_face);
}

bool Font::Has(char32_t code) const {
    return FT_Get_Char_Index(&_face, code) != 0;
}

// HarfBuzz is given the whole text with a range, so that letters at the edges join as their
// neighbours demand. Clusters are therefore indices into all of `text`, not into the range.
void Font::Shape(std::span<const char32_t> text, std::size_t begin, std::size_t end, bool rightToLeft,
                 std::vector<ShapedGlyph>& glyphs) {
    // Optional ligatures would make two letters one for carets and bent labels.
    static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                               HB_FEATURE_GLOBAL_END};
    hb_buffer_clear_contents(_buffer);
    hb_buffer_add_utf32(_buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(begin), static_cast<int>(end - begin));
    hb_buffer_set_direction(_buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Fills in only what is unset, which is script and language; the direction set above stays.
    hb_buffer_guess_segment_properties(_buffer);
    hb_shape(_shaper, _buffer, &kNoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(_buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(_buffer, nullptr);
    for (unsigned index = 0; index < count; ++index) {
        const hb_glyph_position_t& place = places[index];
        float advance = static_cast<float>(place.x_advance) * _emsPerUnit;
        // A space of 0.2 em becomes 0.25. One with no advance is left alone.
        if (text[infos[index].cluster] == U' ' && advance > 0) advance = std::max(advance, kNarrowestSpace);
        glyphs.push_back({&GlyphAt(infos[index].codepoint), infos[index].cluster,
                          Vec2(place.x_offset, place.y_offset) * _emsPerUnit, advance});
    }
}

// Measures a glyph once and keeps it. Shaped glyphs point into the map, which is sound because an
// unordered map doesn't move its elements when it grows.
Glyph& Font::GlyphAt(unsigned index) {
    if (const auto known = _glyphs.find(index); known != _glyphs.end()) return known->second;
    hb_glyph_extents_t extents{};
    hb_font_get_glyph_extents(_shaper, index, &extents);
    // The bearing is the top edge and the height is negative, as y points up. With a bearing of
    // 700 and a height of -720 units, the ink starts at -20 and is 720 high.
    const Rect ink{Vec2(extents.x_bearing, extents.y_bearing + extents.height) * _emsPerUnit,
                   Vec2(extents.width, -extents.height) * _emsPerUnit};
    return _glyphs.try_emplace(index, _face, index, ink).first->second;
}

Fonts& Fonts::Get() {
    static Fonts fonts;
    return fonts;
}

Fonts::Fonts() {
    if (FT_Init_FreeType(&_library) == 0) _primary = Match(kPrimaryPattern);
    if (_primary) return;
    // The destructor does not run when the constructor throws, so the library is released here.
    FT_Done_FreeType(_library);
    throw std::runtime_error("No font is installed; the game uses Dosis and Noto Sans");
}

Fonts::~Fonts() {
    // The fonts close their faces first; closing the library frees any that remain, and they would
    // then be freed twice.
    _byPath.clear();
    FT_Done_FreeType(_library);
}

Font* Fonts::Find(char32_t code) {
    const auto [entry, isNew] = _byCharacter.try_emplace(code);
    if (isNew) entry->second = Search(code);
    return entry->second;
}

void Fonts::OpenFallbacks() {
    while (OpenNextFallback()) {
    }
}

// A pattern counts as opened once it has been tried, even if no font came of it, so the loop in
// OpenFallbacks ends on a system that lacks some of them.
bool Fonts::OpenNextFallback() {
    const auto isClosed = [this](const char* pattern) { return !_byPattern.contains(pattern); };
    const auto* next = std::ranges::find_if(kFallbackPatterns, isClosed);
    if (next == std::end(kFallbackPatterns)) return false;
    Match(*next);
    return true;
}

Font* Fonts::Search(char32_t code) {
    if (_primary->Has(code)) return _primary;
    for (const char* pattern : kFallbackPatterns) {
        if (Font* font = Match(pattern); font && font->Has(code)) return font;
    }
    // Players' names may be in any script.
    Font* font = Match(fmt::format("Noto Sans:bold:charset={:x}", static_cast<std::uint32_t>(code)));
    // Fontconfig returns the nearest font even when it lacks the character, so the answer must be
    // checked.
    return font && font->Has(code) ? font : nullptr;
}

Font* Fonts::Match(const std::string& pattern) {
    const auto [entry, isNew] = _byPattern.try_emplace(pattern);
    if (isNew) {
        const std::string path = FindFontFile(pattern);
        std::unique_ptr<Font>& font = _byPath[path];
        if (!font) font = Font::Open(*_library, path);
        entry->second = font.get();
    }
    return entry->second;
}

}  // namespace od
