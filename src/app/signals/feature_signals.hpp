#pragma once

#include <string>
#include <vector>

#include "app/items/diff_info.hpp"
#include "app/rewards/gameplay_data.hpp"
#include "app/rewards/reward_data.hpp"
#include "engine/core/date_time.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/event.hpp"

namespace od {

namespace sdk {
struct IAPProductMeta;
}
class IUnlockable;
struct DiffedChestData;
struct GamePieceDataContainer;
struct MenuProgressData;
struct ProgressiveEventMission;
struct WheelPieceSaveItem;

OD_ENUM(TournamentState, NotEligible = 0, ComingSoon = 1, OnGoing = 2, Finished = 3, RewardClaimed = 4, NotStarted = 5);
OD_ENUM(WheelSpinState, None = 0, Locked = 1, NotAvailable = 2, RvSpinAvailable = 3, FreeSpinAvailable = 4);

struct ProgressiveEventTitle {
    ProgressiveEventMissionType missionType = ProgressiveEventMissionType::None;
    std::string name;
};

struct ProgressiveEventPrize {
    Sprite sprite;
    int amount = 0;
};

/// A gated feature asks to be unlocked once its conditions are met.
struct AddUnlockable : Signal<IUnlockable*> {};
/// A gated feature was locked or unlocked.
struct LockChanged : Signal<IUnlockable*> {};

struct WeeklyDailyRewardClaimed : Signal<> {};
/// A new day, a reset or a claim has changed the weekly daily reward.
struct DailyRewardRefreshed : Signal<> {};

/// Request: add what a level collected to the progressive event.
struct CurrentProgressiveEventGameData : Signal<GameplayProgressiveEventData, DiffInfo> {};
/// It was added, and completed these missions.
struct CurrentProgressiveEventGameDataGiven
    : Signal<GameplayProgressiveEventData, std::vector<ProgressiveEventMission>, DiffInfo> {};
/// A progressive event has opened, and runs until this time.
struct ProgressiveEventUnlocked : Signal<DateTime, ProgressiveEventTitle, ProgressiveEventPrize> {};
struct NextProgressiveEventStarted : Signal<> {};
struct ProgressiveEventInfoFetched : Signal<> {};
struct ProgressiveEventAnimation : Signal<Vec2, ConsumableRewardData> {};
/// The event's reward animation has finished.
struct ProgressiveEventRewardGiven : Signal<> {};
struct ProgressiveEventRewardPopupClosed : Signal<> {};
/// The last mission was completed.
struct ProgressiveEventCompleted : Signal<> {};

/// Request: fill a chest of this type and add it to the saved chests.
struct GenerateGenericChest : Signal<ChestType, DiffInfo> {};
/// Request: add a chest with these contents to the saved chests.
struct GeneratePredefinedChest : Signal<DiffedChestData> {};
/// Request: show the chest-opening screen in its turn.
struct ChestToBeOpened : Signal<ChestType> {};
/// Request: show it at once.
struct OpenChestInstant : Signal<ChestType> {};
struct ChestOpened : Signal<ChestType, std::vector<ConsumableRewardData>, DiffInfo> {};
struct ChestClaimed : Signal<ChestType, DiffInfo> {};
struct ChestEventRewardClaimedGiven : Signal<ProgressItemType, DiffInfo> {};

struct PiggyBankClaimableChanged : Signal<bool> {};
struct PiggyBankEnded : Signal<> {};
/// The piggy bank's price has arrived.
struct PiggyBankIAPInfoUpdated : Signal<> {};

struct TournamentRankUpdated : Signal<MenuProgressData, DiffInfo> {};
/// Old state, new state.
struct TournamentStateChanged : Signal<TournamentState, TournamentState> {};
struct TournamentBotScoreChanged : Signal<> {};
/// The tournament's reward popup has finished.
struct TournamentRewardGiven : Signal<> {};
struct TournamentUIAnimationCompleted : Signal<> {};

struct WheelSpinStateChanged : Signal<WheelSpinState> {};
struct WheelSpinUIStarted : Signal<> {};
struct WheelSpinUIFinished : Signal<> {};
struct WheelRewardGiven : Signal<WheelPieceSaveItem> {};

/// The store's catalogue is ready.
struct StoreInitialized : Signal<> {};
struct StoreOutOfStock : Signal<> {};
/// A store product was granted.
struct PurchaseIAPProductSucceeded : Signal<> {};
struct PurchaseCompletedPopupClosed : Signal<> {};
struct MenuPanelCheckForBundle : Signal<> {};
/// The limited offer's price has arrived.
struct LimitedOfferIAPUpdated : Signal<sdk::IAPProductMeta> {};
struct LimitedOfferPurchased : Signal<> {};
struct NoAdsPurchased : Signal<> {};
/// Request: switch the offer button shown during a level.
struct ChangeOfferButton : Signal<> {};
struct ChangeOfferButtonCompleted : Signal<> {};

/// The skin shop's piece sets, in the order it shows them.
struct PieceSpritesPrepared : Signal<std::vector<const GamePieceDataContainer*>> {};
/// Request: unlock the piece set with this id.
struct OpenNewPieceContainer : Signal<std::string> {};

}  // namespace od
