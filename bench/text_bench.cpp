#include <benchmark/benchmark.h>

#include "engine/render/painter.hpp"
#include "engine/text/text.hpp"
#include "support/allocation_counter.hpp"
#include "support/bench_engine.hpp"

namespace od::bench {
namespace {

const TextStyle kOutlined{.size = 60, .outlineWidth = 6, .shadowOffset = {0, -4}, .wrap = true, .minSize = 32};

/// Leaves only the label's own work to be measured.
class NullPainter final : public Painter {
public:
    void SetView(const Rect&) override {}
    void SetClip(const std::optional<Rect>&) override {}
    void SetTransform(const Affine&, float) override {}
    float PixelsPerUnit() const override { return 1; }
    void DrawSprite(Sprite, const Rect&, Color, Blend) override {}
    void DrawMesh(const Mesh&, Sprite, Vec2, Color, Blend) override {}
};

/// Measures and draws a label once for each text that `nextText` gives it.
template <class NextText>
void RunLabelFrames(benchmark::State& state, NextText nextText) {
    BenchEngine world;
    Text& label = world.engine.Root().AddChild("label").SetSize({600, 200}).Add<Text>(kOutlined);
    NullPainter painter;
    const auto frame = [&] {
        label.MeasureLayout(0);
        label.MeasureLayout(1);
        label.Draw(painter);
    };
    label.SetText("Merge two fruit to grow a larger one 0123456789");
    frame();

    const AllocationCounter allocations;
    for ([[maybe_unused]] auto step : state) {
        nextText(label);
        frame();
    }
    const auto count = static_cast<double>(allocations.Count());
    state.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
}

void RestingLabel(benchmark::State& state) {
    RunLabelFrames(state, [](Text&) {});
}
BENCHMARK(RestingLabel);

void CountingLabel(benchmark::State& state) {
    RunLabelFrames(state, [score = 0](Text& label) mutable { label.SetText(std::to_string(10'000 + ++score % 90'000)); });
}
BENCHMARK(CountingLabel);

}  // namespace
}  // namespace od::bench
