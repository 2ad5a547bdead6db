#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.hpp"
#include "engine/text/text.hpp"

namespace od {

/// Counts the `Text` on its node down to a moment of the device's clock, once a second while it is enabled.
class TimerText final : public Component {
public:
    /// "1d 5h", "02:03:04" or "00:59"; with `dayParts` 1, a day or more is "1d".
    static std::string GetTimeText(TimeSpan span, int dayParts = 2);

    DateTime WaitUntil() const { return _waitUntil; }
    /// Local time. Shows it at once, and completes at once when it is past.
    void SetWaitUntil(DateTime time);
    TimeSpan RemainingWaitTime() const;
    double RemainingWaitTimeInSeconds() const { return TotalSeconds(RemainingWaitTime()); }
    bool IsTimeUp() const { return RemainingWaitTimeInSeconds() < 1; }
    Text& GetText() const { return GetNode().GetOrAdd<Text>(); }
    void CheckComplete(bool done);

    void OnEnable() override { WhileEnabled().Start(Tick()); }

    /// The parts of a time of a day or more: 1 where the room is short.
    int dayParts = 2;
    /// The term shown at the end; without one the last time stays.
    std::optional<std::string> completeText = "Widgets/TimeUp";
    Event<> OnTick;
    Event<> OnComplete;

private:
    Routine Tick();

    DateTime _waitUntil;
    /// Nothing is shown or reported before the first `SetWaitUntil`.
    bool _completed = true;
};

/// A countdown on a dark pill with a clock on its left end. It fills its node.
class TimerWidget final : public Component {
public:
    void SetWaitUntil(DateTime time) { _timerText->SetWaitUntil(time); }
    TimerText& Timer() const { return *_timerText; }
    void OnCreate() override;

    Event<> OnTimerTick;
    Event<> OnTimerEnd;

private:
    Handle<TimerText> _timerText;
};

}  // namespace od
