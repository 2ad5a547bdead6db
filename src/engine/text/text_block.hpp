#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/locale/term_parameters.hpp"
#include "engine/text/text_style.hpp"

namespace od {

class Glyph;
class Painter;
class TextLayout;

/// One visible character in its node's space. Its outline and shadow follow the corners.
struct GlyphQuad {
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec2, 4> corners;
    float baseline = 0;
    /// From a colour tag.
    std::optional<Color> color;
    Glyph* glyph = nullptr;
    /// The font size it is shown at.
    float size = 0;
};

/// Moves the characters after each rebuild; `bounds` is the rectangle that the lines fill.
using GlyphModifier = std::function<void(std::span<GlyphQuad> glyphs, const Rect& bounds)>;

/// A text with its style, laid out in a rectangle: what labels on a canvas and in the world have in common. Nothing is
/// translated, shaped or placed until it is asked for, and then only what has changed.
class TextBlock {
public:
    explicit TextBlock(TextStyle style);
    ~TextBlock();

    void SetText(std::string text);
    void SetTerm(std::string term, TermParameters parameters);
    void SetParameter(TermParameter parameter);
    /// Translates the term again when the text is next needed.
    void ExpireTranslation() { _translatedRevision = 0; }
    const std::string& Term() const { return _term; }
    const std::string& GetText();

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    void SetGlyphModifier(GlyphModifier modifier);

    /// At full size with no line wrapped.
    Vec2 NaturalSize();
    float HeightForWidth(float width);
    bool Fits(const Rect& rect);
    float FittedSize(const Rect& rect);
    std::span<const GlyphQuad> Glyphs(const Rect& rect);
    /// On the first line, halfway up the capitals: where a caret stands before the character at `index`.
    Vec2 CaretPosition(const Rect& rect, std::size_t index);

    /// `color` fills the letters; its alpha also fades the outline, the shadow and tagged colours.
    void Draw(Painter& painter, const Rect& rect, Color color);

private:
    void Assign(std::string text);
    TextLayout& Shaped();
    void Place(const Rect& rect);

    TextStyle _style;
    std::string _text;
    std::string _term;
    TermParameters _parameters;
    int _translatedRevision = 0;
    GlyphModifier _modifier;

    std::unique_ptr<TextLayout> _layout;
    bool _shaped = false;
    std::optional<Vec2> _naturalSize;
    /// The last width that a height was asked for, and the answer.
    std::optional<Vec2> _wrappedSize;
    std::optional<Rect> _placedIn;
    std::vector<GlyphQuad> _quads;
    std::vector<Vec2> _carets;
    float _fittedScale = 1;
    bool _fits = true;
};

}  // namespace od
