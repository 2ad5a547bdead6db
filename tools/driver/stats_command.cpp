/*
 * Gathers timings as the driver runs frames and answers `stats` with a summary of them. `Stats`
 * hears of each frame through `FrameRan`, splits its time with the shared `FrameProfile`, and
 * resets that profile for the next one. `Report` empties what it summarizes, so timings, draw
 * calls and errors cover the time since the last answer, while nodes, listeners, routines and
 * tweens are counted at that moment.
 */
#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>

#include "driver/commands.hpp"
#include "engine/core/log.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/frame_profile.hpp"
#include "engine/scene/scene.hpp"

namespace od::drive {
namespace {

/// How long one part of the frame took, frame by frame.
class Timings {
public:
    void Add(FrameProfile::Duration spent) { _ms.push_back(std::chrono::duration<double, std::milli>(spent).count()); }
    std::size_t Count() const { return _ms.size(); }

    Json TakeSummary() {
        auto ms = std::exchange(_ms, {});
        // Without samples, as when no frame was drawn, one zero keeps the divisor and the indices
        // valid.
        if (ms.empty()) ms.push_back(0);
        std::ranges::sort(ms);
        // The index is that of the nearest rank: 200 samples give 19799 / 100 = 197, the 198th
        // smallest, and a single sample gives 0.
        return {{"mean", std::reduce(ms.begin(), ms.end()) / static_cast<double>(ms.size())},
                {"p99", ms[(ms.size() * 99 - 1) / 100]},
                {"max", ms.back()}};
    }

private:
    std::vector<double> _ms;
};

class Stats : public Scope {
public:
    explicit Stats(Driver& driver) {
        Listen(driver.FrameRan, [this](FrameProfile::Duration spent, bool drawn) { Record(spent, drawn); });
    }

    void Report(Json& answer) {
        // Read before `TakeSummary`, which leaves the timings empty.
        answer["frames"] = _update.Count();
        answer["updateMs"] = _update.TakeSummary();
        answer["physicsMs"] = _physics.TakeSummary();
        answer["drawMs"] = _draw.TakeSummary();
        answer["drawCalls"] = std::exchange(_mostDrawCalls, 0);
        const std::size_t errors = Log::ErrorCount();
        answer["errors"] = errors - std::exchange(_errorsReported, errors);
        answer["nodes"] = Engine::Current().GetScene().NodeCount();
        answer["listeners"] = Activity::LiveCount(Activity::Kind::Listener);
        answer["routines"] = Activity::LiveCount(Activity::Kind::Routine);
        answer["tweens"] = Activity::LiveCount(Activity::Kind::Tween);
    }

private:
    void Record(FrameProfile::Duration spent, bool drawn) {
        // Only drawing is taken off, so the fixed steps count here as well as under physics.
        _update.Add(spent - _profile[Phase::Draw]);
        _physics.Add(_profile[Phase::FixedStep]);
        if (drawn) {
            _draw.Add(_profile[Phase::Draw]);
            _mostDrawCalls = std::max(_mostDrawCalls, Use<Renderer>().DrawCalls());
        }
        _profile.Reset();
    }

    FrameProfile& _profile = Use<FrameProfile>();
    Timings _update;
    Timings _physics;
    Timings _draw;
    int _mostDrawCalls = 0;
    std::size_t _errorsReported = 0;
};

}  // namespace

void AddStatsCommand(Driver& driver) {
    driver.AddCommand("stats",
                      [stats = std::make_shared<Stats>(driver)](const Data&, Json& answer) { stats->Report(answer); });
}

}  // namespace od::drive
