#include "binding/ads/ad_break_system.hpp"

#include <fmt/core.h>

#include "app/ads/ad_break_remote_configs.hpp"
#include "app/signals/ad_signals.hpp"
#include "gameplay/gameplay_signals.hpp"
#include "support/engine_test.hpp"

namespace od::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdBreak : public EngineTest {
protected:
    AdBreak() {
        root.AddChild("AdBreakSystem").Add<AdBreakSystem>();
        scope.Listen<AdBreakStarted>([this] { heard.push_back(fmt::format("announce {:.0f}", Time::Elapsed())); });
        scope.Listen<AdBreakShow>([this] { heard.push_back(fmt::format("show {:.0f}", Time::Elapsed())); });
    }
    void Play(double seconds) {
        Send<AdBreakTimerWanted>(true);
        RunSeconds(seconds);
        Send<AdBreakTimerWanted>(false);
    }

    std::vector<std::string> heard;
};

TEST_F(AdBreak, IsSilentUnlessAvailable) {
    Play(130);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(AdBreak, RunsOnlyInALevelAndKeepsItsPlaceWhileStopped) {
    AdBreakRemoteConfigs::IsAdBreakAvailable = true;
    Play(130);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("announce 58", "show 60", "announce 118", "show 120"));

    RunSeconds(70);
    Play(1);
    RunSeconds(9);
    Play(59);
    EXPECT_THAT(heard, ElementsAre("announce 200", "show 210", "announce 268"));
}

TEST_F(AdBreak, AFrequencyBelowTheDelayDoesNotHang) {
    AdBreakRemoteConfigs::IsAdBreakAvailable = true;
    AdBreakRemoteConfigs::AdBreakFrequency = -1;
    Play(3);
    EXPECT_THAT(heard, ElementsAre("announce 0", "show 2", "announce 2"));
}

}  // namespace
}  // namespace od::test
