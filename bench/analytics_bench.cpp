#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <fstream>

#include "app/signals/item_signals.hpp"
#include "bench/support/bench_engine.hpp"
#include "binding/analytics/qorvmetrics_event_helper.hpp"
#include "engine/core/log.hpp"
#include "engine/net/reachability.hpp"
#include "game/registration.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "sdk/core/settings.hpp"

namespace od::bench {
namespace {

/// From a game signal to a line in the cache, for the largest of the frequent events, with that many files waiting.
void RecordAnalyticsEvent(benchmark::State& state) {
    using Stopwatch = std::chrono::steady_clock;
    constexpr std::chrono::microseconds kBudget(200);

    const sdk::Settings shipped = sdk::Settings::Get();
    sdk::Settings::Get().isActiveQorvmetrics = true;
    sdk::Settings::Get().modules = {{true, sdk::ModuleType::Analytic, {"com.qorvane.marketingsdk.qorvmetrics"}}};
    BenchEngine bench;
    const auto folder = bench.dataDir.Path() / "QorvmetricsCache/Events";
    std::filesystem::create_directories(folder);
    for (int file = 0; file < state.range(0); ++file)
        std::ofstream(folder / fmt::format("events_{}.dat", file)) << '\n';
    RegisterSaves();
    RegisterPlatforms();
    bench.engine.Root().Add<sdk::SaveManager>();
    bench.engine.Root().AddChild("MarketingSDK").Add<sdk::MarketingSDK>();
    QorvmetricsEventHelper::Initialize();

    const DiffEventPayload change{{DiffReason::wheel, DiffReasonAction::wheel_claimed}, DiffItemId::gold};
    const std::size_t errors = Log::ErrorCount();
    Stopwatch::duration total{};
    for ([[maybe_unused]] auto round : state) {
        bench.engine.RunFrame(0.1, false);  // so that new files are begun, as in play
        const auto start = Stopwatch::now();
        Send<ItemDiff>(change);
        const auto took = Stopwatch::now() - start;
        total += took;
        state.SetIterationTime(std::chrono::duration<double>(took).count());
    }
    if (Log::ErrorCount() != errors) state.SkipWithError("an event was dropped");
    if (total > kBudget * state.iterations()) state.SkipWithError("an event costs more than 0.2 ms");
    sdk::Settings::Get() = shipped;
}
BENCHMARK(RecordAnalyticsEvent)->Arg(0)->Arg(20'000)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

/// What an event pays for the network's reach that it reports: the kept answer, or asking the system as the poll does.
void ReadNetworkReach(benchmark::State& state) {
    Reachability reach;
    const bool asksTheSystem = state.range(0) != 0;
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(asksTheSystem ? reach.Poll() : reach.Current());
}
BENCHMARK(ReadNetworkReach)->ArgName("asksTheSystem")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace od::bench
