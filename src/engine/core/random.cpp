/*
 * Both ranges draw from Next, one step of the state per draw, so the order of calls decides the
 * results.
 */
#include "engine/core/random.hpp"

#include <cmath>
#include <cstdlib>

namespace od {

std::uint64_t Random::Next() {
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

int Random::Range(int min, int max) {
    // In 64 bits, as the distance between two ints can overflow int.
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    if (span == 0) return min;
    const auto step = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    // Range(5, 2) has span -3 and steps of 0 to 2, so it draws 5, 4 or 3.
    return static_cast<int>(span > 0 ? min + step : min - step);
}

float Random::Range(float min, float max) {
    constexpr float kSteps = (1 << 24) - 1;
    // 24 bits fit a float exactly, so the fraction reaches both 0 and 1.
    return std::lerp(min, max, static_cast<float>(Next() >> 40) / kSteps);
}

}  // namespace od
