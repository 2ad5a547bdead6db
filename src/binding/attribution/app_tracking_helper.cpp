/*
 * Listens for four signals of play and passes selected totals on to attribution, each as an event
 * with one integer parameter. OnCreate ties every signal to its own Send method, which filters the
 * number and hands what is left to Track.
 */
#include "binding/attribution/app_tracking_helper.hpp"

#include "gameplay/gameplay_signals.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/managers/app_tracking/app_tracking_manager.hpp"

namespace od {
namespace {

void Track(const char* name, const char* parameter, int value) {
    // Without a tracking manager the event is dropped, not kept for later.
    if (auto* tracking = sdk::MarketingSDK::AppTracking())
        tracking->TrackEvent(name, {{parameter, std::to_string(value)}});
}

}  // namespace

void AppTrackingHelper::OnCreate() {
    Listen<WatermelonReached>(&SendWatermelonReachedEvent);
    Listen<TwoWatermelonsMerged>(&SendTwoWatermelonMergeEvent);
    Listen<ProgressLevelReached>(&SendLevelCompletedEvent);
    Listen<PlayTimeReached>(&SendGamePlayTimeEvent);
}

void AppTrackingHelper::SendWatermelonReachedEvent(int count) {
    if (count <= 10) Track("watermelon_reached", "count", count);
}

void AppTrackingHelper::SendTwoWatermelonMergeEvent(int count) {
    if (count <= 5) Track("two_watermelon_merge", "count", count);
}

void AppTrackingHelper::SendLevelCompletedEvent(int level) {
    // Every fifth level counts up to 50, then every tenth up to 100: 45, 50 and 60 are sent, 55
    // and 110 are not.
    if (level <= 100 && level % (level <= 50 ? 5 : 10) == 0) Track("level_completed", "level", level);
}

void AppTrackingHelper::SendGamePlayTimeEvent(int playTime) {
    if (playTime <= 180 && playTime % 30 == 0) Track("playtime_count", "duration", playTime);
}

}  // namespace od
