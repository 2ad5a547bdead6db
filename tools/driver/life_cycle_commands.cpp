#include <cmath>
#include <limits>

#include "driver/commands.hpp"
#include "driver/screen_lookup.hpp"
#include "engine/net/http_client.hpp"
#include "engine/net/reachability.hpp"

namespace od::drive {
namespace {

int FramesToWait(const Data& request) {
    const double frames = request.Has("frames") ? request["frames"].As<double>()
                                                : request["seconds"].As<double>() * Driver::kFramesPerSecond;
    if (!(frames >= 0 && frames < std::numeric_limits<int>::max())) throw CommandError("cannot wait that long");
    return static_cast<int>(std::lround(frames));
}

void RunWait(Driver& driver, const Data& request) {
    const int frames = FramesToWait(request);
    const bool draw = request.Or("draw", false), realTime = request.Or("realTime", false);
    const auto screen = request.Optional<std::string>("until");
    if (!screen) return driver.RunFrames(frames, draw, realTime);
    for (int frame = 0; !IsScreenReady(*screen); ++frame) {
        if (frame == frames || driver.HasQuit()) throw CommandError("time ran out while waiting for " + *screen);
        driver.RunFrames(1, draw, realTime);
    }
}

void SetNetwork(bool on) {
    Use<Reachability>().Force(on ? NetworkReach::LocalNetwork : NetworkReach::None);
    Use<HttpClient>().SetOffline(!on);
}

}  // namespace

void AddLifeCycleCommands(Driver& driver) {
    Engine& engine = driver.GetEngine();
    driver.AddCommand("wait", [&](const Data& request, Json&) { RunWait(driver, request); });
    driver.AddCommand("clock", [&](const Data& request, Json&) {
        driver.GetClock().Advance(SpanOfSeconds(request["seconds"].As<double>()));
    });
    driver.AddCommand("focus", [&](const Data& request, Json&) { engine.SetFocus(request["on"].As<bool>()); });
    driver.AddCommand("pause", [&](const Data& request, Json&) { engine.SetPaused(request["on"].As<bool>()); });
    driver.AddCommand("network", [](const Data& request, Json&) { SetNetwork(request["on"].As<bool>()); });
    driver.AddCommand("quit", [&](const Data&, Json&) { driver.Quit(); });
}

}  // namespace od::drive
