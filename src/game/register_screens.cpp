/*
 * Creates the whole interface in three steps: it fills a table that ties each screen id to a
 * class, lets `UIManager` create the screens from that table, and then has
 * `RegisterFeatureWidgets` fill the menu and the gameplay window. The order cannot change, since
 * each step works on what the one before made. It runs after `RegisterManagers`, which puts the
 * `UIManager` under the root.
 */
#include "features/chests/chest_popups.hpp"
#include "features/daily_rewards/daily_reward_popup.hpp"
#include "features/limited_offer/limited_offer_popup.hpp"
#include "features/no_ads/no_ads_popup.hpp"
#include "features/piggy_bank/piggy_bank_popups.hpp"
#include "features/progressive_event/progressive_event_popups.hpp"
#include "features/skin_shop/shop_popup.hpp"
#include "features/store/store_bundle_popup.hpp"
#include "features/store/store_popup.hpp"
#include "features/tournament/tournament_popups.hpp"
#include "features/wheel/wheel_popups.hpp"
#include "game/registration.hpp"
#include "ui/framework/screens/ui_settings.hpp"
#include "ui/framework/ui_manager.hpp"
#include "ui/screens/boosters/buy_booster_popup.hpp"
#include "ui/screens/common/common_popups.hpp"
#include "ui/screens/common/notification_permission_request_popup.hpp"
#include "ui/screens/common/save_notice_popup.hpp"
#include "ui/screens/gameplay/gameplay_backdrop.hpp"
#include "ui/screens/gameplay/gameplay_window.hpp"
#include "ui/screens/hud/currency_panel.hpp"
#include "ui/screens/level_end/fail_leaderboard_popup.hpp"
#include "ui/screens/level_end/level_fail_popups.hpp"
#include "ui/screens/level_end/level_success_popups.hpp"
#include "ui/screens/loading/loading_window.hpp"
#include "ui/screens/menu/menu_window.hpp"
#include "ui/screens/menu/navigation_panel.hpp"
#include "ui/screens/profile/profile_create_popup.hpp"
#include "ui/screens/rate_us/prerating_popup.hpp"
#include "ui/screens/settings/settings_popups.hpp"
#include "ui/screens/unlocks/unlock_popups.hpp"

namespace od {

void RegisterScreens(Node& root) {
    // The backdrop hangs directly under the root and is not in the table, so it has no screen id
    // here.
    root.AddChild("GameplayBackdrop").Add<GameplayBackdrop>();

    UISettings screens;

    // Windows and panels.
    screens.Add<LoadingWindow>(ScreenId::LoadingWindow);
    // This window and `GameplayWindow` have to stay in the table, because both are looked up by
    // type at the end and passed on as references.
    screens.Add<MenuWindow>(ScreenId::MenuWindow);
    screens.Add<GameplayWindow>(ScreenId::GameplayWindow);
    screens.Add<NavigationPanel>(ScreenId::NavigationPanel);
    screens.Add<CurrencyPanel>(ScreenId::CurrencyPanel);

    // Settings and boosters.
    screens.Add<SettingsPopup>(ScreenId::SettingsPopup);
    screens.Add<LanguagesPopup>(ScreenId::LanguagesPopup);
    screens.Add<GamePiecesTutorialPopup>(ScreenId::GamePiecesTutorialPopup);
    screens.Add<BuyBoosterPopup>(ScreenId::BuyBoosterPopup);

    // Common popups.
    screens.Add<FinishFailPopup>(ScreenId::FinishFailPopup);
    screens.Add<FinishFailRedirectPopup>(ScreenId::FinishFailRedirectPopup);
    screens.Add<FinishFailOutOfLivesPopup>(ScreenId::FinishFailOutOfLivesPopup);
    // The id differs from the class name here: code that wants this popup asks for
    // `FinishFailLeaderboardPopup`.
    screens.Add<FailLeaderboardPopup>(ScreenId::FinishFailLeaderboardPopup);
    screens.Add<LevelSuccessOption1>(ScreenId::LevelSuccessOption1);
    screens.Add<LevelSuccessOption2>(ScreenId::LevelSuccessOption2);
    screens.Add<NewGameProgressLevelPopup>(ScreenId::NewGameProgressLevelPopup);
    screens.Add<NewPieceUnlockedPopup>(ScreenId::NewPieceUnlockedPopup);
    screens.Add<NewPieceUnlockedRewardedPopup>(ScreenId::NewPieceUnlockedRewardedPopup);
    screens.Add<NewSetUnlockedPopup>(ScreenId::NewSetUnlockedPopup);
    screens.Add<NewStageUnlockedPopup>(ScreenId::NewStageUnlockedPopup);
    screens.Add<AdBreakPopup>(ScreenId::AdBreakPopup);
    screens.Add<StartWithPieceRewardedPopup>(ScreenId::StartWithPieceRewardedPopup);
    screens.Add<MoreLivesPopup>(ScreenId::MoreLivesPopup);
    screens.Add<PlayerNoHealthPopup>(ScreenId::PlayerNoHealthPopup);
    screens.Add<GenericRewardPopup>(ScreenId::GenericRewardPopup);
    screens.Add<ConnectionRequiredPopup>(ScreenId::ConnectionRequiredPopup);
    screens.Add<UpdateRequiredPopup>(ScreenId::UpdateRequiredPopup);
    screens.Add<SaveNoticePopup>(ScreenId::SaveNoticePopup);
    screens.Add<NotificationPermissionRequestPopup>(ScreenId::NotificationPermissionRequestPopup);
    screens.Add<ProfileCreatePopup>(ScreenId::ProfileCreatePopup);
    // The id is spelt with a capital R, unlike the class.
    screens.Add<PreratingPopup>(ScreenId::PreRatingPopup);

    // The features' popups.
    screens.Add<TournamentJoinablePopup>(ScreenId::TournamentJoinablePopup);
    screens.Add<TournamentPopup>(ScreenId::TournamentPopup);
    screens.Add<ProgressiveEventChallengePopup>(ScreenId::ProgressiveEventChallengePopup);
    screens.Add<ProgressiveEventStartPopup>(ScreenId::ProgressiveEventStartPopup);
    screens.Add<WheelPopup>(ScreenId::WheelPopup);
    screens.Add<WheelRewardPopup>(ScreenId::WheelRewardPopup);
    screens.Add<PiggyBankPopup>(ScreenId::PiggyBankPopup);
    screens.Add<PiggyBreakPopup>(ScreenId::PiggyBreakPopup);
    screens.Add<LevelChestPopup>(ScreenId::LevelChestPopup);
    screens.Add<StarChestPopup>(ScreenId::StarChestPopup);
    // The two kinds of chest have their own popups, but opening has a single id, so the id alone
    // does not tell which kind is being opened.
    screens.Add<OpeningChestPopup>(ScreenId::OpeningChestPopup);
    screens.Add<DailyRewardPopup>(ScreenId::DailyRewardPopup);
    // The store is present twice: as this popup with an id, and as `StorePage`, which
    // `RegisterFeatureWidgets` puts straight into the menu and which has no id in the table.
    screens.Add<StorePopup>(ScreenId::StorePopup);
    screens.Add<StoreBundlePopup>(ScreenId::StoreBundlePopup);
    screens.Add<StoreNeedGoldPopup>(ScreenId::StoreNeedGoldPopup);
    screens.Add<PurchaseCompletedPopup>(ScreenId::PurchaseCompletedPopup);
    screens.Add<NoAdsPopup>(ScreenId::NoAdsPopup);
    // Like the daily reward, wheel, store bundle and both tournament popups, this one has an
    // enforcer in `RegisterManagers`, so the table entry and the enforcer have to be removed
    // together.
    screens.Add<LimitedOfferPopup>(ScreenId::LimitedOfferPopup);
    screens.Add<ShopPopup>(ScreenId::ShopPopup);

    // Requires a `UIManager` somewhere under the root, as the result of the search is dereferenced
    // at once.
    root.GetInChildren<UIManager>()->CreateScreens(screens);
    // Both lookups depend on `CreateScreens` having made the windows; before it there would be no
    // object for the references to bind to.
    RegisterFeatureWidgets(*root.GetInChildren<MenuWindow>(), *root.GetInChildren<GameplayWindow>());
}

}  // namespace od
