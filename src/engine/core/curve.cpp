/*
 * Evaluates a curve by finding the two keys around a time and blending their values and slopes.
 */
#include "engine/core/curve.hpp"

#include <algorithm>

namespace od {

Curve Curve::Linear(float from, float to) {
    const float slope = to - from;
    return {{{0, from, slope, slope}, {1, to, slope, slope}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& previous = *std::prev(next);
    if (next == keys.end()) return previous.value;

    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    const float blend = t * t * (3 - 2 * t);
    // The slope terms vanish at both keys. `Linear(2, 6)` at 0.25: the blend adds 4 * 0.15625 =
    // 0.625 and the slopes 0.1875 * (3 - 1) = 0.375, giving 3.
    const float slopes = t * (1 - t) * ((1 - t) * previous.outTangent - t * next->inTangent);
    return previous.value + (next->value - previous.value) * blend + slopes * span;
}

}  // namespace od
