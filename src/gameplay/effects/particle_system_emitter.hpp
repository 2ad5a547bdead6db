#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/tween/tween.hpp"

namespace od {

class ParticleSystem;

/// How the particles of one emission start, where that differs from the effect's file.
struct ChangeableVariables {
    std::optional<Color> startColor = {};
    /// In world units.
    std::optional<float> startSize = {};
};

struct EmissionRequest {
    /// The emission follows it, and ends with it.
    Handle<Node> target = {};
    /// In the target's space, or in the world without one.
    Vec2 offset = {};
    /// Only an emission that has these can be changed later.
    std::optional<ChangeableVariables> overrides = {};
    /// Reads its look from the effect's file once and for all, leaving `overrides` aside.
    bool readOnce = false;
};

/// Emits for a particle system that is itself not playing, by that system's rates and bursts, for any number of
/// emissions at once. It runs in game time.
class ParticleSystemEmitter final : public Component {
public:
    explicit ParticleSystemEmitter(ParticleSystem& system);
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { StopAll(false); }

    void Emit(int id, const EmissionRequest& request);
    /// `clear` counts for an emission over time; it removes the particles of all, and the others emit again at once.
    void Stop(int id, bool clear);
    void StopAll(bool clear);
    bool IsEmitting(int id) const { return _emissions.contains(id); }

    // For the particles to come, of an emission that has overrides. Without a duration the change is immediate.

    /// A relative size is a factor of the system's own.
    void ChangeSize(int id, float size, bool relative, float seconds, Ease ease);
    void ChangeColor(int id, Color color, float seconds, Ease ease);

private:
    struct Burst {
        float delay = 0;
        int count = 0;
    };

    struct Emission {
        EmissionRequest request;
        bool hasTarget = false;
        /// Since the start delay ended, and within the cycle of bursts.
        float age = 0;
        float cycleTime = 0;
        std::size_t nextBurst = 0;
        /// The seconds and the distance that have not been paid in particles yet.
        float timer = 0;
        float travelled = 0;
        Vec2 lastPoint = {};
        Tween sizeTween = {};
        Tween colorTween = {};
    };

    /// False once it has nothing more to emit.
    bool Advance(Emission& emission, float seconds);
    bool EmitOverTime(Emission& emission, float seconds);
    bool EmitBursts(Emission& emission, float seconds);
    bool EmitOverDistance(Emission& emission);
    void EmitAt(const Emission& emission, Vec2 worldPoint, int count, std::optional<float> rotation = {});
    Vec2 WorldPoint(const Emission& emission) const;
    float CycleSeconds() const;
    Emission* FindChangeable(int id);
    /// Calls `change` with the eased progress, for as long as the emission lasts.
    template <class Change>
    Tween Animate(int id, float seconds, Ease ease, Change change);
    void RestartTimers();

    Handle<ParticleSystem> _particleSystem;
    /// Seconds and distance from one particle to the next; 0 for no emission of that kind.
    float _emissionRateOverTime = 0;
    float _emissionRateOverDistance = 0;
    std::vector<Burst> _bursts;
    std::map<int, Emission> _emissions;
};

}  // namespace od
