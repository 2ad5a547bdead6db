/*
 * Offers range remapping, segment intersection, random draws and vector helpers for the plane. The
 * random functions take their numbers from `Rng()` and build on one another: `Sign` asks `Bool`,
 * and the bounded bell curve narrows the unbounded one.
 */
#include "app/utilities/qorv_helpers.hpp"

#include "engine/scene/engine.hpp"

namespace od::QorvHelpers {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

float Math::ReMap(float value, float fromMin, float fromMax, float toMin, float toMax) {
    // Mapping 5 from 0..10 to 100..200 gives 150. The equality test avoids a division by zero.
    return fromMin == fromMax ? toMin : Lerp(toMin, toMax, (value - fromMin) / (fromMax - fromMin));
}

std::optional<Vec2> Physics::LineLineIntersection(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    const float denominator = Cross(a2 - a1, b2 - b1);
    // Zero also when a segment has no length, and for overlapping segments on one line.
    if (denominator == 0) return std::nullopt;
    // Fractions along each segment, which must lie in 0..1. For (0,0)-(2,2) and (0,2)-(2,0) the
    // denominator is -8 and both fractions are -4 / -8 = 0.5, so they meet at (1, 1).
    const float alongA = Cross(b1 - a1, b2 - b1) / denominator;
    const float alongB = Cross(b1 - a1, a2 - a1) / denominator;
    if (alongA != Clamp01(alongA) || alongB != Clamp01(alongB)) return std::nullopt;
    return Lerp(a1, a2, alongA);
}

Vec2 Random::OnUnitCircle() {
    return Vector::AngleToDirectionXY(Rng().Range(0.0f, 2 * kPi));
}

bool Random::Bool() {
    return Rng().Range(0, 2) == 1;
}

int Random::Sign() {
    return Bool() ? 1 : -1;
}

float Random::GetGaussianDistributedRandom(float mean, float sigma) {
    // The polar method.
    while (true) {
        const float u = Rng().Range(-1.0f, 1.0f);
        const float v = Rng().Range(-1.0f, 1.0f);
        const float s = u * u + v * v;
        // Zero would break the logarithm and the division, and points outside the unit circle
        // would spoil the distribution, so both are drawn again.
        if (s > 0 && s < 1) return u * std::sqrt(-2 * std::log(s) / s) * sigma + mean;
    }
}

float Random::GetGaussianDistributedRange(float min, float max) {
    constexpr float kSigmasAcross = 7;
    // For 0..14 the mean is 7 and sigma 2, which puts the ends 3.5 sigmas out. Rarer values are
    // clamped to the ends.
    const float value = GetGaussianDistributedRandom((min + max) / 2, (max - min) / kSigmasAcross);
    // `std::clamp` needs ordered bounds, so a reversed range is put in order here.
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

Vec2 Vector::AngleToDirectionXY(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

float Vector::DirectionXYToAngle(Vec2 direction) {
    return std::atan2(direction.y, direction.x);
}

Vec2 Vector::RotatePointAroundPivot(Vec2 point, Vec2 pivot, float degrees) {
    return pivot + (point - pivot).Rotated(degrees);
}

Vec2 Vector::SampleFromEightShape(Vec2 shapeSize, float factor) {
    const float turn = 2 * kPi * factor;
    return Vec2(std::sin(turn), -std::sin(2 * turn)) * shapeSize;
}

}  // namespace od::QorvHelpers
