#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace od {

/// Stops at the ends of `int`; for counters that start from a saved or remote value.
constexpr int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace od
