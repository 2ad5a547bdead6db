#pragma once

#include <string>

#include "app/saves/auto_save_data.hpp"
#include "engine/core/date_time.hpp"
#include "engine/core/enum_names.hpp"

namespace od {

OD_ENUM(ProgressiveEventStatus, Locked = 0, Unlocked = 1, Completed = 2);

struct ProgressiveEventSaveData : AAutoSaveData<ProgressiveEventSaveData> {
    static constexpr int kNoEvent = -1;

    static inline Auto<int> endlessEventIndex = 0;
    static inline Auto<int> eventId = kNoEvent;
    /// Collected towards the current mission.
    static inline Auto<int> progressAmount = 0;
    static inline Auto<int> currentMissionStep = 0;
    /// How often the bar has been filled and begun again in this event.
    static inline Auto<int> fillCount = 0;
    static inline Auto<ProgressiveEventStatus> eventStatus = ProgressiveEventStatus::Locked;
    static inline Auto<std::string> eventName;
    /// A list of `ProgressiveEventRewards`, kept by the manager.
    static inline Auto<std::string> currentRewardsJson;
    // The running event's window, in local time.
    static inline Auto<DateTime> startDate;
    static inline Auto<DateTime> endDate;
    static inline Auto<bool> isSpecial = false;

    OD_SAVE_CLASS("Game.Modules.ProgressiveEvent.ProgressiveEventSaveData", Local, endlessEventIndex, eventId,
                  progressAmount, currentMissionStep, fillCount, eventStatus, eventName, currentRewardsJson, startDate,
                  endDate, isSpecial);
};

}  // namespace od
