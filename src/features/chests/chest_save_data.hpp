#pragma once

#include <string>

#include "app/saves/auto_save_data.hpp"
#include "engine/core/enum_names.hpp"

namespace od {

struct ChestSaveData : AAutoSaveData<ChestSaveData> {
    // The queue positions of the next chests.
    static inline Auto<int> levelChestIndex = 0;
    static inline Auto<int> starChestIndex = 0;
    /// The unopened chests, oldest first; `ChestManager` keeps it up to date.
    static inline Auto<std::string> savedChestJson;
    // How many were generated.
    static inline Auto<int> smallChestIndex = 0;
    static inline Auto<int> mediumChestIndex = 0;
    static inline Auto<int> largeChestIndex = 0;

    OD_SAVE_CLASS("Game.Chest.ChestSaveData", Local, levelChestIndex, starChestIndex, savedChestJson, smallChestIndex,
                  mediumChestIndex, largeChestIndex);
};

OD_ENUM(ChestEventStatus, Locked = 0, Unlocked = 1, InProgress = 2, Completed = 3, Claimed = 4);

struct ChestEventSaveData {
    ChestEventStatus eventStatus = ChestEventStatus::Locked;
    int currentProgressCount = 0;
    /// The position in the queue of targets.
    int index = 0;
    /// Chests earned so far.
    int totalClaimCount = 0;

    OD_JSON_FIELDS(eventStatus, currentProgressCount, index, totalClaimCount);
};

struct LevelChestSaveData : AAutoSaveData<LevelChestSaveData> {
    static inline Auto<ChestEventSaveData> ChestSaveData;
    OD_SAVE_CLASS("Game.Modules.ChestEvent.LevelChest.LevelChestSaveData", Local, ChestSaveData);
};

struct StarChestSaveData : AAutoSaveData<StarChestSaveData> {
    static inline Auto<ChestEventSaveData> EventSaveData;
    OD_SAVE_CLASS("Game.Modules.ChestEvent.StarChest.StarChestSaveData", Local, EventSaveData);
};

}  // namespace od
