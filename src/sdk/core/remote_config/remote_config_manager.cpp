/*
 * Stands between the game and one remote config platform: calls are handed down to it, and its
 * events are raised again as the manager's own. The constructor makes the platform, subscribes to
 * it and starts a timed check; Initialize then sets the platform going. The store configuration is
 * kept here, as JSON in the save class, while the fetch and loading flags live in the platform.
 */
#include "sdk/core/remote_config/remote_config_manager.hpp"

#include <fmt/core.h>

#include <filesystem>

#include "engine/core/assets.hpp"
#include "engine/storage/preferences.hpp"
#include "sdk/adapters/dummy/dummy_remote_config_platform.hpp"
#include "sdk/core/modules/platforms.hpp"
#include "sdk/core/remote_config/remote_config_manager_save.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/managers/iap/iap_info.hpp"

namespace od::sdk {
namespace {

constexpr double kExpectedLoadingSeconds = 12;

std::optional<IAPInfo> DefaultIAPInfo() {
    // Without the file there is no default, and the load is not attempted.
    if (!std::filesystem::exists(AssetsDir() / "data/IAPStoreDefaultConfig.json")) return std::nullopt;
    return Data::Load("IAPStoreDefaultConfig").Optional<IAPInfo>("defaultIAPInfo");
}

}  // namespace

void RemoteConfigManagerSave::SetInitialValues() {
    // The preference only supplies a starting value; SetIAPInfo writes to the save class and
    // leaves the preference as it was.
    IAPStoreConfigCache = Use<Preferences>().GetString("RemoteConfigManager_IAPStoreConfigCache");
}

RemoteConfigManager::RemoteConfigManager()
    : _platform(CreatePlatform<RemoteConfigPlatformBase, DummyRemoteConfigPlatform>(ModuleType::RemoteConfig)) {
    // Subscribed here, before Initialize can be called, so that an event raised while the platform
    // initializes is not missed.
    Listen(_platform->OnRemoteFetched, [this](bool isInLoading, float fetchTime) {
        SDKLog::Info("Remote config fetched.", "RemoteConfigPlatform_OnRemoteFetched");
        OnRemoteFetched.Raise(isInLoading, fetchTime);
    });
    Listen(_platform->OnUserABDataUpdated, [this] {
        SDKLog::Info("Updated UserABData at RemoteConfigManager from remote config platform!",
                     "RemoteConfigPlatform_OnUserABDataUpdated");
        OnUserABDataUpdated.Raise();
    });
    Listen(_platform->OnIAPInfoUpdated, [this](const IAPInfo& info) {
        // Saved before the event, which carries no data: a listener that calls GetIAPInfo must
        // find the new configuration there.
        SetIAPInfo(info);
        OnIAPInfoUpdated.Raise();
    });
    SDKLog::Info("Remote Config Manager created.", ".ctor");
    Start(LoadingCompletedCheck());
}

void RemoteConfigManager::SetLoadingCompleted() {
    // The flag goes first so that listeners already see loading as completed.
    _platform->SetLoadingCompleted();
    OnLoadingCompleted.Raise();
}

std::optional<IAPInfo> RemoteConfigManager::GetIAPInfo() const {
    const std::string& cache = RemoteConfigManagerSave::IAPStoreConfigCache;
    if (cache.empty()) return DefaultIAPInfo();
    try {
        return Data::Parse(cache, "IAPStoreConfigCache").As<IAPInfo>();
    } catch (const DataError& error) {
        SDKLog::Error(fmt::format("Invalid deserialization from IAPStoreConfigCachePrefKey. Json : {}. Exception : {}",
                                  cache, error.what()),
                      "IAPInfo");
        return std::nullopt;
    }
}

void RemoteConfigManager::SetIAPInfo(const IAPInfo& info) {
    RemoteConfigManagerSave::IAPStoreConfigCache = info.ToJson();
    SaveManager::SaveClass<RemoteConfigManagerSave>();
}

void RemoteConfigManager::SetUserProperties(bool isFirstSession, std::int64_t firstSessionTime,
                                            const std::string& lastExperimentID) {
    _platform->SetUserProperties(isFirstSession, firstSessionTime, lastExperimentID);
}

void RemoteConfigManager::Initialize(bool dataSharable, bool /*isFirstSession*/, DateTime /*firstSessionTime*/) {
    SDKLog::Info("Initializing Remote Config Manager.");
    _platform->Initialize(dataSharable);
}

void RemoteConfigManager::OnNetworkReachabilityChanged(NetworkReach before, NetworkReach now) {
    _platform->OnNetworkReachabilityChanged(before, now);
}

void RemoteConfigManager::OnDataSharableChanged(bool dataSharable) {
    // A change that comes before initialization is dropped here; Initialize is given the value
    // itself.
    if (IsInitialized()) _platform->DataSharableChanged(dataSharable);
}

// Only reports: after 12 seconds it logs a warning if the flag is still unset, and it does not set
// the flag itself.
Routine RemoteConfigManager::LoadingCompletedCheck() {
    co_await Seconds(kExpectedLoadingSeconds);
    if (!IsLoadingCompleted())
        SDKLog::Warning("Loading completed flag not set for Remote Config Manager!", "LoadingCompletedCheck");
}

}  // namespace od::sdk
