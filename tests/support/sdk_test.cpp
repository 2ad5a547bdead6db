/*
 * Sets up the engine with local services in place of the platform's, and creates the SDK's objects
 * on request. The constructor installs the services and registers saves, remote values and
 * platforms, which leaves a test room to add its own modules before CreateSdk.
 */
#include "support/sdk_test.hpp"
#include "services/notifications/local_notification_center.hpp"

#include "engine/core/data.hpp"
#include "game/registration.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "services/app_platform/local_app_platform.hpp"
#include "services/remote_config/local_remote_config_service.hpp"

namespace od::test {

SdkTest::SdkTest() {
    // A build from no store, as testers get it.
    sdk::Settings::Patch(Data::Parse(R"({"InstallerStore": "Unknown"})", "settings"));
    sdk::Settings::Get().LogLevel = sdk::LogLevel::Info;
    Use<Reachability>().Force(NetworkReach::LocalNetwork);
    engine.Install<services::AppPlatform, services::LocalAppPlatform>();
    engine.Install<services::NotificationCenter, services::LocalNotificationCenter>();
    Publish("{}");
    RegisterSaves();
    RegisterRemoteConfigs();
    RegisterPlatforms();
}

void SdkTest::CreateSdk() {
    root.AddChild("SaveManager").Add<sdk::SaveManager>();
    root.AddChild("MarketingSDK").Add<sdk::MarketingSDK>();
}

void SdkTest::RestartSdk() {
    // This takes down all children of the root, including those that a test added itself.
    root.DestroyChildren();
    RunFrames();
    CreateSdk();
}

void SdkTest::Publish(std::string_view remoteValues) {
    engine.Install<services::RemoteConfigService, services::LocalRemoteConfigService>(
        Data::Parse(remoteValues, "remote values"));
}

int SdkTest::Logged(std::string_view text) const {
    const std::string all = log.Text();
    int count = 0;
    // Moves on by one character, so overlapping matches count: "aa" stands twice in "aaa".
    for (auto at = all.find(text); at != all.npos; at = all.find(text, at + 1)) ++count;
    return count;
}

}  // namespace od::test
