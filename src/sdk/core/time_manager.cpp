/*
 * Takes each current time from the engine's clock and keeps two moments, the first opening and the
 * last leaving, as decimal text in TimeManagerSave. The static methods share that record and need
 * no component. The component ties them to the scene: it makes sure of a first opening when
 * created, and records a leaving on a pause once Activate has run.
 */
#include "sdk/core/time_manager.hpp"

#include <chrono>
#include <limits>
#include <utility>

#include "engine/core/strings.hpp"
#include "engine/scene/engine.hpp"
#include "engine/storage/preferences.hpp"
#include "sdk/core/binary_date.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "sdk/core/time_manager_save.hpp"

namespace od::sdk {
namespace {

Handle<TimeManager> instance;
bool activated = false;

// A span of -1.5 s gives -1. One of 3,000,000,000 s does not fit an int and gives the minimum, so
// even a span far in the future comes out negative.
int WholeSeconds(TimeSpan span) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    return std::in_range<int>(seconds) ? static_cast<int>(seconds) : std::numeric_limits<int>::min();
}

}  // namespace

void TimeManagerSave::SetInitialValues() {
    FirstOpenUnixSeconds = Use<Preferences>().GetString("TimeManager_FirstOpenUnixSeconds");
    GameLeaveTime = Use<Preferences>().GetString("GameLeaveTime");
}

void TimeManager::Create() {
    if (!instance) Engine::Current().Root().AddChild("TimeManager").Add<TimeManager>();
}

void TimeManager::Activate() {
    activated = true;
}

bool TimeManager::IsActivated() {
    return activated;
}

DateTime TimeManager::GetSystemTime() {
    return Engine::Current().GetClock().Now();
}

DateTime TimeManager::GetUtcTime() {
    return Engine::Current().GetClock().UtcNow();
}

std::int64_t TimeManager::GetUtcNowUnixSeconds() {
    return GetUtcTime().UnixSeconds();
}

std::int64_t TimeManager::FirstOpenUtcTimeUnixSeconds() {
    if (const auto stored = ParseNumber<std::int64_t>(TimeManagerSave::FirstOpenUnixSeconds)) return *stored;
    const std::int64_t now = GetUtcNowUnixSeconds();
    TimeManagerSave::FirstOpenUnixSeconds = std::to_string(now);
    SaveManager::SaveClass<TimeManagerSave>();
    return now;
}

// Stores local time because GetOfflinePassedSeconds subtracts it from GetSystemTime; a UTC value
// would shift the result by the zone's offset.
void TimeManager::SetGameLastLeaveTime() {
    TimeManagerSave::GameLeaveTime = std::to_string(LocalDateToBinary(GetSystemTime()));
    SaveManager::SaveClass<TimeManagerSave>();
}

DateTime TimeManager::GetGameLastLeaveTime() {
    const auto stored = ParseNumber<std::int64_t>(TimeManagerSave::GameLeaveTime);
    return stored ? DateFromBinary(*stored) : GetSystemTime();
}

int TimeManager::GetOfflinePassedSeconds() {
    // Read before the clock, so that when nothing is stored and the present stands in, the
    // difference is about zero and not below it.
    const DateTime left = GetGameLastLeaveTime();
    return WholeSeconds(GetSystemTime() - left);
}

int TimeManager::GetSecondsFromCurrentTimeToGivenTime(DateTime localTime) {
    return WholeSeconds(localTime - GetSystemTime());
}

DateTime TimeManager::ChangeTime(DateTime date, int hour, int minute, int second) {
    // Starts from midnight, so 17:20 with 9, 30, 0 becomes 09:30 of the same day, while an hour of
    // 24 would run into the next day.
    return date.Date().AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

DateTime TimeManager::GetUnSetTime() {
    return {1992, 3, 9, 1};
}

bool TimeManager::IsTimeUnset(DateTime time) {
    return time == GetUnSetTime();
}

void TimeManager::OnCreate() {
    // A second component removes its whole node and leaves the first one registered.
    if (instance) {
        GetNode().Destroy();
        return;
    }
    instance = this;
    FirstOpenUtcTimeUnixSeconds();
}

void TimeManager::OnPause(bool paused) {
    if (paused && activated) SetGameLastLeaveTime();
}

}  // namespace od::sdk
