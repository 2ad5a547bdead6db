/*
 * Starts audio adverts through a platform object, reports their outcome to analytics and hands it
 * to the caller's callback. A request leaves its details in `_request` and its callback in
 * `_adCompleteCallback`. The platform's events then arrive in `OnRequestCompleted`, which ends a
 * request that failed, or in `OnPlaybackCompleted`, which ends a playback and restarts the
 * cooldown. Both read the stored request, so it has to be in place before the platform is called.
 */
#include "sdk/managers/audio_ads/audio_ad_manager.hpp"

#include <utility>

#include "sdk/adapters/dummy/dummy_audio_ad_platform.hpp"
#include "sdk/core/identity/utils.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/modules/platforms.hpp"
#include "sdk/core/qorv_premium.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/managers/analytics/analytics_manager.hpp"

namespace od::sdk {

AudioAdManager::AudioAdManager()
    : _platform(CreatePlatform<AudioAdPlatformBase, DummyAudioAdPlatform>(ModuleType::AudioAd)) {
    // These two are handled here instead of forwarded, because logging and the callback come
    // first; each handler raises the manager's own event as its last step.
    Listen(_platform->OnAdRequestCompleted,
           [this](AudioAdRequestResult result, const AudioAdInfo& info) { OnRequestCompleted(result, info); });
    Listen(_platform->OnAdPlaybackCompleted, [this](AudioAdPlaybackResult result) { OnPlaybackCompleted(result); });
    Forward(_platform->OnAdRequestStarted, OnAdRequestStarted);
    Forward(_platform->OnAdPlaybackStarted, OnAdPlaybackStarted);
    Forward(_platform->OnAdPaused, OnAdPaused);
    Forward(_platform->OnAdResumed, OnAdResumed);
    Forward(_platform->OnDeviceVolumeAboveThreshold, OnDeviceVolumeAboveThreshold);
    Forward(_platform->OnDeviceVolumeBelowThreshold, OnDeviceVolumeBelowThreshold);
    Forward(_platform->OnSkipButtonAvailable, OnSkipButtonAvailable);
    SDKLog::Info("AudioAd Manager created.", ".ctor");
}

void AudioAdManager::Initialize(bool dataSharable, bool /*isFirstSession*/, DateTime /*firstSessionTime*/) {
    SDKLog::Info("Initializing AudioAd Manager.");
    _platform->Initialize(dataSharable);
}

// Goes by the object's real type, not by its `PlatformID`.
bool AudioAdManager::IsDummy() const {
    return dynamic_cast<const DummyAudioAdPlatform*>(_platform.get()) != nullptr;
}

bool AudioAdManager::AudioAdEnabled() const {
    return !QorvPremium::IsPremium();
}

// Looks at neither the premium status nor the cooldown. The request and callback are stored first
// so that they are there even if the platform answers inside the call.
void AudioAdManager::RequestAndPlayRewardedAd(AudioAdBannerSize size, Callback completeCallback, std::string adOrigin,
                                              std::string gameScreen) {
    _request = {AdType::Rewarded, std::move(adOrigin), std::move(gameScreen), EnumName(size)};
    _adCompleteCallback = std::move(completeCallback);
    _platform->RequestAndPlayRewardedAd(size);
}

void AudioAdManager::RequestAndPlaySkippableAd(AudioAdBannerSize size, Callback completeCallback, std::string adOrigin,
                                               std::string gameScreen) {
    if (AudioAdEnabled()) {
        // Built as a local so that a refusal is logged with its own origin and placement while
        // `_request`, which an advert still playing needs for its logs, stays untouched.
        Request request{AdType::Interstitial, std::move(adOrigin), std::move(gameScreen), EnumName(size)};
        if (_cooldown.IsFinished()) {
            _request = std::move(request);
            _adCompleteCallback = std::move(completeCallback);
            _platform->RequestAndPlaySkippableAd(size);
            return;
        }
        LogMissed(request, "cooldown");
        _cooldown.LogNotFinished();
    }
    // Reached by a premium player and by a request made during the cooldown, though only the
    // second is logged as missed. The callback runs at once and is not stored.
    if (completeCallback) completeCallback(false);
}

void AudioAdManager::RequestAndPlayAdIfDeviceVolumeIsAudible() {
    if (AudioAdEnabled()) _platform->RequestAndPlayAdIfDeviceVolumeIsAudible();
}

void AudioAdManager::CheckAdAvailability(std::function<void(bool)> onComplete) {
    // The wrapper gives the platform something it can call even when `onComplete` is empty.
    _platform->CheckAdAvailability([onComplete = std::move(onComplete)](bool available) {
        if (onComplete) onComplete(available);
    });
}

void AudioAdManager::OnRequestCompleted(AudioAdRequestResult result, const AudioAdInfo& info) {
    // Kept for the analytics call made when the playback ends. With `Finished` the callback stays
    // pending until then; other results answer it with false here.
    _audioAdInfo = info;
    if (result != AudioAdRequestResult::Finished) {
        LogMissed(_request, Utils::ToSnakeCase(EnumName(result)));
        Complete(false);
    }
    OnAdRequestCompleted.Raise(result, info);
}

void AudioAdManager::OnPlaybackCompleted(AudioAdPlaybackResult result) {
    // `Stopped`, `Canceled`, `Failed` and `Unknown` all count as failure.
    const bool success = result == AudioAdPlaybackResult::Finished || result == AudioAdPlaybackResult::Skipped;
    AnalyticsManager& analytics = *MarketingSDK::Analytics();
    if (success) {
        analytics.LogAudioAdCompletedSuccess(_request.origin, _request.screen, _request.type, _platform->PlatformID(),
                                             _request.placement, _audioAdInfo);
    } else {
        analytics.LogAudioAdCompletedFail(_request.origin, _request.screen, _request.type, _platform->PlatformID(),
                                          _request.placement, result, _audioAdInfo);
    }
    Complete(success);
    _cooldown.Restart();
    OnAdPlaybackCompleted.Raise(result);
}

void AudioAdManager::LogMissed(const Request& request, const std::string& reason) const {
    MarketingSDK::Analytics()->LogAudioAdMissedOpportunityEvent(request.origin, request.screen, request.type,
                                                                _platform->PlatformID(), request.placement, reason);
}

void AudioAdManager::Complete(bool success) {
    // The member is emptied before the call, so a callback that starts another request can store a
    // new callback without having it wiped afterwards.
    if (const Callback done = std::exchange(_adCompleteCallback, {})) done(success);
}

}  // namespace od::sdk
