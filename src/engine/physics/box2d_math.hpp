#pragma once

#include <box2d/b2_math.h>

#include "engine/core/math.hpp"

namespace od {

inline b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// A number that the solver can square without overflow; what is not a number becomes the value nearest to 0.
inline float Bounded(float value, float min = -1e6f, float max = 1e6f) {
    return std::clamp(std::isnan(value) ? 0 : value, min, max);
}

inline b2Vec2 Bounded(Vec2 vector) {
    return {Bounded(vector.x), Bounded(vector.y)};
}

}  // namespace od
