#include "engine/scene/engine.hpp"
#include "game/registration.hpp"
#include "sdk/adapters/firebase/firebase_remote_configs.hpp"
#include "sdk/core/facade/marketing_sdk_remote_configs.hpp"
#include "sdk/core/remote_config/remote_config_registry.hpp"

namespace od {

void RegisterRemoteConfigs() {
    auto& configs = Use<sdk::RemoteConfigRegistry>();

    // The SDK.
    configs.Add<sdk::MarketingSDKRemoteConfigs>();
    configs.Add<sdk::ABRemoteConfigs>();
    configs.Add<sdk::StoreRemoteConfigs>();

    // The game.
}

}  // namespace od
