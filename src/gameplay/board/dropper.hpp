#pragma once

#include <array>

#include "engine/tween/tween.hpp"

namespace od {

/// The bird that carries the piece about to be dropped.
class Dropper final : public Component {
public:
    void OnCreate() override;

    /// Pops up above this spawn point.
    void AppearAt(Vec2 spawnPoint);

    // One of these in every frame.

    /// Holds the piece of that radius.
    void Hold(Vec2 piecePosition, float pieceRadius);
    /// With empty claws, to where the next piece will appear.
    void FlyTowards(float x);

private:
    void Animate(Vec2 position);

    Handle<Node> _bird;
    std::array<Handle<Node>, 2> _wings;
    float _spawnY = 0;
    float _flapPhase = 0;
    Tween _appearance;
};

}  // namespace od
