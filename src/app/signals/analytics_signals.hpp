#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/signals/screen_id.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/scene/event.hpp"
#include "engine/storage/json_fields.hpp"

namespace od {

// These names are reported in snake case.

OD_ENUM(GameEventType, WatermelonRace = 0);
OD_ENUM(EventJoinType, None = 0, Click = 1, Ad = 2, Iap = 3, Auto = 4);
OD_ENUM(EventMissionType, None = 0, Join = 1, Finish = 2, Leaderboard = 3);

/// Where the player stands in a live event.
struct GameEventReport {
    std::int64_t eventId = 0;
    GameEventType eventType = GameEventType::WatermelonRace;
    EventJoinType joinType = EventJoinType::None;
    std::int64_t missionId = 0;
    EventMissionType missionType = EventMissionType::None;
    int joinCount = 0;
    std::string missionStatus;
    int totalMissions = 0;
    int claimedMissions = 0;

    OD_JSON_FIELDS(eventId, eventType, joinType, missionId, missionType, joinCount, missionStatus, totalMissions,
                   claimedMissions);
};

/// A bundle that the player was shown. Both kinds of type are enumeration names, and are reported in snake case.
struct BundleJoinReport {
    struct Item {
        std::int64_t amount = 0;
        std::string type;

        OD_JSON_FIELDS(amount, type);
    };

    std::string bundleId;
    std::string bundleType;
    std::string bundleName;
    std::string screen;
    /// An item's position is its id.
    std::vector<Item> items;

    OD_JSON_FIELDS(bundleId, bundleType, bundleName, screen, items);
};

/// Request: report a click on a button that has a name rather than a type.
struct NamedClickAnalyticsSignal : Signal<ScreenId, std::string> {};
/// Request: report the screen that opened, and from where.
struct ScreenOpenAnalyticsSignal : Signal<std::string, std::string> {};
struct BundleJoinAnalyticsSignal : Signal<BundleJoinReport> {};
struct GameEventAnalyticsSignal : Signal<GameEventReport> {};

}  // namespace od
