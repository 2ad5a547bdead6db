/*
 * Turns styled text into positioned glyph quads and carets in three stages. Shape fills one cell
 * per character with its font, direction, glyphs and advance, BreakLines cuts the cells into
 * lines, and Place puts those lines in a rectangle. The character, code and cell arrays share one
 * index, and lines are ranges of it. Widths stay in ems until Place multiplies them by the size,
 * so the last two stages can be repeated without shaping again. Place reads the lines that
 * BreakLines left, so the stages must run in that order.
 */
#include "engine/text/text_layout.hpp"

#include <fribidi.h>

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "engine/core/missing_assets.hpp"

namespace od {
namespace {

// In ems. A line is centred on its capitals, which is where the eye takes the middle of a label to be.
constexpr float kCapHeight = 0.73f;
constexpr float kLineHeight = 1.2f;
/// Arabic reaches further below its baseline than Latin does.
constexpr float kRightToLeftLineHeight = 1.4f;
// Added to the space under the baseline, so right-to-left text sits this much higher than centred
// capitals would.
constexpr float kRightToLeftLift = 0.06f;

// The Hebrew block begins here. No lower code is a right-to-left letter, so plain Latin text skips
// the bidi lookup.
constexpr char32_t kFirstRightToLeftCode = 0x590;

// The zero width space allows a break without showing a gap. A no-break space is not listed, so
// the words around it stay together.
bool IsSpace(char32_t code) {
    return code == U' ' || code == U'\u200B';
}

bool IsControl(char32_t code) {
    return code < U' ';
}

/// Marks, joiners and direction controls belong to the font of the letter before them.
bool IsAttached(char32_t code) {
    const FriBidiCharType type = fribidi_get_bidi_type(code);
    // The left-to-right and right-to-left marks are compared by code because their bidi types are
    // those of ordinary letters.
    return type == FRIBIDI_TYPE_NSM || FRIBIDI_IS_EXPLICIT_OR_BN(type) || FRIBIDI_IS_ISOLATE(type) ||
           code == FRIBIDI_CHAR_LRM || code == FRIBIDI_CHAR_RLM;
}

bool IsRightToLeft(int level) {
    return level % 2 == 1;
}

}  // namespace

void TextLayout::Shape(std::string_view text, const TextStyle& style) {
    ParseMarkup(text, style, _characters);
    _lineSpacing = style.lineSpacing;
    _codes.resize(_characters.size());
    std::ranges::transform(_characters, _codes.begin(), &StyledCharacter::code);
    // ShapeRun adds to the glyph counts and advances, so each text must start from cleared cells.
    _cells.assign(_codes.size(), {});
    _glyphs.clear();
    ResolveDirections();
    ChooseFonts();

    // A font shapes one direction at a time, so a run ends where font or level changes. Control
    // characters have no font and form runs that are skipped: "ab\ncd" gives 0..2, 2..3 and 3..5,
    // and only the outer two are shaped.
    for (std::size_t begin = 0, end = 0; begin < _cells.size(); begin = end) {
        const Cell& first = _cells[begin];
        while (end < _cells.size() && _cells[end].font == first.font && _cells[end].level == first.level) ++end;
        if (first.font) ShapeRun(begin, end);
    }
}

void TextLayout::ResolveDirections() {
    _hasRightToLeft = std::ranges::any_of(_codes, [](char32_t code) {
        return code >= kFirstRightToLeftCode && FRIBIDI_IS_RTL(fribidi_get_bidi_type(code));
    });
    // The cells keep level 0, which reads from left to right.
    if (!_hasRightToLeft) return;
    for (auto begin = _codes.begin(); begin != _codes.end();) {
        auto end = std::find(begin, _codes.end(), U'\n');
        // The line feed belongs to the paragraph it ends.
        if (end != _codes.end()) ++end;
        ResolveParagraph(begin - _codes.begin(), end - _codes.begin());
        begin = end;
    }
}

void TextLayout::ResolveParagraph(std::size_t begin, std::size_t end) {
    const std::vector<FriBidiChar> codes(_codes.data() + begin, _codes.data() + end);
    const auto count = static_cast<FriBidiStrIndex>(codes.size());
    std::vector<FriBidiCharType> types(codes.size());
    std::vector<FriBidiBracketType> brackets(codes.size());
    std::vector<FriBidiLevel> levels(codes.size());
    fribidi_get_bidi_types(codes.data(), count, types.data());
    fribidi_get_bracket_types(codes.data(), count, types.data(), brackets.data());
    // Neutral at first, so the first strong character decides. The call writes the direction it
    // found back into this variable.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // Zero means failure; the paragraph then keeps its cleared, left-to-right cells.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &direction, levels.data()) == 0)
        return;
    for (std::size_t index = begin; index < end; ++index) {
        _cells[index].level = static_cast<unsigned char>(levels[index - begin]);  // never negative once resolved
        _cells[index].inRightToLeftParagraph = FRIBIDI_IS_RTL(direction);
    }
}

void TextLayout::ChooseFonts() {
    Fonts& fonts = Fonts::Get();
    Font* previous = nullptr;
    for (std::size_t index = 0; index < _codes.size(); ++index) {
        const char32_t code = _codes[index];
        if (IsControl(code)) continue;
        Font* font = fonts.Find(code);
        // A mark stays with its letter's font even if the search prefers another, since a change
        // of font would split the run and shape the mark apart from its letter.
        if (IsAttached(code) && previous && (!font || previous->Has(code))) font = previous;
        if (!font) {
            MissingAssets::Report("glyph", fmt::format("U+{:04X}", static_cast<std::uint32_t>(code)));
            font = &fonts.Primary();
        }
        previous = _cells[index].font = font;
    }
}

void TextLayout::ShapeRun(std::size_t begin, std::size_t end) {
    const std::size_t first = _glyphs.size();
    _cells[begin].font->Shape(_codes, begin, end, IsRightToLeft(_cells[begin].level), _glyphs);
    for (std::size_t index = first; index < _glyphs.size(); ++index) {
        const ShapedGlyph& glyph = _glyphs[index];
        Cell& cell = _cells[glyph.character];
        // A cell holds only a first index and a count, so the glyphs of one character must lie
        // side by side in the list.
        if (cell.glyphCount++ == 0) cell.firstGlyph = index;
        // Markup scale enters here: a glyph 0.5 em wide at 150% counts as 0.75.
        cell.advance += glyph.advance * _characters[glyph.character].scale;
    }
}

TextLayout::Extent TextLayout::BreakLines(float width) {
    Extent extent;
    _lines.clear();
    // Runs at least once, so even an empty text has a line and front() and back() below are valid.
    // A line feed at the very end adds no further line.
    do {
        _lines.push_back(NextLine(_lines.empty() ? 0 : _lines.back().end, width, extent.brokeWord));
    } while (_lines.back().end < _codes.size());

    for (const Line& line : _lines) {
        extent.size.x = std::max(extent.size.x, line.width);
        // Line spacing stretches all lines but the first. Three left-to-right lines at scale 1 and
        // spacing 1.5 take 1.2 + 1.8 + 1.8 = 4.8 ems.
        extent.size.y += LineHeight() * line.scale * (&line == &_lines.front() ? 1 : _lineSpacing);
    }
    // Takes off half the leading of the first line and half that of the last. A single line of 1.2
    // ems becomes 1.
    extent.tightHeight = extent.size.y - (LineHeight() - 1) * (_lines.front().scale + _lines.back().scale) / 2;
    return extent;
}

// Breaks after the last space or hyphen that fitted, or inside the word if there was none. With
// letters and spaces 1 em wide, "ab cd" at width 4 breaks before the c; at width 1 it breaks after
// the a and sets brokeWord.
TextLayout::Line TextLayout::NextLine(std::size_t begin, float width, bool& brokeWord) const {
    std::size_t lastBreak = begin;
    float used = 0;
    for (std::size_t index = begin; index < _codes.size(); ++index) {
        const char32_t code = _codes[index];
        if (code == U'\n') return MakeLine(begin, index + 1, false);
        used += _cells[index].advance;
        // Spaces may hang over the edge, and characters without an advance, such as those sharing
        // an earlier glyph, never begin a wrapped line. The first character is accepted however
        // wide it is, or the line would be empty and BreakLines would never end.
        if (used > width && index > begin && !IsSpace(code) && _cells[index].advance > 0) {
            brokeWord |= lastBreak == begin;
            return MakeLine(begin, lastBreak == begin ? index : lastBreak, true);
        }
        // "well-known" may break after its hyphen, but the sign in "-5" stays with its number.
        const bool isHyphen = code == U'-' && index > begin && !IsSpace(_codes[index - 1]);
        if (IsSpace(code) || isHyphen) lastBreak = index + 1;
    }
    return MakeLine(begin, _codes.size(), false);
}

TextLayout::Line TextLayout::MakeLine(std::size_t begin, std::size_t end, bool wrapped) const {
    // Starting from the first character's scale gives a line that holds only a line feed the
    // height of its markup. The test for an empty range protects the index when there is no text.
    Line line{.begin = begin, .end = end, .visibleEnd = end, .scale = begin == end ? 1 : _characters[begin].scale};
    while (wrapped && line.visibleEnd > begin && IsSpace(_codes[line.visibleEnd - 1])) --line.visibleEnd;
    for (std::size_t index = begin; index < line.visibleEnd; ++index) {
        line.width += _cells[index].advance;
        if (_cells[index].font) line.scale = std::max(line.scale, _characters[index].scale);
    }
    return line;
}

float TextLayout::LineHeight() const {
    return _hasRightToLeft ? kRightToLeftLineHeight : kLineHeight;
}

void TextLayout::Place(const Rect& bounds, float size, TextAlign align, std::vector<GlyphQuad>& quads,
                       std::vector<Vec2>& carets) {
    quads.clear();
    // The extra caret stands after the last character. Entries that PlaceLine doesn't reach keep
    // the centre, as does the only caret of an empty text.
    carets.assign(_codes.size() + 1, bounds.Center());
    // Leaves equal space above the capitals and below the baseline: (1.2 - 0.73) / 2 = 0.235 em
    // for left-to-right text.
    const float belowBaseline = (LineHeight() - kCapHeight) / 2 + (_hasRightToLeft ? kRightToLeftLift : 0);
    float bottom = bounds.Max().y;
    for (const Line& line : _lines) {
        const float em = size * line.scale;
        // Must step exactly as BreakLines adds up the height, or the lines would not fill the
        // measured block.
        bottom -= LineHeight() * em * (&line == &_lines.front() ? 1 : _lineSpacing);
        // The block keeps its side of the rectangle, but right-to-left lines start at the block's right edge.
        const bool startsRight = line.begin < line.end && _cells[line.begin].inRightToLeftParagraph;
        const float side = align == TextAlign::Center ? 0.5f : align == TextAlign::Right || startsRight ? 1 : 0;
        // The width already contains the characters' scales, so it is multiplied by the plain
        // size, not by the line's em.
        const Vec2 pen(bounds.min.x + (bounds.size.x - line.width * size) * side, bottom + belowBaseline * em);
        PlaceLine(line, pen, size, quads, carets);
    }
}

// Reverses every stretch at or above each level, from the highest down to 1. Levels 0 1 1 2 2 0
// turn the order 0 1 2 3 4 5 into 0 1 2 4 3 5 and then 0 3 4 2 1 5, so a number inside Arabic
// still reads from left to right.
void TextLayout::OrderVisually(const Line& line) {
    _visualOrder.resize(line.visibleEnd - line.begin);
    std::iota(_visualOrder.begin(), _visualOrder.end(), line.begin);
    int highest = 0;
    for (const std::size_t index : _visualOrder) highest = std::max(highest, _cells[index].level);
    for (int level = highest; level > 0; --level) {
        const auto isInside = [&](std::size_t index) { return _cells[index].level >= level; };
        for (auto end = _visualOrder.begin(); end != _visualOrder.end();) {
            const auto begin = std::find_if(end, _visualOrder.end(), isInside);
            end = std::find_if_not(begin, _visualOrder.end(), isInside);
            std::reverse(begin, end);
        }
    }
}

void TextLayout::PlaceLine(const Line& line, Vec2 pen, float size, std::vector<GlyphQuad>& quads,
                           std::vector<Vec2>& carets) {
    OrderVisually(line);
    const float caretHeight = pen.y + kCapHeight * size * line.scale / 2;
    for (const std::size_t index : _visualOrder) {
        const Cell& cell = _cells[index];
        const float em = size * _characters[index].scale;
        const float left = pen.x;
        for (const ShapedGlyph& shaped : std::span(_glyphs).subspan(cell.firstGlyph, cell.glyphCount)) {
            // Glyphs without ink, such as spaces, get no quad but still move the pen.
            if (const Rect& ink = shaped.glyph->Ink(); !ink.IsEmpty()) {
                const Rect rect{pen + (shaped.offset + ink.min) * em, ink.size * em};
                quads.push_back({.corners = {rect.min, rect.At({0, 1}), rect.Max(), rect.At({1, 0})},
                                 .baseline = pen.y,
                                 .color = _characters[index].color,
                                 .glyph = shaped.glyph,
                                 .size = em});
            }
            pen.x += shaped.advance * em;
        }
        const bool reversed = IsRightToLeft(cell.level);
        // The caret before a character stands on the side where reading enters it: the left, or
        // the right once the pen has passed a reversed one.
        carets[index] = {reversed ? pen.x : left, caretHeight};
        if (index + 1 == _codes.size()) carets.back() = {reversed ? left : pen.x, caretHeight};
    }
}

}  // namespace od
