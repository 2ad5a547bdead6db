/*
 * Accepts the calls of an audio advert platform without playing anything. Requests to play raise
 * no event, while the availability check is answered with false before it returns.
 */
#pragma once

#include "sdk/managers/audio_ads/audio_ad_platform_base.hpp"

namespace od::sdk {

/// Never answers a request to play.
class DummyAudioAdPlatform : public AudioAdPlatformBase {
public:
    static constexpr int kMaxAdSeconds = 30;

    std::string PlatformID() const override { return "Dummy"; }
    void Initialize(bool) override {}
    void DataSharableChanged(bool) override {}
    void RequestAndPlayRewardedAd(AudioAdBannerSize) override {}
    void RequestAndPlaySkippableAd(AudioAdBannerSize) override {}
    void RequestAndPlayAdIfDeviceVolumeIsAudible() override {}
    void PauseAd() override {}
    void ResumePausedAd() override {}
    void SkipAd() override {}
    void StopAd() override {}
    float GetTimeRemainingForCurrentAd() const override { return 0; }
    bool DeviceVolumeIsAudible() const override { return false; }
    bool SilentModeIsEnabled() const override { return false; }
    void SetMaxAdDuration(int) override {}
    // SetMaxAdDuration stores nothing, so this stays at 30 even after a call with 10.
    int GetMaxAdDuration() const override { return kMaxAdSeconds; }
    // The callback is called without a check, so it must hold a function.
    void CheckAdAvailability(std::function<void(bool)> onComplete) override { onComplete(false); }
};

}  // namespace od::sdk
