#pragma once

#include <span>
#include <string>

#include "engine/text/text_block.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout_element.hpp"

namespace od {

/// A label in its node's rectangle. The graphic's colour is the colour of the letters, and its alpha fades all of it.
/// Setting what it already shows costs a comparison.
class Text final : public Graphic, public ILayoutSource {
public:
    explicit Text(const TextStyle& style = {});

    /// Shows `text` in every language.
    Text& SetText(std::string text);
    /// Shows a translation and follows the language. Global placeholders are read again whenever the label is enabled
    /// or this is called.
    Text& SetTerm(std::string term, TermParameters parameters = {});
    /// Adds or changes one placeholder of the term.
    Text& SetParameter(TermParameter parameter);
    /// Empty for a literal text.
    const std::string& Term() const { return _block.Term(); }
    /// Translated, with its tags.
    const std::string& GetText() const { return _block.GetText(); }

    TextStyle Style() const;
    Text& SetStyle(const TextStyle& style);

    /// False when it overflows the rectangle even after wrapping and shrinking, or had to break a word.
    bool Fits() const { return _block.Fits(GetNode().LocalRect()); }
    /// The font size after shrinking.
    float FittedSize() const { return _block.FittedSize(GetNode().LocalRect()); }
    /// At full size with no line wrapped, outline included.
    Vec2 PreferredSize() const { return _block.NaturalSize(); }
    float PreferredHeight(float width) const { return _block.HeightForWidth(width); }

    /// Line by line from the left, after the modifier.
    std::span<const GlyphQuad> Glyphs() const { return _block.Glyphs(GetNode().LocalRect()); }
    void SetGlyphModifier(GlyphModifier modifier) { _block.SetGlyphModifier(std::move(modifier)); }
    /// Where a caret stands before the character at `index`, in the node's space.
    Vec2 CaretPosition(std::size_t index) const { return _block.CaretPosition(GetNode().LocalRect(), index); }

    void OnEnable() override { _block.ExpireTranslation(); }
    LayoutRequest MeasureLayout(int axis) override;
    void Draw(Painter& painter) override;

private:
    mutable TextBlock _block;
};

}  // namespace od
