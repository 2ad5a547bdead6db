/*
 * Turns amounts into the text shown for them: plain, grouped in thousands, or shortened with a
 * letter. FormatCurrency splits off the sign and passes an unsigned magnitude on, and the short
 * and reward forms build on it.
 */
#include "app/localization/amount_text.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "app/localization/localization_helper.hpp"
#include "engine/core/math.hpp"

namespace od {
namespace {

std::string Grouped(std::uint64_t magnitude, char separator) {
    std::string digits = std::to_string(magnitude);
    // Works from the right, so earlier insertions do not shift later places: 1234567 gets
    // separators at 4 and then 1. The position is signed, so three digits or fewer skip the loop.
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(digits.begin() + at, separator);
    return digits;
}

/// In thousands or millions with up to two decimals, in billions with up to three: "1.5K", "123.46K", "2.147B". From
/// ten billion on, where those decimals would outgrow every counter, four digits count and the letters go on (T, Q):
/// "12.35B", "9223Q". Trailing zeros go.
std::string Abbreviated(std::uint64_t magnitude) {
    struct Unit {
        std::uint64_t size;
        int mostDecimals;
        char letter;
    };
    constexpr std::uint64_t kBillion = 1'000'000'000;
    constexpr int kDigitsPastBillions = 4;
    // Largest first, as the loop takes the first unit that fits.
    constexpr std::array kUnits{Unit{kBillion * kBillion / 1000, 3, 'Q'}, Unit{kBillion * 1000, 3, 'T'},
                                Unit{kBillion, 3, 'B'}, Unit{1'000'000, 2, 'M'}, Unit{1000, 2, 'K'}};
    for (const auto& [size, mostDecimals, letter] : kUnits) {
        if (magnitude < size) continue;
        const auto whole = std::ssize(std::to_string(magnitude / size));
        const auto decimals =
            size < kBillion ? mostDecimals : std::clamp<std::ptrdiff_t>(kDigitsPastBillions - whole, 0, mostDecimals);
        std::uint64_t fractions = 1;
        for (auto place = decimals; place > 0; --place) fractions *= 10;
        const std::uint64_t step = size / fractions;
        // Counts in units of the last decimal shown, rounding half up. For 12,345,678,901 a step
        // is 10,000,000; 1234 steps leave 5,678,901, which rounds to 1235 and reads 12.35B.
        const std::uint64_t steps = magnitude / step + (magnitude % step >= (step + 1) / 2 ? 1 : 0);
        // The added fractions put a 1 in front, which substr drops, so leading zeros survive: for
        // 1050, 100 + 5 gives 105 and then 05, hence 1.05K.
        std::string decimalText = std::to_string(fractions + steps % fractions).substr(1);
        // With only zeros the search gives npos, and npos + 1 is 0, so the whole text goes and the
        // point with it.
        decimalText.erase(decimalText.find_last_not_of('0') + 1);
        return fmt::format("{}{}{}{}", steps / fractions, decimalText.empty() ? "" : ".", decimalText, letter);
    }
    return std::to_string(magnitude);
}

}  // namespace

std::string FormatCurrency(std::int64_t amount, DisplayOption option) {
    if (option == DisplayOption::None) return std::to_string(amount);
    if (option == DisplayOption::Number) return std::to_string(RoundToInt(static_cast<double>(amount)));
    const std::string sign = amount < 0 ? "-" : "";
    // Negated as unsigned, because the lowest 64-bit value has no positive signed counterpart.
    const auto magnitude = amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    if (option == DisplayOption::Abbreviation) return sign + Abbreviated(magnitude);
    return sign + Grouped(magnitude, option == DisplayOption::Dot ? '.' : ',');
}

std::string ShortAmount(std::int64_t amount) {
    return FormatCurrency(amount, DisplayOption::Abbreviation);
}

std::string RewardAmountText(int amount, CountType countType, std::string_view prefix) {
    // A time is shown without the prefix.
    if (countType == CountType::Infinite) return LocalizationHelper::GetTimeAsString(amount, 2);
    return std::string(prefix) + ShortAmount(amount);
}

}  // namespace od
