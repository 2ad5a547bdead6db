#pragma once

#include <vector>

#include "engine/core/curve.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/random.hpp"
#include "engine/render/painter.hpp"

namespace od {

/// A constant, or two ends to draw between: `3` or `[2, 4]` in a data file.
struct MinMax {
    float min = 0;
    float max = 0;

    static MinMax Read(const Data& data);
    float Draw(Random& random) const { return min == max ? min : random.Range(min, max); }
    MinMax operator*(float factor) const { return {min * factor, max * factor}; }
};

/// `Local` particles move with their node; `World` ones stay where they were emitted.
OD_ENUM(SimulationSpace, Local, World);
OD_ENUM(EmitterShape, Point, Circle, Ring, Box);

struct ParticleBurst {
    /// Seconds into the cycle.
    float time = 0;
    MinMax count;

    static ParticleBurst Read(const Data& data);
};

/// One particle system as `docs/effects.md` describes it. Lengths are in its node's units, angles in degrees.
struct ParticleSettings {
    static ParticleSettings Read(const Data& data);
    /// Multiplies every length.
    void ScaleLengths(float factor);

    float duration = 1;
    float startDelay = 0;
    float simulationSpeed = 1;
    bool looping = false;
    /// A looping system starts as if it had already run for a cycle.
    bool prewarm = false;
    /// Plays whenever its node becomes active.
    bool autoplay = false;
    /// Goes on while game time stands still.
    bool realTime = false;
    SimulationSpace space = SimulationSpace::Local;
    int maxParticles = 500;

    bool emissionEnabled = true;
    /// Particles a second, and for each unit that the node travels.
    MinMax rateOverTime;
    MinMax rateOverDistance;
    /// In ascending time.
    std::vector<ParticleBurst> bursts;

    EmitterShape shape = EmitterShape::Point;
    float radius = 0;
    Vec2 box;
    /// Counter-clockwise from the right. On a circle or ring it also picks the place, so particles fly outwards.
    MinMax direction{0, 360};

    MinMax lifetime{1, 1};
    MinMax speed;
    /// The width; the height follows from the sprite.
    MinMax size{32, 32};
    MinMax rotation;
    MinMax spin;
    /// Turns a second about its own horizontal axis, as falling paper does.
    MinMax flutter;
    /// Points the sprite's right side the way it flies.
    bool alignToVelocity = false;
    Vec2 gravity;
    /// The speed falls by a factor of e in 1 / `drag` seconds.
    float drag = 0;

    /// Each particle takes one of each at random.
    std::vector<Sprite> sprites{Sprite()};
    std::vector<Color> colors{kWhite};
    /// Factors over a particle's life, from 0 to 1.
    Gradient colorOverLife;
    Curve sizeOverLife = Curve::Linear(1, 1);
    Blend blend = Blend::Normal;
};

}  // namespace od
