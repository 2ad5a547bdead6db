/*
 * Builds the list of save types that `SaveManager` loads when `RegisterManagers` creates it.
 * `Register` is called on the class itself with nothing but a type, so no save object is passed
 * and the list is state shared by the program. The SDK's saves come first, then the analytics
 * client's, then the game's. A type has to be in the list before that loading starts, so a new
 * save belongs here and not in the feature that uses it.
 */
#include "analytics/qorvmetrics_saves.hpp"
#include "app/profile/profile_save_data.hpp"
#include "app/saves/global_save_data.hpp"
#include "app/saves/notification_permission_request_save_data.hpp"
#include "binding/ads/ad_save_data.hpp"
#include "features/chests/chest_save_data.hpp"
#include "features/daily_rewards/daily_reward_save_data.hpp"
#include "features/limited_offer/limited_offer_manager.hpp"
#include "features/no_ads/no_ads_manager.hpp"
#include "features/piggy_bank/piggy_bank_data.hpp"
#include "features/progressive_event/progressive_event_save_data.hpp"
#include "features/skin_shop/shop_manager.hpp"
#include "features/tournament/tournament_save_data.hpp"
#include "features/wheel/wheel_save_data.hpp"
#include "game/registration.hpp"
#include "gameplay/game_progress_manager.hpp"
#include "gameplay/orchardrop_save_data.hpp"
#include "sdk/adapters/local_notifications/vireo_local_notification_platform.hpp"
#include "sdk/core/ab_test/ab_test_controller_save.hpp"
#include "sdk/core/facade/marketing_sdk_save.hpp"
#include "sdk/core/identity/device_utils.hpp"
#include "sdk/core/identity/user_utils.hpp"
#include "sdk/core/qorv_premium_save.hpp"
#include "sdk/core/remote_config/remote_config_manager_save.hpp"
#include "sdk/core/save/save_definition.hpp"
#include "sdk/core/time_manager_save.hpp"
#include "sdk/managers/ads/ad_manager_save.hpp"
#include "sdk/managers/app_tracking/app_tracking_manager_save.hpp"
#include "sdk/managers/consent/data_collection_manager_save.hpp"
#include "sdk/managers/iap/currency_conversion_handler.hpp"
#include "sdk/managers/notifications/notification_manager_save.hpp"
#include "ui/screens/level_end/fail_leaderboard_ranking.hpp"
#include "ui/screens/rate_us/native_rate_us_popup.hpp"

namespace od {

void RegisterSaves() {
    using sdk::SaveClassList;

    // The SDK. The player's identity comes first, as it names the database.
    SaveClassList::Register<sdk::UserUtilsSave>();
    // A new save goes below the user's identity, not above it: whatever stood first would come
    // before the database has its name.
    SaveClassList::Register<sdk::DeviceUtilsSave>();
    SaveClassList::Register<sdk::MarketingSDKSave>();
    SaveClassList::Register<sdk::TimeManagerSave>();
    SaveClassList::Register<sdk::QorvPremiumSave>();
    SaveClassList::Register<sdk::CurrencyConversionHandlerSave>();
    SaveClassList::Register<sdk::RemoteConfigManagerSave>();
    SaveClassList::Register<sdk::DataCollectionManagerSave>();
    SaveClassList::Register<sdk::AdManagerSave>();
    SaveClassList::Register<sdk::ABTestControllerSave>();
    SaveClassList::Register<sdk::AppTrackingManagerSave>();
    SaveClassList::Register<sdk::NotificationManagerSave>();
    // The local notification adapter has a save of its own beside the manager's.
    // `RegisterPlatforms` names the same adapter, so replacing it means a change in both places.
    SaveClassList::Register<sdk::VireoLocalNotificationPlatformSave>();

    // The analytics client.
    SaveClassList::Register<analytics::QorvmetricsSave>();
    SaveClassList::Register<analytics::SessionHelperSave>();
    SaveClassList::Register<analytics::AppUtilsSave>();
    SaveClassList::Register<analytics::QorvmetricsAdapterSave>();

    // The game.
    SaveClassList::Register<GlobalSaveData>();
    // Holds `bestScore`, which the callback given to `UnlockManager` reads; without this line that
    // score would not be among the saves registered here.
    SaveClassList::Register<OrchardropSaveData>();
    SaveClassList::Register<GameProgressSaveData>();
    SaveClassList::Register<AdSaveData>();
    SaveClassList::Register<ProfileSaveData>();
    SaveClassList::Register<ProfileCreationSaveData>();
    SaveClassList::Register<ChestSaveData>();
    SaveClassList::Register<LevelChestSaveData>();
    SaveClassList::Register<StarChestSaveData>();
    SaveClassList::Register<WeeklyDailyRewardSaveData>();
    SaveClassList::Register<MonthlyDailyRewardSaveData>();
    SaveClassList::Register<WheelSaveData>();
    SaveClassList::Register<PiggyBankSaveData>();
    SaveClassList::Register<TournamentSaveData>();
    SaveClassList::Register<ProgressiveEventSaveData>();
    // This feature has a remote config as well, but the two lists do not match line by line:
    // combos, haptics and force effectors have remote settings and no save of their own here.
    SaveClassList::Register<FailLeaderboardSaveData>();
    SaveClassList::Register<NotificationPermissionRequestSaveData>();
    SaveClassList::Register<NoAdsSaveData>();
    SaveClassList::Register<LimitedOfferSaveData>();
    SaveClassList::Register<ShopSaveData>();
    SaveClassList::Register<NativeRateUsSaveData>();
}

}  // namespace od
