#pragma once

#include "sdk/adapters/named_events_platform.hpp"

namespace od::sdk {

/// Sends the named events as app events. It never becomes ready without an app id.
class FacebookAnalyticsPlatform final : public NamedEventsPlatform {
public:
    AnalyticPlatform PlatformID() const override { return AnalyticPlatform::Facebook; }

    void Initialize(bool dataSharable) override;
    void DataSharableChanged(bool dataSharable) override;
    void OnPauseChanged(bool paused) override;

    void LogGenericEvent(Text key) override;
    void LogGenericEventWithValue(Text key, float value, const AnalyticsParameters& parameters) override;
    void LogGenericEventWithParams(Text key, const AnalyticsParameters& parameters) override;

private:
    void OnSDKAnswer();
    void ApplyTrackingSwitches() const;

    bool _dataSharable = false;
};

}  // namespace od::sdk
