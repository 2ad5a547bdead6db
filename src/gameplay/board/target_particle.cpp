/*
 * Marks the aim with a stream of particles whose lifetime is refitted to the drop at each Move.
 */
#include "gameplay/board/target_particle.hpp"

#include "engine/particles/particle_effect.hpp"
#include "gameplay/board/board_layout.hpp"
#include "gameplay/board/target_line.hpp"

namespace od {

void TargetParticle::OnCreate() {
    _system = AddWorldEffect(GetNode(), "aim_trickle", board_order::kAimLine);
}

void TargetParticle::Move(Vec2 position) {
    GetNode().SetPosition(position);
    const auto target = FindLandingPoint(position);
    if (!target) {
        _system->Clear();
        return;
    }
    ParticleSettings& settings = _system->Settings();
    // A drop of 4 units at a top speed of 8 gives 0.5 s. The lower bound keeps the lifetime above
    // zero when the obstacle is right at the start.
    const float seconds = std::max((position.y - target->y) / settings.speed.max, Time::kFixedStep);
    settings.lifetime = {seconds, seconds};
    if (!_system->IsEmitting()) _system->Play();
}

}  // namespace od
