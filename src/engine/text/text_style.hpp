#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

namespace od {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Lengths are in the node's units. Outline and shadow shrink with the text.
struct TextStyle {
    /// The height of the font's em.
    float size = 44;
    Color color;
    Color outlineColor;
    /// How far the outline reaches beyond the letters.
    float outlineWidth = 0;
    /// No shadow while this is zero; y is up.
    Vec2 shadowOffset;
    Color shadowColor;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    /// A text too large for its rectangle shrinks, down to this size; 0 for never.
    float minSize = 0;
    float lineSpacing = 1;
    /// Reads `<color=#RRGGBB[AA]>`, `<color=red>`, `<size=60>` and `<size=150%>` with their closing tags. Turn it off
    /// for what players type.
    bool richText = true;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace od
