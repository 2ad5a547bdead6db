/*
 * Declares the object that callers ask for audio adverts. It owns one platform and one cooldown,
 * remembers one request at a time, and repeats the platform's events as its own by inheriting the
 * same `AudioAdEvents`. Playback controls and volume queries go straight to the platform, while
 * the request methods add the premium check, the cooldown and the logging where they apply.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/core/manager_base.hpp"
#include "sdk/managers/ads/ad_cooldown.hpp"
#include "sdk/managers/ads/ad_info.hpp"
#include "sdk/managers/audio_ads/audio_ad_platform_base.hpp"

namespace od::sdk {

/// Adverts that are only heard. Times are seconds.
class AudioAdManager final : public ManagerBase, public AudioAdEvents {
public:
    /// Called at most once; true when the advert was heard out or skipped.
    using Callback = std::function<void(bool)>;

    AudioAdManager();

    void Initialize(bool dataSharable, bool isFirstSession, DateTime firstSessionTime) override;
    bool IsDummy() const;
    /// False for a premium player, who hears only rewarded adverts.
    bool AudioAdEnabled() const;

    void RequestAndPlayRewardedAd(AudioAdBannerSize size, Callback completeCallback, std::string adOrigin = {},
                                  std::string gameScreen = {});
    /// Refused during the cooldown.
    void RequestAndPlaySkippableAd(AudioAdBannerSize size, Callback completeCallback, std::string adOrigin = {},
                                   std::string gameScreen = {});
    // Does nothing for a premium player; the cooldown is not consulted.
    void RequestAndPlayAdIfDeviceVolumeIsAudible();
    void CheckAdAvailability(std::function<void(bool)> onComplete);

    void PauseAd() { _platform->PauseAd(); }
    void ResumePausedAd() { _platform->ResumePausedAd(); }
    void SkipAd() { _platform->SkipAd(); }
    void StopAd() { _platform->StopAd(); }
    float GetTimeRemainingForCurrentAd() const { return _platform->GetTimeRemainingForCurrentAd(); }
    bool DeviceVolumeIsAudible() const { return _platform->DeviceVolumeIsAudible(); }
    bool SilentModeIsEnabled() const { return _platform->SilentModeIsEnabled(); }
    void SetMaxAdDuration(int seconds) { _platform->SetMaxAdDuration(seconds); }
    int GetMaxAdDuration() const { return _platform->GetMaxAdDuration(); }

    // The cooldown starts again after every playback, however it ended.
    float InterstitialCooldown() const { return _cooldown.Duration(); }
    float InterstitialCooldownLeft() const { return _cooldown.Left(); }
    bool IsInterstitialCooldownFinished() const { return _cooldown.IsFinished(); }
    void SetInterstitialCooldown(float seconds) { _cooldown.SetDuration(seconds); }
    // Begins the wait anew, as the end of a playback does; it does not release a skippable advert
    // early.
    void ResetInterstitialCooldown() { _cooldown.Restart(); }

private:
    // What analytics is told about an advert. `placement` holds the banner size's name, such as
    // `Medium`.
    struct Request {
        AdType type = AdType::Interstitial;
        std::string origin;
        std::string screen;
        std::string placement;
    };

    // Passes on later changes; the first value reaches the platform through `Initialize`.
    void OnDataSharableChanged(bool dataSharable) override { _platform->DataSharableChanged(dataSharable); }
    void OnRequestCompleted(AudioAdRequestResult result, const AudioAdInfo& info);
    void OnPlaybackCompleted(AudioAdPlaybackResult result);
    void LogMissed(const Request& request, const std::string& reason) const;
    void Complete(bool success);

    // The inline methods above dereference it unchecked, so it must not be null.
    std::unique_ptr<AudioAdPlatformBase> _platform;
    AdCooldown _cooldown;
    // The latest rewarded request or accepted skippable one.
    Request _request;
    // From the last completed request, whatever its result.
    AudioAdInfo _audioAdInfo;
    // Empty once the caller has been answered.
    Callback _adCompleteCallback;
};

}  // namespace od::sdk
