/*
 * Converts colours between hex text, floats and bytes, and blends gradient keys; a byte of 255
 * stands for a channel of 1 in both directions.
 */
#include "engine/core/color.hpp"

#include <charconv>

#include "engine/core/math.hpp"

namespace od {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so stopping short of the end
    // refuses "#12345G".
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // "#FF000080" gives 0xFF0000 and an alpha of 128 / 255, about 0.5.
    return text.size() == 7 ? Hex(value) : Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

Color32 Color32::From(Color color) {
    const auto channel = [](float value) { return static_cast<std::uint8_t>(std::lrint(Clamp01(value) * 255)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

Color Color32::ToColor() const {
    const auto channel = [](std::uint8_t value) { return static_cast<float>(value) / 255; };
    return {channel(r), channel(g), channel(b), channel(a)};
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return kWhite;
    // The first key strictly after `time`, so of several keys at one time the last wins, and the
    // two blended below never share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->color;
    const Key& previous = *std::prev(next);
    if (next == keys.end()) return previous.color;
    return Lerp(previous.color, next->color, InverseLerp(previous.time, next->time, time));
}

}  // namespace od
