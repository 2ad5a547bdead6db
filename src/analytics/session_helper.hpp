#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.hpp"
#include "engine/scene/event.hpp"

namespace od::analytics {

/// Counts sessions and times the current one. A session starts with the helper, and again after every long pause.
class SessionHelper {
public:
    static constexpr int kDefaultRenewalSeconds = 60;

    /// Count the launch first: a fresh install numbers its first session after it.
    SessionHelper();

    int SessionCount() const { return _sessionCount; }
    const std::string& SessionId() const { return _sessionId; }
    /// Without the short pauses; negative after the clock was set back. Asking ends a running pause, which may start a
    /// new session.
    TimeSpan SessionLength();

    void OnPauseChanged(bool paused);
    /// A pause longer than this starts a new session.
    void SetRenewalInterval(int seconds) { _renewalInterval = std::chrono::seconds(seconds); }

    Event<> OnNewSession;

private:
    void ResetSession();
    void SetSessionCount(int count);
    void IncrementSessionCount();

    std::chrono::seconds _renewalInterval{kDefaultRenewalSeconds};
    int _sessionCount = 0;
    std::string _sessionId;
    DateTime _sessionStartTime;
    std::optional<DateTime> _pauseStartTime;
    TimeSpan _waitedAtPauseTime{};
};

}  // namespace od::analytics
