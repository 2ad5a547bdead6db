/*
 * Sets the cost of a whole engine frame against a bare Box2D step on the same pile, and counts the
 * allocations of frames with the pile at rest. `EnginePile` and `BarePile` build the same box and
 * circles from the shared constants and `StartOf`, so what differs in time is what the engine
 * adds. Both settle in their constructors, before anything is measured.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>

#include "engine/physics/box2d_math.hpp"
#include "engine/physics/physics.hpp"
#include "support/allocation_counter.hpp"
#include "support/bench_engine.hpp"

namespace od::bench {
namespace {

constexpr int kCircles = 60;
constexpr float kRadius = 0.35f;
constexpr int kFramesToSettle = 600;
/// Enough to keep a body awake.
constexpr Vec2 kNudge{0, 0.05f};
// Left wall, floor and right wall as one open line, without a lid.
constexpr Vec2 kBox[] = {{-3, 20}, {-3, 0}, {3, 0}, {3, 20}};

// Seven to a row, with odd rows shifted by 0.1 so that circles do not balance exactly on one
// another. Index 8 is column 1 of row 1 and starts at (-1.6, 2).
Vec2 StartOf(int index) {
    return {-2.5f + 0.8f * static_cast<float>(index % 7) + 0.1f * static_cast<float>(index / 7 % 2), 1 + index / 7};
}

struct EnginePile : BenchEngine {
    EnginePile() {
        engine.Root().AddChild("Box").Add<Body>(BodyType::Static, EdgeShape{{std::begin(kBox), std::end(kBox)}});
        for (int index = 0; index < kCircles; ++index) {
            Node& node = engine.Root().AddChild("Circle").SetPosition(StartOf(index));
            bodies.push_back(&node.Add<Body>(BodyType::Dynamic, CircleShape{kRadius}));
        }
        RunFrames(kFramesToSettle);
    }

    std::vector<Body*> bodies;
};

struct BarePile {
    BarePile() {
        b2BodyDef definition;
        b2Body* box = world.CreateBody(&definition);
        // Each edge joins a point to the one before it, so four points make three edges.
        for (std::size_t index = 1; index < std::size(kBox); ++index) {
            b2EdgeShape edge;
            edge.SetTwoSided(ToBox2D(kBox[index - 1]), ToBox2D(kBox[index]));
            box->CreateFixture(&edge, 0)->SetFriction(PhysicsMaterial().friction);
        }
        b2CircleShape circle;
        circle.m_radius = kRadius;
        definition.type = b2_dynamicBody;
        for (int index = 0; index < kCircles; ++index) {
            definition.position = ToBox2D(StartOf(index));
            bodies.push_back(world.CreateBody(&definition));
            // The density is one over the circle's area, which gives each circle a mass of 1:
            // about 2.6 times 0.385.
            bodies.back()
                ->CreateFixture(&circle, 1 / (kPi * kRadius * kRadius))
                ->SetFriction(PhysicsMaterial().friction);
        }
        for (int frame = 0; frame < kFramesToSettle; ++frame) Step();
    }

    void Step() { world.Step(Time::kFixedStep, Physics::kVelocityIterations, Physics::kPositionIterations); }

    b2World world{{0, -9.81f}};
    std::vector<b2Body*> bodies;
};

/// Both in turn, so that they share the machine's load. `frameToBareStep` is to stay under 2.
void EngineFrameAgainstBareStep(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    EnginePile pile;
    BarePile bare;
    std::chrono::duration<double> frames{}, steps{};
    for (auto _ : state) {
        // Both piles are nudged before the clock starts, so the nudging itself is in neither time.
        for (Body* body : pile.bodies) body->AddImpulse(kNudge);
        for (b2Body* body : bare.bodies) body->ApplyLinearImpulseToCenter(ToBox2D(kNudge), true);
        const auto start = Clock::now();
        pile.RunFrames();
        const auto middle = Clock::now();
        bare.Step();
        steps += Clock::now() - middle;
        frames += middle - start;
    }
    state.counters["frameToBareStep"] = frames / steps;
    state.counters["bareStepUs"] = steps.count() * 1e6 / static_cast<double>(state.iterations());
}
BENCHMARK(EngineFrameAgainstBareStep);

/// `allocations` is to be 0.
void EngineFrameWithAPileAtRest(benchmark::State& state) {
    EnginePile pile;
    // Made after the pile, whose building and settling allocate.
    const AllocationCounter allocations;
    for (auto _ : state) pile.RunFrames();
    state.counters["allocations"] = static_cast<double>(allocations.Count());
}
BENCHMARK(EngineFrameWithAPileAtRest);

}  // namespace
}  // namespace od::bench
