#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/common/queueable_defaults.hpp"
#include "app/rewards/gameplay_data.hpp"
#include "app/rewards/menu_data.hpp"
#include "app/rewards/reward_data.hpp"
#include "engine/core/date_time.hpp"
#include "engine/render/sprite.hpp"

namespace od {

/// Local times; both ends belong to it.
struct DateRange {
    DateTime startDate;
    DateTime endDate;

    bool Contains(DateTime time) const { return startDate <= time && time <= endDate; }
    /// "Start: ... End: ...", for checking an event's dates.
    std::string ToString() const;
};

/// Windows of whole days that follow one another, also backwards from `startDate`.
struct EndlessDateRange {
    DateTime startDate;
    int duration = 0;

    /// The window that holds `now`.
    DateRange GetDateRange(DateTime now) const;
    /// Which of `count` events that take turns is on at `now`.
    int IndexAt(DateTime now, int count) const;
};

struct ProgressiveEventMission {
    int targetAmount = 1;
    std::optional<AnyRewardData> rewardData;

    static ProgressiveEventMission Read(const Data& data);
    /// Nothing unless its reward is a chest.
    std::optional<ChestType> Chest() const;
    bool operator==(const ProgressiveEventMission&) const = default;
};

struct ProgressiveEventInfo {
    int eventId = 0;
    /// Also the end of its title's term.
    std::string eventName;
    ProgressiveEventMissionType missionType = ProgressiveEventMissionType::None;
    /// Never empty.
    std::vector<ProgressiveEventMission> missions;

    static ProgressiveEventInfo Read(const Data& data);
};

/// The rotation of events. Its dates are "dd-MM-yyyy" or ISO 8601.
struct ProgressiveEndlessEventInfoList {
    /// Never empty.
    std::vector<ProgressiveEventInfo> infos;
    EndlessDateRange dateRange;

    static ProgressiveEndlessEventInfoList Read(const Data& data);
};

/// An event with dates of its own, which takes the rotation's place while they last.
struct ProgressiveEventSpecial {
    ProgressiveEventInfo info;
    DateRange dateRange;
    Sprite eventImage;

    static ProgressiveEventSpecial Read(const Data& data);
};

/// One rung of the running event's ladder.
struct ProgressiveEventRewards {
    int index = 0;
    std::optional<AnyRewardData> reward;
    bool claimed = false;

    OD_JSON_FIELDS(index, reward, claimed);
    static ProgressiveEventRewards Read(const Data& data) { return FromJson<ProgressiveEventRewards>(data); }
};

/// Names of events in the order they are to come: `{"queue":["A","B"]}`.
using ProgressiveEventQueue = DefaultsQueue;

/// What a level added to the event, and the missions that this completed.
struct ProgressiveEventBarMenuProgressData final : MenuProgressData {
    ProgressiveEventMissionType missionType;
    std::vector<ProgressiveEventMission> missions;

    ProgressiveEventBarMenuProgressData(const GameplayProgressiveEventData& data,
                                        std::vector<ProgressiveEventMission> completed)
        : MenuProgressData(MenuOperationType::LevelEndProgressiveEvent, data.amount, data.position),
          missionType(data.itemType),
          missions(std::move(completed)) {}
};

struct ProgressiveEventMenuRewardData final : MenuRewardData {
    using MenuRewardData::MenuRewardData;
};

}  // namespace od
