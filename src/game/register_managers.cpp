/*
 * Builds the scene's long-lived objects under one root node, in an order that is itself the
 * dependency list: saves, SDK, popup routing, audio and texts, popup enforcers, general helpers,
 * then the managers under `AppManager`. The save types must be registered before this runs,
 * because `SaveManager` loads them here. Later code finds these objects by type: `RegisterScreens`
 * searches the root for `UIManager`, and the text parameters ask `AppManager` for managers.
 */
#include "app/app_manager.hpp"
#include "app/audio/audio_manager.hpp"
#include "app/connection_checker.hpp"
#include "app/debug/sr_activity_controller.hpp"
#include "app/dynamic_settings.hpp"
#include "app/legacy/legacy_save_conversion.hpp"
#include "app/lives/player_health_manager.hpp"
#include "app/localization/global_localization_parameters.hpp"
#include "app/profile/profile_creation_manager.hpp"
#include "app/saves/save_manager_helper.hpp"
#include "app/time_manager_helper.hpp"
#include "app/unlocks/unlock_manager.hpp"
#include "binding/ads/ad_break_system.hpp"
#include "binding/ads/ad_manager.hpp"
#include "binding/attribution/app_tracking_helper.hpp"
#include "binding/notifications/notification_manager.hpp"
#include "engine/scene/node.hpp"
#include "features/chests/chest_event_manager.hpp"
#include "features/chests/chest_manager.hpp"
#include "features/daily_rewards/daily_reward_menu.hpp"
#include "features/daily_rewards/monthly_daily_reward_manager.hpp"
#include "features/daily_rewards/weekly_daily_reward_manager.hpp"
#include "features/limited_offer/limited_offer_manager.hpp"
#include "features/no_ads/no_ads_manager.hpp"
#include "features/piggy_bank/piggy_bank_manager.hpp"
#include "features/progressive_event/progressive_event_manager.hpp"
#include "features/skin_shop/shop_manager.hpp"
#include "features/store/store_bundle_popup_enforcer.hpp"
#include "features/store/store_manager.hpp"
#include "features/tournament/tournament_bot_manager.hpp"
#include "features/tournament/tournament_manager.hpp"
#include "features/tournament/tournament_popup_enforcers.hpp"
#include "features/wheel/wheel_manager.hpp"
#include "features/wheel/wheel_popup_enforcer.hpp"
#include "game/game_options.hpp"
#include "game/registration.hpp"
#include "gameplay/game_progress_manager.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "gameplay/orchardrop_save_data.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "sdk/managers/iap/iap_store_service.hpp"
#include "ui/framework/debug/debug_panel_view.hpp"
#include "ui/framework/sdk_screens/placeholder_ad_view.hpp"
#include "ui/framework/ui_manager.hpp"
#include "ui/screens/hud/in_game_notification.hpp"
#include "ui/screens/rewards/in_game_reward_animator.hpp"

namespace od {

// A component may rely on what stands above it while it is created, but not on what stands below,
// so a new line belongs after everything it needs at that moment.
void RegisterManagers(Node& root, [[maybe_unused]] const GameOptions& options) {
    // Saves come first, as everything else reads them while it is created: an old save is converted, then all load.
    root.AddChild("LegacySaveConversion").Add<legacy::LegacySaveConversion>();
    root.AddChild("SaveManager").Add<sdk::SaveManager>();
    root.AddChild("SaveManagerHelper").Add<SaveManagerHelper>();

    // The SDK, which adds the analytics client where that is switched on.
    root.AddChild("MarketingSDK").Add<sdk::MarketingSDK>();
    root.AddChild("IAPStoreService").Add<sdk::IAPStoreService>();

    // The UI router and its queues must hear of a new app state before anything that asks for a popup.
    root.AddChild("UIManager").Add<UIManager>();
    root.AddChild("InGameNotificationManager").Add<InGameNotificationManager>();
    root.AddChild("InGameRewardAnimatorProvider").Add<InGameRewardAnimatorProvider>();

    // The game.
    root.AddChild("PlaceholderAds").Add<PlaceholderAdView>();
    root.AddChild("AudioManager").Add<AudioManager>();
    // Some answers defined here fetch managers from `AppManager`, which is created further down.
    // That works because they are callbacks, run when a text needs them; such a text must not be
    // asked for before those managers exist.
    RegisterTextParameters(root.AddChild("TextParameters").Add<GlobalLocalizationParameters>());

    // The popups that open by themselves.
    Node& enforcers = root.AddChild("PopupEnforcers");
    // The enforcers share one node and stand after the UI group, so the router has heard of a new
    // app state before one of them asks for its popup.
    enforcers.Add<DailyRewardPopupEnforcer>();
    enforcers.Add<WheelPopupEnforcer>();
    enforcers.Add<TournamentPopupEnforcer>();
    enforcers.Add<TournamentJoinablePopupEnforcer>();
    enforcers.Add<StoreBundlePopupEnforcer>();
    enforcers.Add<LimitedOfferPopupEnforcer>();

    // The calendar, unlocks, the connection and debugging.
    root.AddChild("TimeManagerHelper").Add<TimeManagerHelper>();
    // A callback, not a number: the best score is read when the unlock manager asks, so it follows
    // a new record instead of staying at the value it had at registration.
    root.AddChild("UnlockManager").Add<UnlockManager>([] { return OrchardropSaveData::bestScore; });
    root.AddChild("ConnectionChecker").Add<ConnectionChecker>();
    root.AddChild("DebugGate").Add<SRActivityController>();
    root.AddChild("DebugPanel").Add<DebugPanelView>();

    // What the app manager reaches. Each `IManager` is initialised in this order, those on child nodes last.
    Node& app = root.AddChild("AppManager");
    app.Add<AppManager>();
    app.Add<DynamicSettings>();
    app.Add<AdManager>();
    app.Add<AdBreakSystem>();
    app.Add<PlayerHealthManager>();
    app.Add<ProfileCreationManager>();
    app.Add<ChestManager>();
    app.Add<LevelChestEventManager>();
    app.Add<StarChestEventManager>();
    app.Add<WeeklyDailyRewardManager>();
    app.Add<MonthlyDailyRewardManager>();
    app.Add<NotificationManager>();
    app.Add<AppTrackingHelper>();
    app.Add<ProgressiveEventManager>();
    // The inner `Add` runs first, so the bot manager is created, and stands in the initialisation
    // order, directly before the tournament manager that receives it.
    app.Add<TournamentManager>(app.Add<TournamentBotManager>());
    app.Add<PiggyBankManager>();
    app.Add<WheelManager>();
    app.Add<NoAdsManager>();
    app.Add<LimitedOfferManager>();
    app.Add<StoreManager>();
    app.Add<ShopManager>();
    app.Add<GameProgressManager>();
    // Being on a child node keeps the controller behind the managers in the initialisation order
    // even if another manager is added below this line.
    app.AddChild("Gameplay").Add<GameplayController>();
}

}  // namespace od
