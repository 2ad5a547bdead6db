/*
 * Turns a string with colour and size tags into a list of characters that each carry their own
 * scale and colour. ParseMarkup decodes the text once and walks it, handing whatever stands
 * between angle brackets to `apply`. A tag that is understood changes one of two stacks and
 * vanishes; anything else is copied as text. Each character takes the top of both stacks.
 */
#include "engine/text/markup.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/strings.hpp"

namespace od {
namespace {

constexpr float kSmallestScale = 0.1f;
constexpr float kLargestScale = 10;
constexpr std::pair<std::string_view, Color> kNamedColors[] = {{"red", Color::Hex(0xF0554B)},
                                                               {"green", Color::Hex(0x6CCB3C)},
                                                               {"blue", Color::Hex(0x3FA9F5)},
                                                               {"yellow", Color::Hex(0xFFC531)},
                                                               {"white", kWhite},
                                                               {"black", kBlack}};

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, color] : kNamedColors) {
        if (name == value) return color;
    }
    return Color::Parse(value);
}

// A percentage is a factor on the base size and a plain number is a size in its units: with a base
// of 20, both "150%" and "30" give 1.5. The comparison is negated so that NaN fails too.
std::optional<float> ParseScale(std::string_view value, float baseSize) {
    const bool percent = value.ends_with('%');
    const auto number = ParseNumber<float>(value.substr(0, value.size() - percent));
    if (!number || !(*number > 0) || baseSize <= 0) return std::nullopt;
    return std::clamp(*number / (percent ? 100 : baseSize), kSmallestScale, kLargestScale);
}

/// The open tags of one kind.
template <class Value>
class TagStack {
public:
    // A value that could not be parsed opens nothing and returns false, which leaves the tag
    // visible as text.
    bool Open(std::optional<Value> value) {
        if (value) _values.push_back(*value);
        return value.has_value();
    }
    // A closing tag without an opening one is accepted, so it disappears and changes nothing.
    bool Close() {
        if (!_values.empty()) _values.pop_back();
        return true;
    }
    std::optional<Value> Top() const { return _values.empty() ? std::nullopt : std::optional(_values.back()); }

private:
    std::vector<Value> _values;
};

}  // namespace

void ParseMarkup(std::string_view text, const TextStyle& style, std::vector<StyledCharacter>& characters) {
    // The kinds have separate stacks, so their tags may overlap. The innermost size replaces the
    // outer one and isn't multiplied by it.
    TagStack<Color> colors;
    TagStack<float> scales;
    const auto apply = [&](std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) return colors.Open(ParseColor(value));
        if (tag.starts_with("size=")) return scales.Open(ParseScale(value, style.size));
        return (tag == "/color" && colors.Close()) || (tag == "/size" && scales.Close());
    };

    characters.clear();
    const std::u32string codes = DecodeUtf8(text);
    for (std::size_t index = 0; index < codes.size(); ++index) {
        if (codes[index] == U'<' && style.richText) {
            // Stops at another opening bracket as well, so a lone "less than" sign stays as text
            // and a tag after it still works.
            const std::size_t end = codes.find_first_of(U"<>", index + 1);
            const bool closed = end != codes.npos && codes[end] == U'>';
            if (closed && apply(EncodeUtf8(std::u32string_view(codes).substr(index + 1, end - index - 1)))) {
                index = end;
                continue;
            }
        }
        characters.push_back({codes[index], scales.Top().value_or(1), colors.Top()});
    }
}

}  // namespace od
