#pragma once

#include <string>

#include "app/items/item.hpp"
#include "app/lives/player_health.hpp"
#include "app/saves/auto_save_data.hpp"

namespace od {

class Scope;

/// The player's items, switches and play calendar. A change of any of them is written at the end of its frame, an
/// item's once `Initialize` watches it.
struct GlobalSaveData : AAutoSaveData<GlobalSaveData> {
    /// The gold of a player who has not been given the starting gold yet.
    static constexpr int kGoldNeverSet = -1;

    static inline ConsumableItem Gold{ConsumableItemType::Gold, kGoldNeverSet};
    static inline PlayerHealth Health{0};
    static inline ConsumableItem SkipItTicket{ConsumableItemType::SkipItTicket, 0};
    static inline ConsumableItem Hammer{ConsumableItemType::Hammer, 1};
    static inline ConsumableItem Rainbow{ConsumableItemType::Rainbow, 1};
    static inline ProgressItem Level{ProgressItemType::Level, 1};
    static inline ProgressItem ProgressLevel{ProgressItemType::ProgressLevel, 1};
    static inline ProgressItem Star{ProgressItemType::Star, 0};
    static inline ProgressItem Fruit{ProgressItemType::Fruit, 0};

    /// False from a level's start until it is failed or left after a success.
    static inline Auto<bool> isGameplayFinished = false;
    static inline Auto<bool> isProgressSaveTransferred = false;
    /// What has been collected within the current progress level.
    static inline Auto<int> progressLevelAmount = 0;

    static inline Auto<bool> isNotificationEnabled = true;
    static inline Auto<bool> IsMusicEnabled = true;
    static inline Auto<bool> IsSoundEnabled = true;
    static inline Auto<bool> IsHapticEnabled = true;
    static inline Auto<bool> IsDarkModeSet = false;
    static inline Auto<bool> IsDarkModeEnabled = false;

    /// UTC.
    static inline Auto<DateTime> FirstOpenDate;
    /// Local time.
    static inline Auto<DateTime> LastPlayedDay;
    /// 0 in a day's first session.
    static inline Auto<int> NthSessionOfTheDay = 0;
    static inline Auto<int> PreviousLevelIndex = 1;
    static inline Auto<std::string> StartingAppVersion;

    OD_SAVE_CLASS("Game.SaveSystem.GlobalSaveData", Local, Gold, Health, SkipItTicket, Hammer, Rainbow, Level,
                  ProgressLevel, Star, Fruit, isGameplayFinished, isProgressSaveTransferred, progressLevelAmount,
                  isNotificationEnabled, IsMusicEnabled, IsSoundEnabled, IsHapticEnabled, IsDarkModeSet,
                  IsDarkModeEnabled, FirstOpenDate, LastPlayedDay, NthSessionOfTheDay, PreviousLevelIndex,
                  StartingAppVersion);

    /// While `watch` lasts, a change of any item asks for a save.
    static void Initialize(Scope& watch);
};

/// The saved items by type. A type that has no such item throws `std::out_of_range`.
namespace SaveDataExtensions {
ConsumableItem& GetConsumableItem(ConsumableItemType consumableItemType);
InfiniteConsumableItem& GetInfiniteConsumableItem(ConsumableItemType consumableItemType);
ProgressItem& GetProgressItem(ProgressItemType progressItemType);
}  // namespace SaveDataExtensions

}  // namespace od
