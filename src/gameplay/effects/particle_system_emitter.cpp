/*
 * Runs any number of independent emissions through one shared particle system. Emit creates an
 * emission with its own clocks, target and look, and OnUpdate advances it until its time, distance
 * and burst sources have all finished or its target has gone. Size and colour changes alter the
 * look kept in the emission, which EmitAt reads for each new particle. The particles themselves
 * belong to the shared system, so clearing them affects every emission.
 */
#include "gameplay/effects/particle_system_emitter.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/scene/engine.hpp"

namespace od {
namespace {

float IntervalOf(MinMax rate) {
    const float drawn = rate.Draw(Rng());
    // A rate of 20 becomes an interval of 0.05; 0 means that this source is off, and callers check
    // for it before they divide.
    return drawn > 0 ? 1 / drawn : 0;
}

/// Takes the whole intervals out of `store` and answers how many there were.
int TakeWhole(float& store, float interval) {
    // A store of 0.17 with an interval of 0.05 answers 3 and keeps 0.02 for the next call. A
    // negative store, as during a start delay, answers 0 and stays as it is.
    const float count = std::max(std::floor(store / interval), 0.0f);
    store -= count * interval;
    return RoundToInt(count);
}

}  // namespace

ParticleSystemEmitter::ParticleSystemEmitter(ParticleSystem& system) : _particleSystem(system) {}

void ParticleSystemEmitter::OnCreate() {
    const ParticleSettings& settings = _particleSystem->Settings();
    // Both members hold intervals, not rates: seconds and distance for each particle. They are
    // drawn once, so all emissions of this system share them.
    _emissionRateOverTime = IntervalOf(settings.rateOverTime);
    _emissionRateOverDistance = IntervalOf(settings.rateOverDistance);
    for (const ParticleBurst& burst : settings.bursts) {
        _bursts.push_back({burst.time, static_cast<int>(burst.count.Draw(Rng()))});
    }
}

void ParticleSystemEmitter::Emit(int id, const EmissionRequest& request) {
    const ParticleSettings& settings = _particleSystem->Settings();
    if (!settings.emissionEnabled || !IsRunning()) return;
    // With prewarm the timer starts one full interval in, so the first particle comes at once.
    // Otherwise it starts below 0: a delay of 0.5 has to run out before the first interval begins
    // to count.
    const float start = settings.prewarm ? _emissionRateOverTime : -settings.startDelay;
    Emission emission{.request = request,
                      .hasTarget = static_cast<bool>(request.target),
                      .age = start,
                      .cycleTime = -settings.startDelay,
                      .timer = start};
    if (request.readOnce) emission.request.overrides.reset();
    // Set before the first step, so that the way travelled is measured from the starting place.
    emission.lastPoint = WorldPoint(emission);
    // An emission that is finished at once, such as a single burst at time 0 without a loop, has
    // emitted here and is not stored.
    if (Advance(emission, 0)) _emissions[id] = std::move(emission);
}

void ParticleSystemEmitter::OnUpdate() {
    for (auto entry = _emissions.begin(); entry != _emissions.end();) {
        entry = Advance(entry->second, Time::Delta()) ? std::next(entry) : _emissions.erase(entry);
    }
}

bool ParticleSystemEmitter::Advance(Emission& emission, float seconds) {
    // hasTarget remembers that there was a target, which tells an emission whose target has gone
    // from one that never had any.
    if (emission.hasTarget && !emission.request.target) return false;
    // Each source runs into its own variable; joining the calls with || would skip the later ones
    // once one had answered true.
    const bool overTime = EmitOverTime(emission, seconds);
    const bool overDistance = EmitOverDistance(emission);
    const bool bursts = EmitBursts(emission, seconds);
    return overTime || overDistance || bursts;
}

bool ParticleSystemEmitter::EmitOverTime(Emission& emission, float seconds) {
    if (_emissionRateOverTime <= 0) return false;
    if (!_particleSystem->Settings().looping && emission.age >= CycleSeconds()) return false;
    emission.age += seconds;
    emission.timer += seconds;
    EmitAt(emission, WorldPoint(emission), TakeWhole(emission.timer, _emissionRateOverTime));
    return true;
}

bool ParticleSystemEmitter::EmitBursts(Emission& emission, float seconds) {
    if (_bursts.empty()) return false;
    const ParticleSettings& settings = _particleSystem->Settings();
    emission.cycleTime += seconds;
    // The clock runs in real seconds and burst delays in effect time: at speed 2, 0.4 seconds make
    // 0.8, so a burst at 0.75 is due. During a start delay the value is negative and holds back
    // even a burst at 0.
    const float due = std::min(emission.cycleTime * settings.simulationSpeed, settings.duration);
    for (; emission.nextBurst < _bursts.size() && _bursts[emission.nextBurst].delay <= due; ++emission.nextBurst) {
        EmitAt(emission, WorldPoint(emission), _bursts[emission.nextBurst].count);
    }

    const bool isCycleOver = emission.cycleTime >= CycleSeconds();
    if (!settings.looping) return !isCycleOver && emission.nextBurst < _bursts.size();
    if (isCycleOver) {
        // Subtracting keeps the overshoot: a clock at 2.03 in a cycle of 2 goes on from 0.03, so
        // loops do not drift.
        emission.cycleTime -= CycleSeconds();
        emission.nextBurst = 0;
    }
    return true;
}

bool ParticleSystemEmitter::EmitOverDistance(Emission& emission) {
    const ParticleSettings& settings = _particleSystem->Settings();
    if (_emissionRateOverDistance <= 0 || !settings.looping || !emission.hasTarget) return false;
    const Vec2 point = WorldPoint(emission);
    const Vec2 step = point - std::exchange(emission.lastPoint, point);
    emission.travelled += step.Length();

    const float rotation = settings.rotation.min + emission.request.target->LocalRotation();
    // The cap limits what one long jump can emit. TakeWhole has already removed all whole
    // intervals, so those above the cap are dropped, not made up later.
    const int count = std::min(TakeWhole(emission.travelled, _emissionRateOverDistance), settings.maxParticles);
    // Spreads the particles along the path, the farthest back first. With an interval of 0.5 and
    // 1.2 travelled, two are due and 0.2 is left, so they stand 0.7 and 0.2 behind the present
    // point.
    for (int behind = count - 1; behind >= 0; --behind) {
        const float distance = emission.travelled + static_cast<float>(behind) * _emissionRateOverDistance;
        EmitAt(emission, point - step.Normalized() * distance, 1, rotation);
    }
    return true;
}

void ParticleSystemEmitter::EmitAt(const Emission& emission, Vec2 worldPoint, int count,
                                   std::optional<float> rotation) {
    const ChangeableVariables look = emission.request.overrides.value_or(ChangeableVariables());
    EmitParams params{_particleSystem->ToSimulationSpace(worldPoint), std::nullopt, look.startSize, rotation};
    if (look.startColor) params.color = Color32::From(*look.startColor).ToColor();
    _particleSystem->Emit(count, params);
}

Vec2 ParticleSystemEmitter::WorldPoint(const Emission& emission) const {
    const Vec2 point = emission.request.offset + GetNode().LocalPosition();
    // With a target the point is local to it, so the emission follows as the target moves.
    return emission.hasTarget ? emission.request.target->ToWorld(point) : point;
}

float ParticleSystemEmitter::CycleSeconds() const {
    // A duration of 3 at speed 2 lasts 1.5 seconds.
    return _particleSystem->Settings().duration / _particleSystem->Settings().simulationSpeed;
}

void ParticleSystemEmitter::Stop(int id, bool clear) {
    // The particles are wiped only if this id was still emitting and the effect emits over time.
    // The wipe also takes those of other emissions, so their timers are restarted to fill the gap.
    if (_emissions.erase(id) == 0 || !clear || _emissionRateOverTime <= 0) return;
    _particleSystem->Clear();
    RestartTimers();
}

void ParticleSystemEmitter::StopAll(bool clear) {
    _emissions.clear();
    // Size and colour tweens have nothing left to change once the emissions are gone.
    Tweens().KillAll();
    if (clear) _particleSystem->Clear();
}

ParticleSystemEmitter::Emission* ParticleSystemEmitter::FindChangeable(int id) {
    const auto found = _emissions.find(id);
    return found != _emissions.end() && found->second.request.overrides ? &found->second : nullptr;
}

template <class Change>
Tween ParticleSystemEmitter::Animate(int id, float seconds, Ease ease, Change change) {
    const auto apply = [this, id, change](float progress) {
        // Looked up by id at each step, because the emission may have been erased while the tween
        // runs; a kept pointer would then dangle.
        Emission* emission = FindChangeable(id);
        if (!emission) return;
        change(*emission->request.overrides, progress);
        RestartTimers();
    };
    if (seconds > 0) return Tweens().Value(0, 1, seconds, apply).Ease(ease);
    // Without a duration the final value is applied at once and the returned tween is empty.
    apply(1);
    return {};
}

void ParticleSystemEmitter::ChangeSize(int id, float size, bool relative, float seconds, Ease ease) {
    Emission* emission = FindChangeable(id);
    if (!emission) return;
    const float ownSize = _particleSystem->Settings().size.max;
    const float from = emission->request.overrides->startSize.value_or(ownSize);
    // A relative size is a factor on the system's own size, not on the present one: 1.5 with an
    // own size of 2 aims at 3.
    const float to = relative ? size * ownSize : size;
    // The running tween ends first, or two would write the same size. The new one starts from the
    // size reached so far.
    emission->sizeTween.Kill();
    emission->sizeTween =
        Animate(id, seconds, ease, [=](ChangeableVariables& look, float t) { look.startSize = Lerp(from, to, t); });
}

void ParticleSystemEmitter::ChangeColor(int id, Color color, float seconds, Ease ease) {
    Emission* emission = FindChangeable(id);
    if (!emission) return;
    // Starts from the colour reached so far, or from the first of the system's own if none has
    // been set.
    const Color from = emission->request.overrides->startColor.value_or(_particleSystem->Settings().colors.front());
    emission->colorTween.Kill();
    emission->colorTween =
        Animate(id, seconds, ease, [=](ChangeableVariables& look, float t) { look.startColor = Lerp(from, color, t); });
}

void ParticleSystemEmitter::RestartTimers() {
    // A full interval makes the next update emit at least one particle, so a changed look shows
    // without waiting. This applies to every emission of the system.
    for (auto& [id, emission] : _emissions) emission.timer = _emissionRateOverTime;
}

}  // namespace od
