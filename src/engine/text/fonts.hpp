#pragma once

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text/glyph.hpp"

struct FT_LibraryRec_;
struct hb_buffer_t;
struct hb_font_t;

namespace od {

/// A glyph as the shaper placed it, in ems.
struct ShapedGlyph {
    Glyph* glyph = nullptr;
    /// The index of the first character that it stands for.
    std::size_t character = 0;
    Vec2 offset;
    float advance = 0;
};

/// One font file.
class Font {
public:
    /// Null when the file is not a scalable font.
    static std::unique_ptr<Font> Open(FT_LibraryRec_& library, const std::string& path);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    bool Has(char32_t code) const;
    /// Appends, from left to right, the glyphs of the characters `begin` to `end`; the rest of `text` is context.
    void Shape(std::span<const char32_t> text, std::size_t begin, std::size_t end, bool rightToLeft,
               std::vector<ShapedGlyph>& glyphs);

private:
    Font(FT_FaceRec_& face, const std::string& path);
    Glyph& GlyphAt(unsigned index);

    FT_FaceRec_& _face;
    float _emsPerUnit;
    hb_font_t* _shaper;
    hb_buffer_t* _buffer;
    std::unordered_map<unsigned, Glyph> _glyphs;
};

/// The game's typeface and its fallbacks, each opened when a character first needs it.
class Fonts {
public:
    /// They last as long as the program, like the sprites of their glyphs. Throws when the system has no font at all.
    static Fonts& Get();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    Font& Primary() const { return *_primary; }
    /// Null when no installed font has the character.
    Font* Find(char32_t code);
    /// Opens now the fallbacks that the offered languages need, so that switching to one in play waits for no font
    /// file. A character that none of them has is still looked for when it is first met. Costs nothing once they are.
    void OpenFallbacks();
    /// Opens the first of those fallbacks that is not open yet, which takes up to a millisecond or so; false once all
    /// are. For spreading them over frames.
    bool OpenNextFallback();
    /// The font files open, for tests.
    std::size_t OpenFiles() const { return _byPath.size(); }

private:
    Fonts();
    Font* Match(const std::string& pattern);
    Font* Search(char32_t code);

    FT_LibraryRec_* _library = nullptr;
    std::unordered_map<std::string, std::unique_ptr<Font>> _byPath;
    std::unordered_map<std::string, Font*> _byPattern;
    std::unordered_map<char32_t, Font*> _byCharacter;
    Font* _primary = nullptr;
};

}  // namespace od
