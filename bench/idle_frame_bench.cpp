/*
 * Checks that a frame of a quiet scene allocates no memory, and marks the benchmark as failed if
 * one does. The scene first runs for 300 frames, so that bodies come to rest and buffers reach
 * their size before counting begins.
 */
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.hpp"
#include "bench/support/bench_engine.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/body.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"

namespace od::bench {
namespace {

Routine WaitForEver() {
    co_await Until([] { return false; });
}

/// Resting bodies, idle buttons and waiting routines: a frame in which nothing changes must allocate nothing.
void IdleFrame(benchmark::State& state) {
    constexpr int kOfEach = 60, kFramesToSettle = 300;
    BenchEngine bench;
    Use<Input>();
    Node& board = bench.engine.Root().AddChild("board");
    // The balls stand at x = 0, 2 and so on up to 118, so a floor from -1 to 120 lies under them
    // all.
    board.AddChild("floor").Add<Body>(BodyType::Static, EdgeShape{{{-1, 0}, {2 * kOfEach, 0}}});
    Node& canvas = bench.engine.Root().AddChild("canvas");
    canvas.Add<Canvas>(0);
    for (int index = 0; index < kOfEach; ++index) {
        Node& ball = board.AddChild("ball").SetLocalPosition({2.0f * static_cast<float>(index), 1});
        ball.Add<Body>(BodyType::Dynamic, CircleShape{});
        canvas.AddChild("button").Add<Button>().Start(WaitForEver());
    }
    bench.RunFrames(kFramesToSettle);

    std::size_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Made anew in each round, so that only the frame is counted.
        const AllocationCounter counter;
        bench.RunFrames();
        allocations += counter.Count();
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations > 0) state.SkipWithError("an idle frame allocated");
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace od::bench
