#pragma once

#include "engine/core/date_time.hpp"
#include "engine/scene/component.hpp"

namespace od {

/// The game's calendar, in local days. Sends `Midnight` when the day changes in play, or has changed by the time the
/// game regains focus.
class TimeManagerHelper final : public Component, public Singleton<TimeManagerHelper> {
public:
    /// The midnight that began today.
    static DateTime Today();
    /// The day of the first opening.
    static DateTime FirstDay();
    /// 0 on the first day.
    static int CurrentDayIndex();
    static bool IsFirstDay() { return CurrentDayIndex() == 0; }
    /// 0 in a day's first session.
    static int NthSessionOfTheDay();

    static bool IsInSameDay(DateTime a, DateTime b) { return a.Date() == b.Date(); }
    static bool IsToday(DateTime time) { return IsInSameDay(time, Today()); }
    /// Never negative.
    static int DayDifference(DateTime before, DateTime later);
    /// Both ends included.
    static bool IsInBetween(DateTime time, DateTime start, DateTime end) { return start <= time && time <= end; }
    /// Whole seconds, so many that waiting them ends just after midnight.
    static int CalculateSecondsUntilMidnight();

    /// The timer fires once; regaining focus sets it again.
    void StartMidnightTimer();
    void StopMidnightTimer() { _midnightTimer.Stop(); }

    void OnFocus(bool focused) override;

private:
    Routine AwaitMidnight();
    void AnnounceNewDay();

    RoutineHandle _midnightTimer;
    /// The day that listeners know of. The timer runs late after a pause or the computer's sleep, so it may be behind.
    DateTime _lastDay;
};

}  // namespace od
