/*
 * Measures how long a text label takes per frame and how many allocations it makes. Both
 * benchmarks hand RunLabelFrames a callback that runs before each timed frame: one leaves the text
 * alone, the other changes it every time.
 */
#include <benchmark/benchmark.h>

#include "engine/text/text.hpp"
#include "support/allocation_counter.hpp"
#include "support/bench_engine.hpp"
#include "support/null_painter.hpp"

namespace od::bench {
namespace {

const TextStyle kOutlined{.size = 60, .outlineWidth = 6, .shadowOffset = {0, -4}, .wrap = true, .minSize = 32};

/// Measures and draws a label once for each text that `nextText` gives it.
template <class NextText>
void RunLabelFrames(benchmark::State& state, NextText nextText) {
    BenchEngine world;
    Text& label = world.engine.Root().AddChild("label").SetSize({600, 200}).Add<Text>(kOutlined);
    test::NullPainter painter;
    const auto frame = [&] {
        label.MeasureLayout(0);
        label.MeasureLayout(1);
        label.Draw(painter);
    };
    label.SetText("Merge two fruit to grow a larger one 0123456789");
    // One frame runs before the counter is built, so the first layout and the first SetText stay
    // out of the count.
    frame();

    const AllocationCounter allocations;
    for ([[maybe_unused]] auto step : state) {
        nextText(label);
        frame();
    }
    // Read before the counter map is touched, since adding an entry to the map allocates too.
    const auto count = static_cast<double>(allocations.Count());
    state.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
}

void RestingLabel(benchmark::State& state) {
    RunLabelFrames(state, [](Text&) {});
}
BENCHMARK(RestingLabel);

void CountingLabel(benchmark::State& state) {
    // The score runs 10001, 10002 up to 99999, then wraps to 10000, so the text keeps five digits.
    RunLabelFrames(state,
                   [score = 0](Text& label) mutable { label.SetText(std::to_string(10'000 + ++score % 90'000)); });
}
BENCHMARK(CountingLabel);

}  // namespace
}  // namespace od::bench
