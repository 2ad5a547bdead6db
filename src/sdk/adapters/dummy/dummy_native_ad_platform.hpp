/*
 * Takes the calls of a native advert platform without playing a clip. The playback fullness is 0
 * whatever text is passed, so a caller cannot measure any progress here.
 */
#pragma once

#include "sdk/managers/native_ads/native_ad_platform_base.hpp"

namespace od::sdk {

class DummyNativeAdPlatform : public NativeAdPlatformBase {
public:
    std::string PlatformID() const override { return "Dummy"; }
    void Initialize(bool) override {}
    void DataSharableChanged(bool) override {}
    void PlayFallbackIfNeeded() override {}
    void PlayDefaultClip() override {}
    float GetPlaybackFullness(const std::string&) const override { return 0; }
    void ResetTags(const std::vector<std::string>&, const std::string&) override {}
    void Resync(const std::string&) override {}
    void OnShutdown() override {}
};

}  // namespace od::sdk
