/*
 * Simulates one particle system per component and turns its particles into meshes. Each late
 * update runs `Step`, which first moves and ages the particles and then emits new ones for the
 * time that passed. `Begin` and `Reset` act on one system, while the public controls walk the
 * node's whole subtree. Positions and velocities are kept in the simulation space, so
 * `NewParticle` converts into it and `Draw` converts back to the node's space.
 */
#include "engine/particles/particle_system.hpp"

namespace od {
namespace {

template <class Visit>
void ForEachSystem(const Node& node, const Visit& visit) {
    if (auto* system = node.Get<ParticleSystem>()) visit(*system);
    for (const auto& child : node.Children()) ForEachSystem(*child, visit);
}

Vec2 PointInShape(const ParticleSettings& settings, Vec2 heading, Random& random) {
    switch (settings.shape) {
        // The square root spreads particles evenly over the area: a draw of 0.25 lands at half the
        // radius, and the circle within that holds a quarter of the area.
        case EmitterShape::Circle: return heading * (settings.radius * std::sqrt(random.Value()));
        case EmitterShape::Ring: return heading * settings.radius;
        case EmitterShape::Box: return settings.box * Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
        case EmitterShape::Point: break;
    }
    return {};
}

}  // namespace

void ParticleSystem::OnCreate() {
    // Seeded by the node's id, so the same id repeats the same sequence.
    _random = Random(static_cast<std::uint64_t>(GetNode().Id()));
}

void ParticleSystem::OnEnable() {
    if (_settings.autoplay) Begin();
}

void ParticleSystem::OnDisable() {
    Reset();
}

void ParticleSystem::OnLateUpdate() {
    if (_emitting || !_particles.empty()) {
        // Real time is capped, so that a long stall does not throw the particles far ahead in one
        // step.
        const float delta = _settings.realTime ? std::min(Time::RealDelta(), Time::kLongestFrame) : Time::Delta();
        if (delta > 0) Step(delta * _settings.simulationSpeed);
    }
    // Asked after the step, so the last particle's end is noticed in the same update. The flag
    // falls before the event is raised, so a handler that calls `Play` has its new run awaited
    // too.
    if (_awaitingStop && !IsAlive()) {
        _awaitingStop = false;
        Stopped.Raise();
    }
}

void ParticleSystem::Play() {
    ForEachSystem(GetNode(), [](ParticleSystem& system) {
        if (system.IsRunning()) system.Begin();
    });
}

void ParticleSystem::Stop() {
    // `_awaitingStop` stays set, so `Stopped` is still raised once the remaining particles are
    // gone.
    ForEachSystem(GetNode(), [](ParticleSystem& system) { system._emitting = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(GetNode(), [](ParticleSystem& system) { system.Reset(); });
}

bool ParticleSystem::IsAlive() const {
    bool alive = false;
    ForEachSystem(GetNode(),
                  [&](const ParticleSystem& system) { alive |= system._emitting || !system._particles.empty(); });
    return alive;
}

Vec2 ParticleSystem::ToSimulationSpace(Vec2 worldPoint) const {
    return _settings.space == SimulationSpace::World ? worldPoint : GetNode().ToLocal(worldPoint);
}

Affine ParticleSystem::ToSimulation() const {
    return _settings.space == SimulationSpace::World ? GetNode().LocalToWorld() : Affine();
}

void ParticleSystem::Begin() {
    _emitting = _awaitingStop = true;
    _time = -_settings.startDelay;
    _nextBurst = 0;
    _owed = 0;
    _lastPosition = GetNode().Position();
    // Runs one cycle in advance, in 30 steps: a duration of 3 takes steps of 0.1 seconds. Setting
    // the time to 0 skips the start delay. Particles still flying rule it out, since the steps
    // would age them by a whole cycle.
    if (_settings.looping && _settings.prewarm && _particles.empty()) {
        constexpr int kPrewarmSteps = 30;
        _time = 0;
        for (int step = 0; step < kPrewarmSteps; ++step) Step(_settings.duration / kPrewarmSteps);
    }
}

void ParticleSystem::Reset() {
    _emitting = _awaitingStop = false;
    _particles.clear();
}

void ParticleSystem::Step(float seconds) {
    // Moving comes first, so a particle emitted in this step is first shown at its starting place
    // with age 0.
    MoveParticles(seconds);
    if (_emitting) RunEmission(seconds);
}

void ParticleSystem::MoveParticles(float seconds) {
    // Gravity is scaled to world units for `World` particles but not turned with the node.
    const Vec2 pull = _settings.gravity * ToSimulation().Scale() * seconds;
    // An exponential makes the decay independent of the step length: two steps of 0.1 seconds keep
    // as much speed as one of 0.2.
    const float kept = std::exp(-_settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + pull) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Removing at exactly the lifetime keeps the `life` that `AddQuad` computes below 1.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmission(float seconds) {
    const Vec2 position = GetNode().Position();
    // The last position is updated during the start delay as well, so travel in that time earns no
    // particles later.
    const float travelled = Distance(std::exchange(_lastPosition, position), position);
    // Leaves out the delay's share of a step: going from -0.1 to 0.2 earns 0.2 seconds of
    // emission.
    const float from = std::max(_time, 0.0f);
    _time += seconds;
    if (_time < 0) return;

    const float duration = _settings.duration;
    if (_settings.emissionEnabled) {
        // A single run earns nothing past its end: with a duration of 2, a step from 1.9 to 2.1
        // counts 0.1. A looping one counts it all, as the rest belongs to the next cycle.
        const float until = _settings.looping ? _time : std::min(_time, duration);
        _owed += _settings.rateOverTime.Draw(_random) * (until - from);
        _owed += _settings.rateOverDistance.Draw(_random) * travelled;
        // Only whole particles are emitted and the fraction is carried over: 10 a second for 0.25
        // seconds owes 2.5, so 2 come now and 0.5 waits.
        const float due = std::floor(_owed);
        _owed -= due;
        Emit(RoundToInt(due));
        EmitBurstsUpTo(std::min(_time, duration));
    }
    if (_time < duration) return;
    _emitting = _settings.looping;
    // Keeps the overshoot, so cycles do not drift: 2.1 in a duration of 2 goes on at 0.1. Bursts
    // inside that overshoot come with the next step.
    _time = std::fmod(_time, duration);
    _nextBurst = 0;
}

void ParticleSystem::EmitBurstsUpTo(float time) {
    for (; _nextBurst < _settings.bursts.size() && _settings.bursts[_nextBurst].time <= time; ++_nextBurst) {
        Emit(RoundToInt(_settings.bursts[_nextBurst].count.Draw(_random)));
    }
}

void ParticleSystem::Emit(int count, const EmitParams& params) {
    // The room left is negative when `maxParticles` was lowered below the number flying; the loop
    // then makes none.
    count = std::min(count, _settings.maxParticles - static_cast<int>(_particles.size()));
    for (int made = 0; made < count; ++made) _particles.push_back(NewParticle(params));
}

Particle ParticleSystem::NewParticle(const EmitParams& params) {
    const Affine toSimulation = ToSimulation();
    const Vec2 heading = Vec2(1, 0).Rotated(_settings.direction.Draw(_random));
    // The offset is turned and scaled but not shifted; the node's origin, or the caller's
    // position, is added below. For `Local` particles the transform is the identity.
    const Vec2 offset = toSimulation.ApplyToOffset(PointInShape(_settings, heading, _random));
    return {
        .position = params.position.value_or(toSimulation.origin) + offset,
        .velocity = toSimulation.ApplyToOffset(heading * _settings.speed.Draw(_random)),
        .color = params.color.value_or(_random.Pick(_settings.colors)),
        .size = params.size.value_or(_settings.size.Draw(_random)) * toSimulation.Scale().x,
        .rotation = params.rotation.value_or(_settings.rotation.Draw(_random)),
        .spin = _settings.spin.Draw(_random),
        .flutter = _settings.flutter.Draw(_random),
        .lifetime = _settings.lifetime.Draw(_random),
        .sprite = _random.Pick(_settings.sprites),
    };
}

void ParticleSystem::Draw(Painter& painter, Color tint) {
    if (_particles.empty()) return;
    // Undoes the simulation space: `World` particles are brought into the node's space, where the
    // painter works.
    const Affine toLocal = ToSimulation().Inverse();
    const auto& sprites = _settings.sprites;
    for (auto sprite = sprites.begin(); sprite != sprites.end(); ++sprite) {
        // A sprite may be listed twice, to make it likelier.
        if (std::find(sprites.begin(), sprite, *sprite) != sprite) continue;
        _mesh.Clear();
        float widest = 0;
        for (const Particle& particle : _particles) {
            if (particle.sprite != *sprite) continue;
            AddQuad(particle, toLocal);
            widest = std::max(widest, particle.size);
        }
        painter.DrawMesh(_mesh, *sprite, {widest * toLocal.Scale().x, 0}, tint, _settings.blend);
    }
}

void ParticleSystem::AddQuad(const Particle& particle, const Affine& toLocal) {
    const float life = particle.age / particle.lifetime;
    const Vec2 picture = particle.sprite.Size();
    const float width = particle.size * _settings.sizeOverLife.Evaluate(life);
    // A picture of 64 by 32 drawn 10 wide is 5 high. One without a width is drawn square.
    const float height = width * (picture.x > 0 ? picture.y / picture.x : 1);
    // Shrinks and mirrors the height to suggest turning: at 0.5 turns a second it is edge-on after
    // half a second and upside down after one.
    const float facing = std::cos(2 * kPi * particle.flutter * particle.age);
    const float heading =
        _settings.alignToVelocity ? std::atan2(particle.velocity.y, particle.velocity.x) * kRadiansToDegrees : 0;

    const Affine place =
        toLocal * Affine::From(particle.position, particle.rotation + heading, {width, height * facing});
    const Color32 color = Color32::From(particle.color * _settings.colorOverLife.Evaluate(life));
    // Taking the centre from the unit square's corners makes the quad turn and scale about the
    // particle's position.
    const auto corner = [&](Vec2 uv) { return Vertex{place.Apply(uv - anchor::kCenter), color, uv}; };
    _mesh.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

}  // namespace od
