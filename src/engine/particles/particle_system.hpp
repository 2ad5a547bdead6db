#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/particles/particle_settings.hpp"
#include "engine/scene/node.hpp"

namespace od {

struct Particle {
    /// In the simulation space.
    Vec2 position;
    Vec2 velocity;
    Color color;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float flutter = 0;
    float age = 0;
    float lifetime = 0;
    Sprite sprite;
};

/// What one call of `Emit` does differently from the settings.
struct EmitParams {
    /// The middle of the shape, in the simulation space.
    std::optional<Vec2> position;
    std::optional<Color> color;
    std::optional<float> size;
    std::optional<float> rotation;
};

/// Emits and moves particles; `particle_effect.hpp` makes systems that are also drawn. `Play`, `Stop`, `Clear` and
/// `IsAlive` include the systems on the nodes below. Deactivating its node stops and clears it.
/// It has a generator of its own, so an effect never changes what the game draws from `Rng()`.
class ParticleSystem final : public Component {
public:
    explicit ParticleSystem(ParticleSettings settings) : _settings(std::move(settings)) {}

    /// Changes count for the particles emitted from then on.
    ParticleSettings& Settings() { return _settings; }
    const ParticleSettings& Settings() const { return _settings; }
    /// This system only.
    void SetStartColor(Color color) { _settings.colors.assign(1, color); }

    /// Emits from the beginning of the cycle; particles that are already flying go on. Inactive systems stay still.
    void Play();
    /// Emits no more; the particles live out their time.
    void Stop();
    /// Stops and removes the particles at once, without raising `Stopped`.
    void Clear();
    /// This system only, whether it is playing or not.
    void Emit(int count, const EmitParams& params = {});

    bool IsEmitting() const { return _emitting; }
    bool IsAlive() const;
    std::span<const Particle> Particles() const { return _particles; }
    Vec2 ToSimulationSpace(Vec2 worldPoint) const;

    /// After `Play`, once nothing is emitting and the last particle has gone.
    Event<> Stopped;

    /// With the painter in the node's space.
    void Draw(Painter& painter, Color tint);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    void Begin();
    void Reset();
    void Step(float seconds);
    void MoveParticles(float seconds);
    void RunEmission(float seconds);
    void EmitBurstsUpTo(float time);
    Particle NewParticle(const EmitParams& params);
    void AddQuad(const Particle& particle, const Affine& toLocal);
    /// From the node's space.
    Affine ToSimulation() const;

    ParticleSettings _settings;
    Random _random{0};
    std::vector<Particle> _particles;
    Mesh _mesh;
    /// Into the cycle; negative during the start delay.
    float _time = 0;
    std::size_t _nextBurst = 0;
    /// The part of a particle that the rates have earned and not yet emitted.
    float _owed = 0;
    Vec2 _lastPosition;
    bool _emitting = false;
    bool _awaitingStop = false;
};

}  // namespace od
