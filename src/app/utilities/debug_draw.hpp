#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

/// Lines over the world, for looking into a fault. Each lasts `seconds` of real time, and at least one frame.
namespace od::QorvHelpers::Debug {

void DrawCircle(Vec2 center, float radius, int segmentCount, Color color, float seconds = 0);
void DrawArrowTip(Vec2 bottomPoint, Vec2 direction, float width, float length, Color color, float seconds = 0);
/// `length` includes the tip.
void DrawArrow(Vec2 pivot, Vec2 direction, float length, float tipSize, Color color, float seconds = 0);
void DrawBounds(const Rect& bounds, Color color, float seconds = 0);

}  // namespace od::QorvHelpers::Debug
