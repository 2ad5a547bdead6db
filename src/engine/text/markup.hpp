#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/text/text_style.hpp"

namespace od {

struct StyledCharacter {
    char32_t code = 0;
    /// A factor on the style's size.
    float scale = 1;
    std::optional<Color> color;
};

/// Replaces `characters` with those of `text`, with its tags applied. Whatever is not a known tag stays as text.
void ParseMarkup(std::string_view text, const TextStyle& style, std::vector<StyledCharacter>& characters);

}  // namespace od
