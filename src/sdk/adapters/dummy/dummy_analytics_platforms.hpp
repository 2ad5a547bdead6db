#pragma once

#include "sdk/managers/analytics/analytics_platform_base.hpp"
#include "sdk/managers/qorvmetrics/qorvmetrics_platform_base.hpp"

namespace od::sdk {

/// Is ready at once, so that no call is kept for it.
class DummyAnalyticsPlatform final : public AnalyticsPlatformBase {
public:
    AnalyticPlatform PlatformID() const override { return AnalyticPlatform::Dummy; }
    void Initialize(bool /*dataSharable*/) override { InitializeFinished(); }
};

class DummyQorvmetricsPlatform final : public QorvmetricsPlatformBase {
public:
    void Initialize(bool /*dataSharable*/) override { InitializeFinished(); }
};

}  // namespace od::sdk
