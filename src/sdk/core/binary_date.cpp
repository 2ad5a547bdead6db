#include "sdk/core/binary_date.hpp"

#include <limits>

#include "engine/core/clock.hpp"

namespace od::sdk {
namespace {

constexpr std::int64_t kLocalMark = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;

}  // namespace

std::int64_t LocalDateToBinary(DateTime local) {
    return Clock::ToUtc(local).Ticks() | kLocalMark;
}

DateTime DateFromBinary(std::int64_t binary) {
    const std::int64_t ticks = binary & kTicksMask;
    if ((binary & kLocalMark) == 0) return DateTime::FromTicks(ticks);
    // East of Greenwich the earliest local dates lie before tick 0 in UTC and are stored wrapped around.
    return ticks > DateTime::kMaxTicks ? DateTime() : Clock::ToLocal(DateTime::FromTicks(ticks));
}

}  // namespace od::sdk
