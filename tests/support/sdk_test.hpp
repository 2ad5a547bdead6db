#pragma once

#include <string_view>

#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/modules/platforms.hpp"
#include "sdk/core/settings.hpp"
#include "support/engine_test.hpp"

namespace od::test {

/// The saves and the SDK without the game, online and logging at level Info. Register what the test needs, then call
/// `CreateSdk`.
class SdkTest : public EngineTest {
protected:
    SdkTest();

    /// Creates the save manager and the facade; the managers start with the next frame.
    void CreateSdk();
    /// Destroys both and creates them again from what is on disk. Static fields are not reset.
    void RestartSdk();
    /// What the remote service will send: a JSON object.
    void Publish(std::string_view remoteValues);

    /// Installs a module of kind `type` with `Platform` as its adapter.
    template <class Base, class Platform>
    void InstallPlatform(sdk::ModuleType type) {
        constexpr const char* kAnyBundle = "com.qorvane.marketingsdk.datacollection";
        sdk::Settings::Get().modules.push_back({true, type, {kAnyBundle}});
        Use<sdk::Platforms<Base>>().template Add<Platform>("TestPlatform", kAnyBundle);
    }

    /// How often `text` stands in the log so far.
    int Logged(std::string_view text) const;
};

}  // namespace od::test
