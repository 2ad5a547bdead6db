#pragma once

#include <string>

#include "engine/render/drawable.hpp"
#include "engine/text/text_block.hpp"

namespace od {

/// A label in the world, aligned on its node, or within the node's rectangle if it has one. The style's lengths are in
/// the node's units. Colour, texts and terms work as in `Text`.
class TextRenderer final : public Drawable {
public:
    explicit TextRenderer(const TextStyle& style, int sortingOrder = 0) : Drawable(sortingOrder), _block(style) {
        SetColor(style.color);
    }

    void SetText(std::string text) { _block.SetText(std::move(text)); }
    void SetTerm(std::string term, TermParameters parameters = {}) {
        _block.SetTerm(std::move(term), std::move(parameters));
    }
    const std::string& GetText() const { return _block.GetText(); }
    void SetStyle(const TextStyle& style) {
        _block.SetStyle(style);
        SetColor(style.color);
    }
    Vec2 PreferredSize() const { return _block.NaturalSize(); }

    void OnEnable() override { _block.ExpireTranslation(); }
    void Draw(Painter& painter) override { _block.Draw(painter, GetNode().LocalRect(), GetColor()); }

private:
    mutable TextBlock _block;
};

}  // namespace od
