/*
 * Derives calendar days from the system time and the saved first opening, and sends `Midnight`
 * from either a one-shot timer or a return of focus. Both paths use `_lastDay` to record which day
 * was announced.
 */
#include "app/time_manager_helper.hpp"

#include <cstdlib>

#include "app/saves/global_save_data.hpp"
#include "engine/core/clock.hpp"
#include "sdk/core/time_manager.hpp"

namespace od {

DateTime TimeManagerHelper::Today() {
    return sdk::TimeManager::GetSystemTime().Date();
}

DateTime TimeManagerHelper::FirstDay() {
    return Clock::ToLocal(GlobalSaveData::FirstOpenDate).Date();
}

int TimeManagerHelper::CurrentDayIndex() {
    return Today().DaysSince(FirstDay());
}

int TimeManagerHelper::NthSessionOfTheDay() {
    return GlobalSaveData::NthSessionOfTheDay;
}

int TimeManagerHelper::DayDifference(DateTime before, DateTime later) {
    return std::abs(later.DaysSince(before));
}

int TimeManagerHelper::CalculateSecondsUntilMidnight() {
    const DateTime now = sdk::TimeManager::GetSystemTime();
    // The cast drops the fraction and the 1 makes up for it: 9.6 seconds before midnight gives 10.
    // Waiting only 9 would announce while `Today` is still the old day.
    return static_cast<int>(TotalSeconds(now.Date().AddDays(1) - now)) + 1;
}

void TimeManagerHelper::StartMidnightTimer() {
    if (!_midnightTimer.IsActive()) _midnightTimer = Start(AwaitMidnight());
    _lastDay = Today();
}

void TimeManagerHelper::OnFocus(bool focused) {
    StopMidnightTimer();
    if (!focused) return;
    // Must come before `StartMidnightTimer`, which overwrites `_lastDay`.
    if (!IsToday(_lastDay)) AnnounceNewDay();
    StartMidnightTimer();
}

Routine TimeManagerHelper::AwaitMidnight() {
    co_await Seconds(CalculateSecondsUntilMidnight());
    AnnounceNewDay();
}

void TimeManagerHelper::AnnounceNewDay() {
    _lastDay = Today();
    Send<Midnight>();
}

}  // namespace od
