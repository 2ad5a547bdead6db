/*
 * Lists the SDK's adapters, each under the base class through which a manager will look for it.
 * The helper `Add` picks the list that belongs to the base and puts the adapter's type there with
 * a name and a package bundle. Twelve adapters go into nine lists, of which only the analytics one
 * gets several. This has to run before `RegisterManagers`, which creates the SDK objects that
 * choose among them.
 */
#include "game/registration.hpp"
#include "sdk/adapters/appsflyer/appsflyer_app_tracking_platform.hpp"
#include "sdk/adapters/consent/qorvane_gdpr_platform.hpp"
#include "sdk/adapters/consent/vireo_att_platform.hpp"
#include "sdk/adapters/facebook/facebook_analytics_platform.hpp"
#include "sdk/adapters/firebase/firebase_analytics_platform.hpp"
#include "sdk/adapters/firebase/firebase_remote_config_platform.hpp"
#include "sdk/adapters/firebase/firebase_remote_notification_platform.hpp"
#include "sdk/adapters/game_analytics/game_analytics_platform.hpp"
#include "sdk/adapters/iron_source/iron_source_ad_platform.hpp"
#include "sdk/adapters/local_notifications/vireo_local_notification_platform.hpp"
#include "sdk/adapters/qorvmetrics/qorvmetrics_analytics_platform.hpp"
#include "sdk/adapters/qorvmetrics/qorvmetrics_platform.hpp"
#include "sdk/core/modules/platforms.hpp"

namespace od {
namespace {

/// `packageBundle` is one of assets/data/ProductionPackageInfo.json.
template <class Base, class Platform>
void Add(std::string_view name, std::string_view packageBundle) {
    // The list's type includes `Base`, so a different base means a different list. The word
    // `template` is needed because that type depends on `Base`; without it the `<` after `Add`
    // would be read as less-than. Both arguments are views that own no text, which suits the
    // string literals passed below.
    Use<sdk::Platforms<Base>>().template Add<Platform>(name, packageBundle);
}

}  // namespace

void RegisterPlatforms() {
    using namespace sdk;

    // In each call the name repeats the adapter's class name as text, so renaming a class leaves
    // the string as it was until it is changed by hand.
    Add<AdPlatformBase, IronSourceAdPlatform>("IronSourceAdPlatform", "com.qorvane.marketingsdk.ironsource");
    Add<GDPRPlatformBase, QorvaneGDPRPlatform>("QorvaneGDPRPlatform", "com.qorvane.marketingsdk.datacollection");
    Add<ATTPlatformBase, VireoATTPlatform>("VireoATTPlatform", "com.qorvane.marketingsdk.datacollection");

    Add<AnalyticsPlatformBase, FacebookAnalyticsPlatform>("FacebookAnalyticsPlatform",
                                                          "com.qorvane.marketingsdk.facebookanalytics");
    Add<AnalyticsPlatformBase, FirebaseAnalyticsPlatform>("FirebaseAnalyticsPlatform",
                                                          "com.qorvane.marketingsdk.firebaseanalytics");
    Add<AnalyticsPlatformBase, GameAnalyticsPlatform>("GameAnalyticsPlatform",
                                                      "com.qorvane.marketingsdk.gameanalytics");
    Add<AnalyticsPlatformBase, QorvmetricsAnalyticsPlatform>("QorvmetricsAnalyticsPlatform",
                                                             "com.qorvane.marketingsdk.qorvmetrics");
    // A bundle is not a unique key: this adapter shares one with the Qorvmetrics analytics
    // adapter, as the GDPR and ATT adapters share another.
    Add<QorvmetricsPlatformBase, QorvmetricsPlatform>("QorvmetricsPlatform", "com.qorvane.marketingsdk.qorvmetrics");

    Add<RemoteConfigPlatformBase, FirebaseRemoteConfigPlatform>("FirebaseRemoteConfigPlatform",
                                                                "com.qorvane.marketingsdk.firebaseremoteconfig");
    Add<LocalNotificationPlatformBase, VireoLocalNotificationPlatform>(
        "VireoLocalNotificationPlatform", "com.qorvane.marketingsdk.vireonotificationmodule");
    Add<RemoteNotificationPlatformBase, FirebaseRemoteNotificationPlatform>(
        "FirebaseRemoteNotificationPlatform", "com.qorvane.marketingsdk.firebasemessaging");
    Add<AppTrackingPlatformBase, AppsflyerAppTrackingPlatform>("AppsflyerAppTrackingPlatform",
                                                               "com.qorvane.marketingsdk.appsflyer");
}

}  // namespace od
