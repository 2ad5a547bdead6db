#pragma once

#include <optional>

#include "engine/core/color.hpp"
#include "engine/scene/node.hpp"

namespace od {

class LineRenderer;

/// Where something dropped from `start` would first meet the ground or a piece.
std::optional<Vec2> FindLandingPoint(Vec2 start);

/// The dots that run from the current piece down to where it would land.
class TargetLine final : public Component {
public:
    void OnCreate() override;
    void OnLateUpdate() override;

    /// It follows what lies below until `Stop`, or until there is nothing.
    void Move(Vec2 start);
    void Stop();
    bool IsPlaying() const { return _start.has_value(); }
    /// Takes the colours and keeps its own fading.
    void SetColor(Gradient gradient);

private:
    Handle<LineRenderer> _line;
    std::optional<Vec2> _start;
    float _scroll = 0;
};

}  // namespace od
