#include <benchmark/benchmark.h>

#include "app/saves/global_save_data.hpp"
#include "bench/support/bench_engine.hpp"
#include "game/registration.hpp"
#include "sdk/core/save/save_manager.hpp"

namespace od::bench {
namespace {

/// A pause after one class has changed: its save, and folding the database's journal into the file, which is what
/// keeps a journal that is lost while the game is away from costing anything.
void PauseAfterAChange(benchmark::State& state) {
    BenchEngine game;
    RegisterSaves();
    game.engine.Root().Add<sdk::SaveManager>();
    for ([[maybe_unused]] auto round : state) {
        ++GlobalSaveData::NthSessionOfTheDay;
        game.engine.SetPaused(true);
        state.PauseTiming();
        game.engine.SetPaused(false);
        state.ResumeTiming();
    }
}
BENCHMARK(PauseAfterAChange)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace od::bench
