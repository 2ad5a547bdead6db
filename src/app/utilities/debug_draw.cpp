/*
 * Draws circles, arrows and rectangles as polylines in the world. Each shape is worked out as a
 * list of points and passed to `DrawLine`, which puts it on a new node under the root. That node
 * carries its own expiry routine, so callers have nothing to keep or remove.
 */
#include "app/utilities/debug_draw.hpp"

#include <limits>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/scene/engine.hpp"

namespace od::QorvHelpers::Debug {
namespace {

constexpr float kLineWidth = 0.02f;

// Runs on a component of the very node it destroys, so destroying the node must stay its last
// step.
Routine Expire(Handle<Node> node, float seconds) {
    if (seconds > 0) co_await RealSeconds(seconds);
    node->Destroy();
}

void DrawLine(const std::vector<Vec2>& points, Color color, float seconds) {
    Node& node = Engine::Current().Root().AddChild("DebugLine");
    auto& line = node.Add<LineRenderer>(kLineWidth, std::numeric_limits<int>::max());
    line.SetPoints(points);
    line.SetColor(color);
    line.Start(Expire(node, seconds));
}

}  // namespace

void DrawCircle(Vec2 center, float radius, int segmentCount, Color color, float seconds) {
    if (segmentCount <= 0) return;
    std::vector<Vec2> points;
    // The end is included so that the last point falls on the first and closes the ring: 4
    // segments give 5 points, at 0, 90, 180, 270 and 360 degrees.
    for (int index = 0; index <= segmentCount; ++index) {
        points.push_back(center +
                         Vec2(radius, 0).Rotated(360 * static_cast<float>(index) / static_cast<float>(segmentCount)));
    }
    DrawLine(points, color, seconds);
}

void DrawArrowTip(Vec2 bottomPoint, Vec2 direction, float width, float length, Color color, float seconds) {
    const Vec2 side = direction.Normalized().Rotated(90) * (width / 2);
    const Vec2 tip = bottomPoint + direction * length;
    DrawLine({tip, bottomPoint - side, bottomPoint + side, tip}, color, seconds);
}

void DrawArrow(Vec2 pivot, Vec2 direction, float length, float tipSize, Color color, float seconds) {
    if (length < tipSize) {
        Log::Error("Gizmo Helper DrawArrow : Tip size can't be smaller than length!");
        return;
    }
    // With length 5 and tip size 1, the shaft ends 4 from the pivot and the tip reaches 5. A tip
    // longer than the arrow would put the neck behind the pivot.
    const Vec2 neck = pivot + direction.Normalized() * (length - tipSize);
    DrawLine({pivot, neck}, color, seconds);
    DrawArrowTip(neck, direction.Normalized(), tipSize, tipSize, color, seconds);
}

void DrawBounds(const Rect& bounds, Color color, float seconds) {
    DrawLine({bounds.min, bounds.At({0, 1}), bounds.Max(), bounds.At({1, 0}), bounds.min}, color, seconds);
}

}  // namespace od::QorvHelpers::Debug
