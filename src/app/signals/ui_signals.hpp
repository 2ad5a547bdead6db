#pragma once

#include <memory>
#include <string>

#include "app/items/booster.hpp"
#include "app/items/diff_info.hpp"
#include "app/signals/screen_id.hpp"
#include "engine/core/color.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/event.hpp"

namespace od {

class InGameRewardAnimationBase;
class IPopupEnforcer;
class MenuRewardsControllerBase;
struct GameplayProcessData;
struct INotificationData;
struct MenuProcessData;
struct WindowProperties;

/// Lower runs first.
OD_ENUM(GameplayProcessPriority, None = 0, RateUsPopup = 10, FinishFailPopup = 15, UnlockFeaturePopup = 20,
        UnlockFeatureNotification = 21, PiggyBank = 30, PurchasablePopup = 35, SimpleNotification = 40,
        RewardNotification = 50, SimplePopup = 75, PopupWithRewarded = 100);
OD_ENUM(RewardManagerState, None = 0, Idle = 1, Running = 2, Finished = 3);
OD_ENUM(InGameNotificationState, None = 0, Idle = 1, Running = 2);

/// What it takes to show a piece outside the board.
struct PieceVisuals {
    Sprite sprite;
    Sprite faceSprite;
    Color color;
};

struct AllUIInstancesCreated : Signal<> {};
struct ButtonClicked : Signal<CustomButtonType> {};
/// Request: report a click to analytics.
struct ClickAnalyticsSignal : Signal<ScreenId, CustomButtonType> {};

/// Request: block (true) or release input on behalf of this id.
struct BlockUserInput : Signal<std::string, bool> {};
/// Request: release every block.
struct ForceResetBlockUserInput : Signal<> {};
struct BlockUserInputStatusChanged : Signal<bool> {};

struct AddPopupEnforcer : Signal<IPopupEnforcer*> {};
struct RemovePopupEnforcer : Signal<IPopupEnforcer*> {};
struct OpenForcedPopup : Signal<ScreenId, std::shared_ptr<WindowProperties>> {};

/// Request: queue a reward animation for the menu; the action plays it.
struct EnqueueReward : Signal<MenuRewardsControllerBase*, DiffInfo, Action> {};
struct MenuRewardAnimationCompleted : Signal<MenuRewardsControllerBase*> {};
/// Old state, new state.
struct RewardManagerStateChanged : Signal<RewardManagerState, RewardManagerState> {};
struct AddInGameRewardAnimation : Signal<InGameRewardAnimationBase*> {};

struct EnqueueMenuProcess : Signal<MenuProcessData> {};
struct EnqueueGameplayProcess : Signal<GameplayProcessData> {};
struct EnqueuePopupToGameplayProcessQueue
    : Signal<GameplayProcessPriority, ScreenId, std::shared_ptr<WindowProperties>> {};
struct RunGameplayProcess : Signal<> {};
struct StopGameplayProcess : Signal<> {};
struct GameplayProcessStarted : Signal<> {};
/// The gameplay queue has run empty.
struct GameplayProcessCleared : Signal<> {};

/// Request: queue a notification that slides in during a level.
struct EnqueueNotification : Signal<std::shared_ptr<INotificationData>> {};
struct EnqueueRunNotifications : Signal<> {};
struct InstantRunNotifications : Signal<> {};
/// Old state, new state.
struct InGameNotificationStateChanged : Signal<InGameNotificationState, InGameNotificationState> {};

// Requests to open a popup, at once or in its turn.
struct OpenAdBreakPopup : Signal<> {};
struct OpenGamePiecesTutorialPopup : Signal<> {};
struct OpenLeaderboardPopup : Signal<> {};
struct OpenLimitedOfferPopup : Signal<> {};
struct OpenNoAdsPopup : Signal<> {};
struct OpenRateUsPopup : Signal<> {};
struct OpenShopPopup : Signal<> {};
/// The progress level reached.
struct OpenNewGameProgressLevelPopup : Signal<int> {};
/// The piece's index, name and looks.
struct OpenNewPieceUnlockedPopup : Signal<int, std::string, PieceVisuals> {};
struct OpenNewPieceSetUnlockedPopup : Signal<Sprite> {};
/// Where it is opened from, the number of the consumable that is lacking, and how many of it are needed.
struct OpenStorePopup : Signal<std::string, int, int> {};
/// The offer's index, and where it is opened from.
struct OpenBundlePopup : Signal<int, std::string> {};
/// The booster, and how many of it an advert earns.
struct ShowBuyBoosterPopup : Signal<Booster, int> {};

struct StorePopupClosed : Signal<> {};

}  // namespace od
