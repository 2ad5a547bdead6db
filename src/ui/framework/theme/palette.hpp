#pragma once

#include "engine/core/color.hpp"
#include "engine/text/text_style.hpp"

namespace od::theme {

inline constexpr Color kCream = Color::Hex(0xFFF6DF);
inline constexpr Color kWood = Color::Hex(0xC98A4B);
inline constexpr Color kCocoa = Color::Hex(0x5B3319);
/// Secondary text on cream.
inline constexpr Color kToffee = Color::Hex(0x94643A);
/// Goes on.
inline constexpr Color kGreen = Color::Hex(0x6CCB3C);
/// Money.
inline constexpr Color kGold = Color::Hex(0xFFC531);
/// An advert or a second choice.
inline constexpr Color kBlue = Color::Hex(0x3FA9F5);
/// Closes or warns.
inline constexpr Color kRed = Color::Hex(0xF0554B);

/// Between the window's edge and anything on it.
inline constexpr float kMargin = 48;
inline constexpr float kSmallestTouch = 120;
inline constexpr float kSmallestText = 32;

/// White with a cocoa outline, on one line that shrinks to fit: reads on any ground.
constexpr TextStyle Outlined(float size, Color color = kWhite) {
    return {.size = size,
            .color = color,
            .outlineColor = kCocoa,
            .outlineWidth = size * 0.085f + 1,
            .shadowOffset = {0, -size * 0.055f},
            .shadowColor = kCocoa,
            .minSize = kSmallestText};
}

/// For cream panels and cards; wraps, then shrinks to fit.
constexpr TextStyle Plain(float size, Color color = kCocoa) {
    return {.size = size, .color = color, .wrap = true, .minSize = kSmallestText};
}

constexpr TextStyle Aligned(TextStyle style, TextAlign align) {
    style.align = align;
    return style;
}

constexpr TextStyle Wrapped(TextStyle style, bool wrap = true) {
    style.wrap = wrap;
    return style;
}

inline constexpr TextStyle kTitleText = Outlined(84);
inline constexpr TextStyle kButtonText = Outlined(60);
inline constexpr TextStyle kHeadingText = Plain(58);
inline constexpr TextStyle kBodyText = Plain(44);
inline constexpr TextStyle kCaptionText = Plain(36, kToffee);

}  // namespace od::theme
