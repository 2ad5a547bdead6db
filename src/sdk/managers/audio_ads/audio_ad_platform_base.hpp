/*
 * Sets out what a source of audio adverts must implement and which events it raises. The request
 * methods return nothing, so their outcome reaches the manager by event alone. Sharing
 * `AudioAdEvents` between platform and manager lets the manager forward most events one to one.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/scene/scope.hpp"
#include "sdk/managers/audio_ads/audio_ad_info.hpp"

namespace od::sdk {

/// What a platform announces, and its manager after it.
struct AudioAdEvents {
    Event<> OnAdRequestStarted;
    // After `Finished` the manager still owes its caller an answer, so the platform must follow
    // with `OnAdPlaybackCompleted`; after other results the request is over.
    Event<AudioAdRequestResult, AudioAdInfo> OnAdRequestCompleted;
    Event<AudioAdInfo> OnAdPlaybackStarted;
    Event<AudioAdPlaybackResult> OnAdPlaybackCompleted;
    Event<AudioAdPauseReason> OnAdPaused;
    Event<> OnAdResumed;
    Event<> OnDeviceVolumeAboveThreshold, OnDeviceVolumeBelowThreshold;
    Event<> OnSkipButtonAvailable;
};

/// A source of audio adverts. Times are seconds.
class AudioAdPlatformBase : public Scope, public AudioAdEvents {
public:
    virtual std::string PlatformID() const = 0;
    bool IsInitialized() const { return _isInitialized; }

    virtual void Initialize(bool dataSharable) = 0;
    virtual void DataSharableChanged(bool dataSharable) = 0;
    virtual void RequestAndPlayRewardedAd(AudioAdBannerSize size) = 0;
    virtual void RequestAndPlaySkippableAd(AudioAdBannerSize size) = 0;
    virtual void RequestAndPlayAdIfDeviceVolumeIsAudible() = 0;
    virtual void PauseAd() = 0;
    virtual void ResumePausedAd() = 0;
    virtual void SkipAd() = 0;
    virtual void StopAd() = 0;
    virtual float GetTimeRemainingForCurrentAd() const = 0;
    virtual bool DeviceVolumeIsAudible() const = 0;
    virtual bool SilentModeIsEnabled() const = 0;
    virtual void SetMaxAdDuration(int seconds) = 0;
    virtual int GetMaxAdDuration() const = 0;
    virtual void CheckAdAvailability(std::function<void(bool)> onComplete) = 0;

protected:
    // For the derived platform to call when it is ready; nothing in this base does so, and
    // `IsInitialized` stays false until then.
    void InitializeFinished() { _isInitialized = true; }

private:
    bool _isInitialized = false;
};

}  // namespace od::sdk
