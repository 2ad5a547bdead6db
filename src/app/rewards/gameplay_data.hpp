#pragma once

#include "app/items/item_types.hpp"
#include "engine/core/math.hpp"

namespace od {

/// What a progressive event has the player collect; 1 to 8 are the pieces of index 0 to 7.
OD_ENUM(ProgressiveEventMissionType, None = 0, Cherry = 1, Strawberry = 2, BlueBerry = 3, Lemon = 4, Apple = 5,
        Orange = 6, Pear = 7, Pomegranate = 8, RedPiece = 1001, BluePiece = 1002);

/// How much of one thing a run has earned.
template <class ItemType>
struct GameplayData {
    int amount = 0;
    ItemType itemType{};
    /// The screen point its animation starts from; zero for none.
    Vec2 position = {};

    void Add(int count) { amount += count; }
    void Reset() { amount = 0; }
};

using GameplayConsumableData = GameplayData<ConsumableItemType>;
using GameplayProgressData = GameplayData<ProgressItemType>;
using GameplayProgressiveEventData = GameplayData<ProgressiveEventMissionType>;

/// Everything one run has earned.
struct GameplayResultData {
    GameplayConsumableData gold{0, ConsumableItemType::Gold};
    /// Minutes of unlimited lives.
    GameplayConsumableData health{0, ConsumableItemType::Health};
    GameplayConsumableData skipItTicket{0, ConsumableItemType::SkipItTicket};
    GameplayProgressiveEventData progressiveEvent;
    GameplayProgressData progress{0, ProgressItemType::Star};

    GameplayResultData() = default;
    explicit GameplayResultData(ProgressiveEventMissionType missionType) : progressiveEvent{0, missionType} {}
};

}  // namespace od
