#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace od {

/// Straight (not premultiplied) RGBA, each channel 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// From "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{1, 1, 1, 0};

/// A colour as a vertex stores it.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// Clamps each channel and rounds halves to even.
    static Color32 From(Color color);
    Color ToColor() const;
    bool operator==(const Color32&) const = default;
};

/// Colours along 0..1, blended linearly between keys and held beyond the outer ones. White without keys.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };
    /// In ascending time.
    std::vector<Key> keys;

    static Gradient Between(Color from, Color to) { return {{{0, from}, {1, to}}}; }
    Color Evaluate(float time) const;
};

}  // namespace od
