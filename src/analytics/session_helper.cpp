/*
 * Tracks the current session through its id, start time and time spent paused, and keeps the
 * session count in the save. Pause changes drive it: a short pause is added to the waiting time, a
 * long one resets the session, raises the count and then tells the listeners.
 */
#include "analytics/session_helper.hpp"

#include <fmt/core.h>

#include <utility>

#include "analytics/app_utils.hpp"
#include "analytics/qorvmetrics_logs.hpp"
#include "analytics/qorvmetrics_saves.hpp"
#include "engine/core/saturating.hpp"
#include "sdk/core/identity/utils.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "sdk/core/time_manager.hpp"

namespace od::analytics {

using sdk::TimeManager;

SessionHelper::SessionHelper() : _sessionCount(SessionHelperSave::SessionCount) {
    // A stored count of 5 becomes 6; a stored 0 takes the launch count as it is.
    if (_sessionCount != 0) {
        IncrementSessionCount();
    } else {
        SetSessionCount(AppUtils::GetAppLaunchCount());
    }
    ResetSession();
}

TimeSpan SessionHelper::SessionLength() {
    // Must come before the subtraction, as it can change both the start time and the waiting time.
    OnPauseChanged(false);
    return TimeManager::GetUtcTime() - _sessionStartTime - _waitedAtPauseTime;
}

void SessionHelper::OnPauseChanged(bool paused) {
    // A set pause start is itself the paused state, so a repeated call with the same value changes
    // nothing.
    if (paused == _pauseStartTime.has_value()) return;
    const DateTime now = TimeManager::GetUtcTime();
    if (paused) {
        _pauseStartTime = now;
        return;
    }
    const TimeSpan elapsed = now - *std::exchange(_pauseStartTime, std::nullopt);
    // At the default interval a pause of exactly 60 seconds still continues the session.
    if (elapsed <= _renewalInterval) {
        _waitedAtPauseTime += elapsed;
        return;
    }
    ResetSession();
    IncrementSessionCount();
    OnNewSession.Raise();
}

void SessionHelper::ResetSession() {
    _sessionStartTime = TimeManager::GetUtcTime();
    _waitedAtPauseTime = {};
    _sessionId = sdk::Utils::GenerateUUID();
    QorvmetricsLogs::Info("New session id: " + _sessionId);
}

void SessionHelper::SetSessionCount(int count) {
    SessionHelperSave::SessionCount = _sessionCount = count;
    sdk::SaveManager::SaveClass<SessionHelperSave>();
}

void SessionHelper::IncrementSessionCount() {
    SetSessionCount(SaturatingAdd(_sessionCount, 1));
    QorvmetricsLogs::Info(fmt::format("Session count incremented to: {}", _sessionCount));
}

}  // namespace od::analytics
