/*
 * Chooses the team service when the manager is built, but starts it only in Initialize, with the
 * data sharing choice.
 */
#include "sdk/core/social_group/social_group_manager.hpp"

#include "sdk/adapters/dummy/dummy_social_group_platform.hpp"
#include "sdk/core/modules/platforms.hpp"
#include "sdk/core/sdk_log.hpp"

namespace od::sdk {

SocialGroupManager::SocialGroupManager()
    : ManagerBase(ManagerInitializeTime::InternetConnected),
      _platform(CreatePlatform<SocialGroupPlatformBase, DummySocialGroupPlatform>(ModuleType::SocialGroup)) {
    SDKLog::Info("Social Group Manager created.", ".ctor");
}

void SocialGroupManager::Initialize(bool dataSharable, bool /*isFirstSession*/, DateTime /*firstSessionTime*/) {
    SDKLog::Info("Initializing Social Group Manager.");
    _platform->Initialize(dataSharable);
}

// A change that comes before the platform reports itself initialized is not passed on; Initialize
// brings the choice as its own argument.
void SocialGroupManager::OnDataSharableChanged(bool dataSharable) {
    if (IsInitialized()) _platform->DataSharableChanged(dataSharable);
}

}  // namespace od::sdk
