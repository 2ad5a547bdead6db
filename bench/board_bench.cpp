/*
 * Measures what a board full of pieces costs in each frame, first for the update alone and then
 * with drawing. Both benchmarks build a settled `Pile` and wake its pieces before every frame,
 * because bodies at rest would drop out of the physics and make the figures look cheap. The
 * results go out as counters beside the usual timing.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/physics/physics.hpp"
#include "engine/render/renderer.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "gameplay/levels/merge_level.hpp"
#include "gameplay/pieces/game_piece.hpp"
#include "support/bench_engine.hpp"
#include "support/pile.hpp"

namespace od::bench {
namespace {

using Duration = std::chrono::duration<double>;

/// A bare board with a settled pile in which nothing merges.
struct Pile : BenchEngine {
    explicit Pile(int count) {
        // The count reaches the level only through this save, so it has to be written before the
        // controller starts.
        SavePile(count);
        auto& controller = engine.Root().Add<GameplayController>();
        controller.Initialize();
        controller.PrepareGameplay();
        controller.StartGameplay({});
        level = dynamic_cast<MergeLevel*>(controller.CurrentLevel());
        // Comes before the settling frames, in which touching pieces would otherwise merge and
        // leave fewer than `count`.
        GamePiece::OnGamePieceMergeAttempt.RemoveAllListeners();
        RunFrames(240);
    }

    MergeLevel* level = nullptr;
};

/// `updateToPhysics` is to stay under 3, and `nsAbovePhysicsPerPiece` is not to grow with the pile.
void BoardUpdateWithEveryPieceAwake(benchmark::State& state) {
    Pile pile(static_cast<int>(state.range(0)));
    const auto physicsBefore = Use<Physics>().BusyTime();
    Duration update{};
    for (auto _ : state) {
        WakeAll(*pile.level);
        const auto start = std::chrono::steady_clock::now();
        pile.RunFrames();
        update += std::chrono::steady_clock::now() - start;
    }
    // `BusyTime` is a running total, so the difference leaves out the settling.
    const Duration physics = Use<Physics>().BusyTime() - physicsBefore;
    state.counters["updateToPhysics"] = update / physics;
    // With 60 pieces, 1000 rounds, 0.5 s of updates and 0.2 s of physics this gives 5000 ns.
    state.counters["nsAbovePhysicsPerPiece"] =
        (update - physics).count() * 1e9 / static_cast<double>(state.iterations() * state.range(0));
}
BENCHMARK(BoardUpdateWithEveryPieceAwake)->Arg(30)->Arg(60)->Arg(120)->Arg(240);

/// `drawCalls` is to stay at 20 or under.
void BoardDrawnWithSixtyPieces(benchmark::State& state) {
    Pile pile(60);
    const Renderer& renderer = Use<Renderer>();
    do {
        pile.RunFrames(1, true);
    } while (renderer.IsLoading());
    for (auto _ : state) {
        WakeAll(*pile.level);
        pile.RunFrames(1, true);
    }
    state.counters["drawCalls"] = renderer.DrawCalls();
}
BENCHMARK(BoardDrawnWithSixtyPieces)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace od::bench
