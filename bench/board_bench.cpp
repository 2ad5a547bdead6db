#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/physics/physics.hpp"
#include "engine/render/renderer.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "gameplay/levels/merge_level.hpp"
#include "gameplay/pieces/game_piece.hpp"
#include "gameplay/stages/stage_unlock_param.hpp"
#include "support/bench_engine.hpp"

namespace od::bench {
namespace {

using Duration = std::chrono::duration<double>;

/// A staged board with a settled pile of `count` pieces of all kinds, small enough to fit, in which nothing merges.
struct Pile : BenchEngine {
    explicit Pile(int count) {
        constexpr int kColumns = 15;
        constexpr float kSpacing = 0.39f;
        StagedODRemoteConfig::StageUnlockParamsJson =
            ToJson(std::vector{StageUnlockParam{0, {.min = 0.4f, .max = 0.5f}, {.min = 1, .max = 2}, {0, 11}, 1}});
        OrchardropSaveData::currentLevel.clear();
        for (int index = 0; index < count; ++index) {
            const Vec2 cell(index % kColumns + Rng().Range(0.0f, 0.2f), index / kColumns);
            OrchardropSaveData::currentLevel.push_back(
                {index % 12, Point::From(Vec2(-2.78f, -3.8f) + cell * kSpacing)});
        }
        auto& controller = engine.Root().Add<GameplayController>();
        controller.Initialize();
        controller.PrepareGameplay();
        controller.StartGameplay({});
        level = dynamic_cast<MergeLevel*>(controller.CurrentLevel());
        GamePiece::OnGamePieceMergeAttempt.RemoveAllListeners();
        RunFrames(240);
    }

    void WakeAll() const {
        for (const GamePiece* piece : level->GamePiecesInUse()) piece->GetBody().AddImpulse({0, 0.05f});
    }

    MergeLevel* level = nullptr;
};

/// `updateToPhysics` is to stay under 3, and `nsAbovePhysicsPerPiece` is not to grow with the pile.
void BoardUpdateWithEveryPieceAwake(benchmark::State& state) {
    Pile pile(static_cast<int>(state.range(0)));
    const auto physicsBefore = Use<Physics>().BusyTime();
    Duration update{};
    for (auto _ : state) {
        pile.WakeAll();
        const auto start = std::chrono::steady_clock::now();
        pile.RunFrames();
        update += std::chrono::steady_clock::now() - start;
    }
    const Duration physics = Use<Physics>().BusyTime() - physicsBefore;
    state.counters["updateToPhysics"] = update / physics;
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
        pile.WakeAll();
        pile.RunFrames(1, true);
    }
    state.counters["drawCalls"] = renderer.DrawCalls();
}
BENCHMARK(BoardDrawnWithSixtyPieces)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace od::bench
