/*
 * Runs the advert breaks as one endless routine whose position lives in `_next`, outside the
 * routine, so that a restart can pick the cycle up again. Loading the remote config first makes
 * sure that the interval leaves room for play.
 */
#include "binding/ads/ad_break_system.hpp"

#include "app/ads/ad_break_remote_configs.hpp"
#include "app/signals/ad_signals.hpp"
#include "engine/core/log.hpp"
#include "gameplay/gameplay_signals.hpp"

namespace od {
namespace {

// The player needs some play between two breaks.
constexpr float kLeastPlayBetweenBreaks = 10;

}  // namespace

void AdBreakSystem::OnCreate() {
    Listen<AdBreakTimerWanted>([this](bool wanted) { wanted ? StartSystem() : StopSystem(); });
}

void AdBreakSystem::OnRemoteConfigLoaded() {
    using Config = AdBreakRemoteConfigs;
    const float leastFrequency = Config::AdBreakDelay + kLeastPlayBetweenBreaks;
    // With a delay of 5 the least frequency is 15, so a remote 12 is replaced by the default.
    if (Config::AdBreakFrequency < leastFrequency) {
        Log::Warning("Remote AdBreakFrequency is {}, below {}; using {}", Config::AdBreakFrequency, leastFrequency,
                     Config::kDefaultFrequency);
        Config::AdBreakFrequency = Config::kDefaultFrequency;
    }
}

void AdBreakSystem::StartSystem() {
    Restart(_timer, RunTimer());
}

Routine AdBreakSystem::RunTimer() {
    using Config = AdBreakRemoteConfigs;
    for (;;) {
        if (_next == Step::Announce && Config::IsAdBreakAvailable) {
            // Moved on before the wait: if the timer stops during the delay, the next start goes
            // straight to showing.
            _next = Step::Show;
            Send<AdBreakStarted>();
            co_await Seconds(Config::AdBreakDelay);
        }
        if (_next == Step::Show) {
            _next = Step::Rest;
            Send<AdBreakShow>();
        }
        _next = Step::Announce;
        // The announcement delay is part of the period: a frequency of 60 with a delay of 3 waits
        // 57 here and 3 above. When breaks are unavailable this wait just repeats.
        co_await Seconds(double{Config::AdBreakFrequency} - Config::AdBreakDelay);
    }
}

}  // namespace od
