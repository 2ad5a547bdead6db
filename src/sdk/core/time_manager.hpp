#pragma once

#include <cstdint>

#include "engine/core/date_time.hpp"
#include "engine/scene/component.hpp"

namespace od::sdk {

/// Every "now" of the game and the SDK. The clock readings need only an engine and work on any thread; the component
/// records the first opening and each time the player leaves.
class TimeManager final : public Component {
public:
    /// Adds the component to the scene unless it is there.
    static void Create();
    /// From now on a pause is recorded as the player's leaving.
    static void Activate();
    static bool IsActivated();

    /// Local time.
    static DateTime GetSystemTime();
    static DateTime GetUtcTime();
    static std::int64_t GetUtcNowUnixSeconds();

    /// Records the present moment when none is stored or the stored one is unreadable.
    static std::int64_t FirstOpenUtcTimeUnixSeconds();
    static void SetGameLastLeaveTime();
    /// Local time; now when the player has never left.
    static DateTime GetGameLastLeaveTime();

    // Whole seconds, cut toward zero. A count beyond 32 bits comes out as the smallest int.
    static int GetOfflinePassedSeconds();
    static int GetSecondsFromCurrentTimeToGivenTime(DateTime localTime);

    /// The same day at another time of day.
    static DateTime ChangeTime(DateTime date, int hour, int minute, int second);
    /// Stands for a date that was never set.
    static DateTime GetUnSetTime();
    static bool IsTimeUnset(DateTime time);

    void OnCreate() override;
    void OnPause(bool paused) override;
};

}  // namespace od::sdk
