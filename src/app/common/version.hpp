#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string_view>

namespace od {

/// Two to four numbers. One that is missing counts as lower than 0, so 1.3 is lower than 1.3.0.
struct Version {
    static constexpr int kMissing = -1;
    std::array<int, 4> numbers{0, 0, kMissing, kMissing};

    /// From "1.3.0"; nothing for any other shape of text.
    static std::optional<Version> Parse(std::string_view text);
    auto operator<=>(const Version&) const = default;
};

}  // namespace od
