/*
 * Subscribes to the game's progress signals and reports each one twice, first to the SDK's
 * analytics manager and then through `QorvmetricsEventHelper`. `Initialize` puts the subscriptions
 * in one shared scope, and `Dispose` clears that same scope.
 */
#include "binding/analytics/analytics_event_helper.hpp"

#include "app/signals/ui_signals.hpp"
#include "binding/analytics/qorvmetrics_event_helper.hpp"
#include "engine/scene/engine.hpp"
#include "gameplay/gameplay_signals.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/managers/analytics/analytics_manager.hpp"

namespace od {
namespace {

using analytics::ProgressType;
using sdk::LevelStatus;
using sdk::MarketingSDK;

// A type of its own gives these subscriptions a separate scope, so clearing it leaves those of
// other helpers alone.
struct Listeners : Scope {};

void SendNewPieceUnlockedEvent(int index, const std::string& /*name*/, const PieceVisuals& /*visuals*/) {
    MarketingSDK::Analytics()->LogGenericEventWithParams("NewPieceUnlocked", {{"index", index}});
    QorvmetricsEventHelper::SendNewPieceUnlockedEvent(index);
}

void SendNewGameProgressLevelEvent(int level) {
    MarketingSDK::Analytics()->LogGenericEventWithParams("NewGameProgressLevel", {{"level", level}});
    QorvmetricsEventHelper::SendGameProgressLevelEvent(level);
}

void SendLevelEvent(int previous, int level, LevelStatus status, ProgressType type) {
    // The SDK's event has no place for the previous level here, so `previous` goes to the other
    // client alone.
    MarketingSDK::Analytics()->LogLevelEvent({.progressIndex = level, .id = "0", .status = status});
    QorvmetricsEventHelper::SendLevelEvent(previous, level, type);
}

}  // namespace

void AnalyticsEventHelper::Initialize() {
    // Without the SDK nothing subscribes, which is why the senders above can use `Analytics()`
    // unchecked.
    if (!MarketingSDK::Instance()) return;
    Scope& scope = Use<Listeners>();
    scope.Listen<OpenNewGameProgressLevelPopup>(&SendNewGameProgressLevelEvent);
    scope.Listen<OpenNewPieceUnlockedPopup>(&SendNewPieceUnlockedEvent);
    // The signal carries just the two level numbers, so the lambda adds the status in both
    // clients' terms.
    scope.Listen<LevelRunStarted>(
        [](int previous, int level) { SendLevelEvent(previous, level, LevelStatus::Start, ProgressType::Start); });
    scope.Listen<LevelRunSkipped>(
        [](int previous, int level) { SendLevelEvent(previous, level, LevelStatus::Skip, ProgressType::Skip); });
}

void AnalyticsEventHelper::Dispose() {
    Use<Listeners>().Clear();
}

}  // namespace od
