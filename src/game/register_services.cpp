/*
 * Installs the modules that the rest of the game reaches by interface, the outside services each
 * paired with a local implementation. The private folder is made before the first install, so it
 * is ready when a service opens its files. This is the first registration step, because the
 * adapters, managers and screens come after it and may ask for a service.
 */
#include "engine/scene/engine.hpp"
#include "engine/storage/files.hpp"
#include "game/game_options.hpp"
#include "game/registration.hpp"
#include "services/ad_mediation/local_ad_mediation.hpp"
#include "services/app_platform/local_app_platform.hpp"
#include "services/app_store/local_app_store.hpp"
#include "services/attribution/local_attribution.hpp"
#include "services/gameplay_analytics/local_gameplay_analytics.hpp"
#include "services/notifications/local_notification_center.hpp"
#include "services/push_messaging/local_push_messaging.hpp"
#include "services/remote_config/local_remote_config_service.hpp"
#include "services/share_sheet/local_share_sheet.hpp"
#include "services/social_network/local_social_network.hpp"
#include "ui/framework/sdk_screens/sdk_screen_looks.hpp"

namespace od {

void RegisterServices(const GameOptions& options) {
    // Modules end in the reverse of this order.
    Engine& engine = Engine::Current();
    // The local services keep their files here; one that an earlier build made may be open to others.
    MakePrivateFolder(engine.DataDir() / "services");
    // Installed first and therefore ended last, so the screen looks are still there while the
    // services shut down.
    engine.Install<sdk::ScreenTemplates, SdkScreenLooks>();

    // The outside services.
    engine.Install<services::AppPlatform, services::LocalAppPlatform>();
    // The remote values come from the game's options, which outlive the services, so the service
    // may keep referring to them.
    engine.Install<services::RemoteConfigService, services::LocalRemoteConfigService>(options.remoteValues);
    engine.Install<services::AdMediation, services::LocalAdMediation>();
    engine.Install<services::AdQuality, services::LocalAdQuality>();
    engine.Install<services::SocialNetwork, services::LocalSocialNetwork>();
    engine.Install<services::GameplayAnalytics, services::LocalGameplayAnalytics>();
    engine.Install<services::AppStore, services::LocalAppStore>();
    engine.Install<services::ShareSheet, services::LocalShareSheet>();
    engine.Install<services::NotificationCenter, services::LocalNotificationCenter>();
    engine.Install<services::PushMessaging, services::LocalPushMessaging>();
    engine.Install<services::Attribution, services::LocalAttribution>();
}

}  // namespace od
