/*
 * Joins a text block to a node of the interface: the block does the text's work, while the graphic
 * holds the colour in force.
 */
#include "engine/text/text.hpp"

namespace od {

Text::Text(const TextStyle& style) : _block(style) {
    SetColor(style.color);
}

Text& Text::SetText(std::string text) {
    _block.SetText(std::move(text));
    return *this;
}

Text& Text::SetTerm(std::string term, TermParameters parameters) {
    _block.SetTerm(std::move(term), std::move(parameters));
    return *this;
}

Text& Text::SetParameter(TermParameter parameter) {
    _block.SetParameter(std::move(parameter));
    return *this;
}

TextStyle Text::Style() const {
    TextStyle style = _block.Style();
    // SetColor doesn't reach the block, whose own colour may be stale.
    style.color = GetColor();
    return style;
}

Text& Text::SetStyle(const TextStyle& style) {
    _block.SetStyle(style);
    SetColor(style.color);
    return *this;
}

LayoutRequest Text::MeasureLayout(int axis) {
    // The height depends on the node's present width, so the width must be settled first.
    return {.preferred = axis == 0 ? PreferredSize().x : PreferredHeight(GetNode().Size().x)};
}

void Text::Draw(Painter& painter) {
    _block.Draw(painter, GetNode().LocalRect(), GetColor());
}

}  // namespace od
