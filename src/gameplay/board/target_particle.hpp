#pragma once

#include "engine/scene/node.hpp"

namespace od {

class ParticleSystem;

/// An aim mark made of falling particles, which live just long enough to reach what lies below.
class TargetParticle final : public Component {
public:
    void OnCreate() override;
    /// It stops when there is nothing below.
    void Move(Vec2 position);

private:
    Handle<ParticleSystem> _system;
};

}  // namespace od
