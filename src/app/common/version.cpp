/*
 * Turns dotted text into a `Version` whose unwritten trailing numbers stay `kMissing`: "1.3"
 * becomes 1, 3, -1, -1, which sorts below the 1, 3, 0, -1 of "1.3.0".
 */
#include "app/common/version.hpp"

#include "engine/core/strings.hpp"

namespace od {

std::optional<Version> Version::Parse(std::string_view text) {
    Version version;
    const auto pieces = Split(text, '.');
    if (pieces.size() < 2 || pieces.size() > version.numbers.size()) return std::nullopt;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const auto number = ParseNumber<int>(Trim(pieces[index]));
        if (!number || *number < 0) return std::nullopt;
        version.numbers[index] = *number;
    }
    return version;
}

}  // namespace od
