/*
 * Names the types that hold remotely set values, for the SDK first and then for the game, and adds
 * each to one shared registry. Only types are passed, no values. It runs after the services are
 * installed and before `RegisterManagers` creates the objects that use the settings, so the
 * registry is complete by then.
 */
#include "app/ads/ad_break_remote_configs.hpp"
#include "app/ads/ad_remote_config.hpp"
#include "app/lives/player_health_remote_configs.hpp"
#include "app/profile/profile_creation_manager.hpp"
#include "app/remote_config.hpp"
#include "binding/notifications/notification_remote_configs.hpp"
#include "engine/scene/engine.hpp"
#include "features/chests/chest_remote_configs.hpp"
#include "features/daily_rewards/daily_reward_remote_configs.hpp"
#include "features/limited_offer/limited_offer_manager.hpp"
#include "features/no_ads/no_ads_manager.hpp"
#include "features/piggy_bank/piggy_bank_data.hpp"
#include "features/progressive_event/progressive_event_manager.hpp"
#include "features/skin_shop/shop_remote_config.hpp"
#include "features/store/store_remote_config.hpp"
#include "features/tournament/tournament_remote_configs.hpp"
#include "features/wheel/wheel_remote_config.hpp"
#include "game/registration.hpp"
#include "gameplay/boosters/booster_data.hpp"
#include "gameplay/combos/combo_manager.hpp"
#include "gameplay/effects/force_effectors.hpp"
#include "gameplay/effects/fruit_haptic_controller.hpp"
#include "gameplay/effects/vacuum_effector.hpp"
#include "gameplay/game_progress_manager.hpp"
#include "gameplay/orchardrop_remote_config.hpp"
#include "gameplay/stages/stage_unlock_param.hpp"
#include "sdk/adapters/firebase/firebase_remote_configs.hpp"
#include "sdk/core/facade/marketing_sdk_remote_configs.hpp"
#include "sdk/core/remote_config/remote_config_registry.hpp"
#include "sdk/core/save/save_system_remote_config.hpp"
#include "sdk/managers/notifications/notification_manager_save.hpp"
#include "ui/framework/queues/forced_popup_manager.hpp"
#include "ui/framework/queues/reward_priorities.hpp"
#include "ui/screens/hud/in_game_notification.hpp"
#include "ui/screens/level_end/fail_leaderboard_ranking.hpp"
#include "ui/screens/level_end/level_fail_popups.hpp"
#include "ui/screens/level_end/level_success_popups.hpp"
#include "ui/screens/rate_us/native_rate_us_popup.hpp"

namespace od {

void RegisterRemoteConfigs() {
    // A reference, so that the additions reach the shared registry; with plain `auto` they would
    // go to a copy.
    auto& configs = Use<sdk::RemoteConfigRegistry>();

    // The SDK.
    configs.Add<sdk::MarketingSDKRemoteConfigs>();
    configs.Add<sdk::SaveSystemRemoteConfig>();
    configs.Add<sdk::ABRemoteConfigs>();
    // Not the same type as the unqualified `NotificationRemoteConfigs` further down: that one
    // belongs to the game's namespace `od`, and both are registered.
    configs.Add<sdk::NotificationRemoteConfigs>();
    configs.Add<sdk::StoreRemoteConfigs>();

    // The game.
    configs.Add<RemoteConfig>();
    // Two of its values, `KeepPlayingGoldPrice` and `StartWithPieceRewardedCount`, also fill
    // placeholders in texts through `RegisterTextParameters`.
    configs.Add<OrchardropRemoteConfig>();
    configs.Add<StagedODRemoteConfig>();
    configs.Add<GameProgressRemoteConfigs>();
    configs.Add<BoosterSystemRemoteConfig>();
    configs.Add<ComboSystemRemoteSettings>();
    configs.Add<HapticRemoteConfig>();
    configs.Add<VerticalForceEffectorRemoteConfigs>();
    configs.Add<VacuumEffectorRemoteConfigs>();
    configs.Add<GameAreaForceEffectorRemoteConfigs>();
    configs.Add<PlayerHealthRemoteConfigs>();
    configs.Add<ProfileCreationRemoteConfigs>();
    // Chests have a general config and one for each kind, level and star. `RegisterSaves` and
    // `RegisterManagers` list matching trios, so another kind of chest needs a line in all three.
    configs.Add<ChestRemoteConfig>();
    configs.Add<LevelChestRemoteConfig>();
    configs.Add<StarChestRemoteConfig>();
    // Weekly and monthly rewards are split in the same way, with a config, a save and a manager
    // each.
    configs.Add<WeeklyDailyRewardRemoteConfig>();
    configs.Add<MonthlyDailyRewardRemoteConfig>();
    configs.Add<WheelRemoteConfig>();
    configs.Add<PiggyBankRemoteConfig>();
    configs.Add<TournamentRemoteConfigs>();
    configs.Add<ProgressiveEventRemoteConfig>();
    configs.Add<AdRemoteConfig>();
    configs.Add<AdBreakRemoteConfigs>();
    configs.Add<NotificationRemoteConfigs>();
    configs.Add<ForcedPopupRemoteConfig>();
    configs.Add<RewardPrioritiesRemoteConfig>();
    configs.Add<LevelFailRemoteConfig>();
    configs.Add<FailLeaderboardRemoteConfig>();
    configs.Add<LevelSuccessRemoteConfig>();
    configs.Add<NativeRateUsRemoteConfigs>();
    configs.Add<InGameNotificationPrioritiesRemoteConfig>();
    configs.Add<PreratingPopupRemoteConfigs>();
    configs.Add<StoreRemoteConfig>();
    configs.Add<NoAdsRemoteConfig>();
    configs.Add<LimitedOfferRemoteConfig>();
    // For the skin shop, which is separate from the store configured by `StoreRemoteConfig`.
    configs.Add<ShopRemoteConfig>();
}

}  // namespace od
