#pragma once

#include <array>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/node.hpp"

namespace od {

/// The look of one box.
struct StageVisuals {
    Sprite bg;
    Sprite sideBoard;
    Sprite topLine;
    Sprite bottomLine;
    Sprite sideLine;
    Sprite doorVisual;
    Sprite lockVisual;
    Sprite lockBrokenVisual;
    /// The tint of the inside in dark mode.
    Color duskShade;

    static StageVisuals Read(const Data& data);
};

/// The looks that the boxes take in turn: `Use<StageVisualSets>()`.
class StageVisualSets {
public:
    StageVisualSets();
    /// `stage` counts from 0 and may lie past the last look.
    const StageVisuals& ForStage(int stage) const { return _stageVisuals[stage % _stageVisuals.size()]; }

private:
    std::vector<StageVisuals> _stageVisuals;
};

/// Draws a square box around its node: the back, the posts and the two flaps of the floor.
class BoxController final : public Component {
public:
    explicit BoxController(const StageVisuals& visuals) : _visuals(visuals) {}
    void OnCreate() override;

    /// The left and the right flap turn about these. Each flap points from its hinge to the middle of the box.
    const std::array<Handle<Node>, 2>& DoorHinges() const { return _doorHinges; }

private:
    StageVisuals _visuals;
    std::array<Handle<Node>, 2> _doorHinges;
};

/// Draws the round-bottomed basket around its node.
class UShapedBox final : public Component {
public:
    void OnCreate() override;
};

}  // namespace od
