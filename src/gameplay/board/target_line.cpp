/*
 * Casts a ray straight down to find a landing point and draws a scrolling dotted line to it. Move
 * remembers its start, and OnLateUpdate repeats the move every frame while there is one, so the
 * end follows shifting pieces. Stop forgets the start and thereby ends the repetition.
 */
#include "gameplay/board/target_line.hpp"

#include "engine/physics/physics.hpp"
#include "engine/render/line_renderer.hpp"
#include "gameplay/board/board_layout.hpp"

namespace od {
namespace {

constexpr float kDotSize = 0.22f;
constexpr float kDotGap = 0.06f;
constexpr float kScrollSpeed = 0.7f;
constexpr float kAlphaAtEnd = 0.7f;

}  // namespace

std::optional<Vec2> FindLandingPoint(Vec2 start) {
    constexpr LayerMask kObstacles = LayerBit(board_layer::kGround) | LayerBit(board_layer::kGamePiece);
    // A ray has no width, so a piece that would merely be brushed in falling is missed.
    const auto hit = Use<Physics>().Raycast(start, {0, -1}, kObstacles);
    return hit ? std::optional(hit->point) : std::nullopt;
}

void TargetLine::OnCreate() {
    _line = GetNode().Add<LineRenderer>(kDotSize, board_order::kAimLine);
    _line->SetWorldSpace(true);
    _line->SetDashes({kDotSize, kDotGap, "board/aim_dot"});
}

void TargetLine::OnLateUpdate() {
    // Wraps after one dot and one gap, 0.28 units, where the pattern repeats and the jump cannot
    // be seen.
    _scroll = std::fmod(_scroll + Time::Delta() * kScrollSpeed, kDotSize + kDotGap);
    if (_start) Move(*_start);
}

void TargetLine::Move(Vec2 start) {
    const auto target = FindLandingPoint(start);
    if (!target) {
        Stop();
        return;
    }
    _start = start;
    // The top slides from 0.11 above the start to 0.17 below it, but not past the landing point.
    _line->SetPoints({{start.x, std::max(start.y + kDotSize / 2 - _scroll, target->y)}, *target});
}

void TargetLine::Stop() {
    _start.reset();
    _line->SetPoints({});
}

void TargetLine::SetColor(Gradient gradient) {
    // Overwrites the caller's alpha: 1 at the start, 0.85 halfway, 0.7 at the end.
    for (auto& key : gradient.keys) key.color.a = Lerp(1.0f, kAlphaAtEnd, key.time);
    _line->SetGradient(std::move(gradient));
}

}  // namespace od
