/*
 * Checks when in-level ad breaks are announced and, a short delay later, shown. The first fixture
 * drives the system alone, switching its timer by signal and recording the second at which each
 * announcement or show is heard. The second plays the whole game with unusable remote values and
 * counts the same signals.
 */
#include "binding/ads/ad_break_system.hpp"

#include <fmt/core.h>

#include "app/ads/ad_break_remote_configs.hpp"
#include "app/signals/ad_signals.hpp"
#include "gameplay/gameplay_signals.hpp"
#include "sdk/core/remote_config/remote_config_registry.hpp"
#include "support/engine_test.hpp"
#include "support/game_test.hpp"

namespace od::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdBreak : public EngineTest {
protected:
    AdBreak() : system(root.AddChild("AdBreakSystem").Add<AdBreakSystem>()) {
        scope.Listen<AdBreakStarted>([this] { heard.push_back(fmt::format("announce {:.0f}", Time::Elapsed())); });
        scope.Listen<AdBreakShow>([this] { heard.push_back(fmt::format("show {:.0f}", Time::Elapsed())); });
    }
    void Play(double seconds) {
        Send<AdBreakTimerWanted>(true);
        RunSeconds(seconds);
        Send<AdBreakTimerWanted>(false);
    }

    AdBreakSystem& system;
    std::vector<std::string> heard;
};

TEST_F(AdBreak, IsSilentUnlessAvailable) {
    Play(130);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(AdBreak, RunsOnlyInALevelAndKeepsItsPlaceWhileStopped) {
    AdBreakRemoteConfigs::IsAdBreakAvailable = true;
    Play(130);
    // Frequency 60 and delay 2 put the announcement at 60 - 2 = 58 and the show at 60; the next
    // round counts from that show.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("announce 58", "show 60", "announce 118", "show 120"));

    RunSeconds(70);
    Play(1);
    RunSeconds(9);
    Play(59);
    // Waits run out by the clock but are acted on only while the timer is wanted. The announcement
    // due at 120 + 58 = 178 comes at 200, its show, due at 202, comes at 210, and the next wait
    // ends at 210 + 58 = 268.
    EXPECT_THAT(heard, ElementsAre("announce 200", "show 210", "announce 268"));
}

TEST_F(AdBreak, AFrequencyBelowTheDelayDoesNotHang) {
    AdBreakRemoteConfigs::IsAdBreakAvailable = true;
    // Set directly, the value bypasses the correction on loading, so the wait of -1 - 2 seconds is
    // over at once; the delay still holds the show back to 2.
    AdBreakRemoteConfigs::AdBreakFrequency = -1;
    Play(3);
    EXPECT_THAT(heard, ElementsAre("announce 0", "show 2", "announce 2"));
}

TEST_F(AdBreak, TimesThatWouldHaveBreaksFollowOneAnotherGiveWayToTheDefaults) {
    using Config = AdBreakRemoteConfigs;
    // Frequency and delay as fetched, and as used.
    const std::tuple<float, float, float, float> cases[] = {
        {0, 0, 60, 2},  {60, 0.5f, 60, 2}, {60, 31, 60, 2},  {11.5f, 2, 60, 2},
        {12, 2, 12, 2}, {40, 30, 40, 30},  {39, 30, 60, 30}, {-1, 2, 60, 2},
    };
    sdk::RemoteConfigRegistry registry;
    registry.Add<Config>();
    const auto fetch = [&](std::string_view name, float value) {
        for (const sdk::RemoteKey& key : registry.Keys()) {
            if (key.Name() == name) key.Assign(fmt::format("{}", value));
        }
    };
    // A delay must lie within 1 to 30, and the frequency at least 10 above it: with a delay of 30,
    // 40 stays and 39 becomes 60.
    for (const auto& [frequency, delay, usedFrequency, usedDelay] : cases) {
        fetch("AdBreakFrequency", frequency);
        fetch("AdBreakDelay", delay);
        system.OnRemoteConfigLoaded();
        EXPECT_EQ(Config::AdBreakFrequency, usedFrequency) << frequency << " " << delay;
        EXPECT_EQ(Config::AdBreakDelay, usedDelay) << frequency << " " << delay;
    }
    EXPECT_THAT(log.Text(), testing::HasSubstr("Remote AdBreakDelay is 0.5, outside 1 to 30; using 2"));
    EXPECT_THAT(log.Text(), testing::HasSubstr("Remote AdBreakFrequency is 11.5, below 12; using 60"));
}

class AdBreakInTheGame : public GameTest {
protected:
    template <class S>
    const int& Count() {
        // The listener's copy keeps the number alive after the return, so the reference lasts as
        // long as the listener.
        const auto count = std::make_shared<int>(0);
        scope.Listen<S>([count] { ++*count; });
        return *count;
    }
};

TEST_F(AdBreakInTheGame, ComesOnlyInALevelAndAtAPlayablePaceWhateverTheRemoteValues) {
    Launch({.remote = R"({"IsAdBreakAvailable": true, "AdBreakFrequency": 0, "AdBreakDelay": 0})"});
    WaitFor("MenuWindow");
    const int& announced = Count<AdBreakStarted>();
    const int& shown = Count<AdBreakShow>();
    Tap("playButton");
    WaitFor("GameplayWindow");
    // The zeros have given way to 60 and 2, so both signals fall between seconds 57 and 61.
    RunSeconds(57);
    EXPECT_EQ(announced, 0);
    RunSeconds(4);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(shown, 1);

    // Left for the menu a few seconds into the next wait, the timer rests until the next level.
    WaitFor("GameplayWindow", 5);
    Tap("homeButton");
    WaitFor("MenuWindow");
    RunSeconds(120);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(shown, 1);
    Tap("playButton");
    WaitFor("GameplayWindow");
    EXPECT_EQ(announced, 2);
}

}  // namespace
}  // namespace od::test
