/*
 * Creates the app group platform in the constructor and starts it in Initialize, which passes on
 * none of its three arguments.
 */
#include "sdk/core/app_group/app_group_manager.hpp"

#include "sdk/adapters/dummy/dummy_app_group_platform.hpp"
#include "sdk/core/modules/platforms.hpp"

namespace od::sdk {

// The platform exists from here on, so the header's forwarding methods have an object to call even
// before Initialize.
AppGroupManager::AppGroupManager() : ManagerBase(ManagerInitializeTime::SDKInitialize, Frames(1)) {
    const auto& platforms = Use<Platforms<AppGroupPlatformBase>>();
    _platform = platforms.Create<DummyAppGroupPlatform>(platforms.GetModuleClassTypeFromBase());
}

void AppGroupManager::Initialize(bool /*dataSharable*/, bool /*isFirstSession*/, DateTime /*firstSessionTime*/) {
    _platform->Initialize();
}

}  // namespace od::sdk
