#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/items/item_types.hpp"

namespace od {

/// "1234567", "1.234.567", "1,234,567" or "1.23M"; `Number` is the first, held to the range of `int`.
enum class DisplayOption { None, Dot, Comma, Abbreviation, Number };

std::string FormatCurrency(std::int64_t amount, DisplayOption option);

/// An amount as every counter, price and reward shows it, shortened as the gold counter is, to seven characters at most
/// and a sign: "999", "1.5K", "123.46K", "2.147B", "9223Q".
std::string ShortAmount(std::int64_t amount);

/// A reward's amount as it is shown: minutes of unlimited use as a time of two parts ("1d 5h"), any other count
/// shortened after `prefix` ("x12", "1.5K").
std::string RewardAmountText(int amount, CountType countType, std::string_view prefix = "");

}  // namespace od
