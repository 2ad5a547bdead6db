/*
 * Hands the game's calls to a single advert platform and raises the platform's events again as the
 * manager's own, so that game code needs to know only the manager.
 */
#include "sdk/managers/native_ads/native_ad_manager.hpp"

#include "sdk/adapters/dummy/dummy_native_ad_platform.hpp"
#include "sdk/core/modules/platforms.hpp"
#include "sdk/core/sdk_log.hpp"

namespace od::sdk {

// The events are connected here, before `Initialize` can make the platform raise `OnReady` or
// `OnFailed`. Each event of `NativeAdEvents` has its line; a new one needs a line too, or it stops
// at the platform.
NativeAdManager::NativeAdManager()
    : ManagerBase(ManagerInitializeTime::SDKInitialize, Frames(1)),
      _platform(CreatePlatform<NativeAdPlatformBase, DummyNativeAdPlatform>(ModuleType::NativeAd)) {
    Forward(_platform->OnUserMessageAdded, OnUserMessageAdded);
    Forward(_platform->OnChannelImpressionEarned, OnChannelImpressionEarned);
    Forward(_platform->OnChannelEmpty, OnChannelEmpty);
    Forward(_platform->OnChannelPlaybackStarted, OnChannelPlaybackStarted);
    Forward(_platform->OnChannelPlaybackCompleted, OnChannelPlaybackCompleted);
    Forward(_platform->OnReady, OnReady);
    Forward(_platform->OnFailed, OnFailed);
    Forward(_platform->OnPlaybackStarted, OnPlaybackStarted);
    Forward(_platform->OnPlaybackEmpty, OnPlaybackEmpty);
}

// Returning does not mean ready: `IsInitialized` turns true when the platform calls `Ready`.
void NativeAdManager::Initialize(bool dataSharable, bool /*isFirstSession*/, DateTime /*firstSessionTime*/) {
    SDKLog::Info("Initializing Native Ad Manager.");
    _platform->Initialize(dataSharable);
}

bool NativeAdManager::IsDummy() const {
    // The cast gives null for a platform of another type.
    return dynamic_cast<const DummyNativeAdPlatform*>(_platform.get()) != nullptr;
}

void NativeAdManager::PlayFallbackIfNeeded() {
    SDKLog::Info("PlayFallbackIfNeeded is trigged.");
    _platform->PlayFallbackIfNeeded();
}

void NativeAdManager::PlayDefaultClip() {
    SDKLog::Info("Default Clip played.");
    _platform->PlayDefaultClip();
}

void NativeAdManager::ResetTags(const std::vector<std::string>& tags, const std::string& channelName) {
    SDKLog::Info("Reset tags for " + channelName);
    _platform->ResetTags(tags, channelName);
}

void NativeAdManager::Resync(const std::string& channelName) {
    SDKLog::Info("Resync " + channelName);
    _platform->Resync(channelName);
}

}  // namespace od::sdk
