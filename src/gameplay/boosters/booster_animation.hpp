#pragma once

#include <map>

#include "app/items/booster.hpp"
#include "engine/scene/component.hpp"

namespace od {

/// What a booster shows while it acts.
class BoosterAnimation : public Component {
public:
    /// From the booster's button to what it acts on, both in the world.
    virtual void Animate(Vec2 start, Vec2 target) = 0;
};

/// Holds the boosters' animations under its node.
class BoosterAnimationController final : public Component, public Singleton<BoosterAnimationController> {
public:
    void OnCreate() override;

    /// Nothing for a kind without an animation.
    void PlayBoosterFx(Booster booster, Vec2 start, Vec2 target);

private:
    std::map<Booster, Handle<BoosterAnimation>> _boosterAnimations;
};

}  // namespace od
