#pragma once

#include <optional>

#include "engine/core/math.hpp"

/// Small stateless helpers. The game is flat, so "XY" is the plane of the screen and the only one.
namespace od::QorvHelpers {

namespace Math {
/// From one range to another, without clamping. An empty source range gives `toMin`.
float ReMap(float value, float fromMin, float fromMax, float toMin, float toMax);
}  // namespace Math

namespace Physics {
/// Where two segments meet, their ends included; nothing for parallel ones.
std::optional<Vec2> LineLineIntersection(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);
}  // namespace Physics

namespace Random {
Vec2 OnUnitCircle();
bool Bool();
/// 1 or -1.
int Sign();
float GetGaussianDistributedRandom(float mean, float sigma);
/// Bell-shaped around the middle of the range, and never outside it.
float GetGaussianDistributedRange(float min, float max);
}  // namespace Random

namespace Vector {
Vec2 AngleToDirectionXY(float radians);
/// In radians.
float DirectionXYToAngle(Vec2 direction);
/// Counter-clockwise.
Vec2 RotatePointAroundPivot(Vec2 point, Vec2 pivot, float degrees);
/// A figure of eight reaching `shapeSize` from the origin, traced once as `factor` runs from 0 to 1.
Vec2 SampleFromEightShape(Vec2 shapeSize, float factor);
}  // namespace Vector

}  // namespace od::QorvHelpers
