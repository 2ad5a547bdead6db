/*
 * Holds the parts of the float, vector, rectangle and transform helpers that need more than a
 * line. The edge cases give plain values instead of NaN or undefined casts: tiny vectors normalize
 * to zero, and collapsed transforms invert to all zeros.
 */
#include "engine/core/math.hpp"

#include <limits>

namespace od {

bool Approximately(float a, float b) {
    // Relative to the larger value: near 1000 the tolerance is about 0.001. The denormal floor
    // keeps it above zero, so that 0 equals 0 under the strict comparison below.
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::abs(a - b) < tolerance;
}

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // clamp would let NaN through, and casting it to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec2 Vec2::Normalized() const {
    const float length = Length();
    return length > 1e-6f ? *this / length : Vec2();
}

Vec2 Vec2::Rotated(float degrees) const {
    return Affine::From({}, degrees, {1, 1}).ApplyToOffset(*this);
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 low{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
    const Vec2 high{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
    // Rectangles that lie apart would give a negative size, which is held at 0.
    return {low, {std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)}};
}

Rect Rect::Union(const Rect& other) const {
    return Between({std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                   {std::max(Max().x, other.Max().x), std::max(Max().y, other.Max().y)});
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    // Skips the trigonometry for the common unrotated case, with the same result.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(degrees * kDegreesToRadians);
    const float sin = std::sin(degrees * kDegreesToRadians);
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    // Absolute values add up the reach of both axes whatever their direction: a 4 by 2 rectangle
    // turned by 90 degrees gets an extent of about 2 by 4.
    const Vec2 extent{std::abs(xAxis.x * rect.size.x) + std::abs(yAxis.x * rect.size.y),
                      std::abs(xAxis.y * rect.size.x) + std::abs(yAxis.y * rect.size.y)};
    return Rect::Around(Apply(rect.Center()), extent);
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (std::abs(determinant) < 1e-20f) return {{}, {}, {}};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
    // Undoes the move after the axes are inverted, so that the old origin maps back to zero.
    inverse.origin = -inverse.ApplyToOffset(origin);
    return inverse;
}

}  // namespace od
