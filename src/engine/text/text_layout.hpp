#pragma once

#include <string_view>
#include <vector>

#include "engine/text/fonts.hpp"
#include "engine/text/markup.hpp"
#include "engine/text/text_block.hpp"

namespace od {

/// Shapes a text once and then breaks it into lines as often as needed. It counts in ems of the style's size, so that
/// shrinking needs no new shaping, and it keeps its memory from one text to the next.
class TextLayout {
public:
    struct Extent {
        /// Of all the lines, with the leading above the first and below the last.
        Vec2 size;
        /// The least height that holds the letters.
        float tightHeight = 0;
        bool brokeWord = false;
    };

    void Shape(std::string_view text, const TextStyle& style);
    /// Starts a new line at each line feed and wherever one would grow wider than `width`.
    Extent BreakLines(float width);
    /// Places the lines of the last `BreakLines` in `bounds`, `size` units to the em. There is a caret before each
    /// character and one after the last.
    void Place(const Rect& bounds, float size, TextAlign align, std::vector<GlyphQuad>& quads,
               std::vector<Vec2>& carets);

private:
    /// What shaping found out about a character. One that shares a glyph with an earlier one has none of its own.
    struct Cell {
        Font* font = nullptr;
        std::size_t firstGlyph = 0;
        std::size_t glyphCount = 0;
        float advance = 0;
        /// Its bidirectional embedding level: odd runs from right to left.
        int level = 0;
        bool inRightToLeftParagraph = false;
    };
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        /// Without the spaces at which it was wrapped.
        std::size_t visibleEnd = 0;
        float width = 0;
        /// Of its largest character.
        float scale = 1;
    };

    void ResolveDirections();
    void ResolveParagraph(std::size_t begin, std::size_t end);
    void ChooseFonts();
    void ShapeRun(std::size_t begin, std::size_t end);
    Line NextLine(std::size_t begin, float width, bool& brokeWord) const;
    Line MakeLine(std::size_t begin, std::size_t end, bool wrapped) const;
    float LineHeight() const;
    void OrderVisually(const Line& line);
    void PlaceLine(const Line& line, Vec2 pen, float size, std::vector<GlyphQuad>& quads, std::vector<Vec2>& carets);

    std::vector<StyledCharacter> _characters;
    std::vector<char32_t> _codes;
    std::vector<Cell> _cells;
    std::vector<ShapedGlyph> _glyphs;
    std::vector<Line> _lines;
    std::vector<std::size_t> _visualOrder;
    float _lineSpacing = 1;
    bool _hasRightToLeft = false;
};

}  // namespace od
