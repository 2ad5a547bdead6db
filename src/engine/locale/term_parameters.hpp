#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <vector>

namespace od {

/// What one `{NAME}` placeholder of a translation becomes. A value that is itself a term is translated.
struct TermParameter {
    std::string name;
    std::string value;

    TermParameter(std::string placeholder, std::string text) : name(std::move(placeholder)), value(std::move(text)) {}
    TermParameter(std::string placeholder, std::integral auto number)
        : TermParameter(std::move(placeholder), std::to_string(number)) {}
    bool operator==(const TermParameter&) const = default;
};

/// Written as `{{"COUNT", 3}, {"FRUIT", "Fruits/Apple"}}`.
using TermParameters = std::vector<TermParameter>;

}  // namespace od
