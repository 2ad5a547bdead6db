#pragma once

#include "services/app_platform/app_platform.hpp"
#include "services/local_service.hpp"

namespace od::services {

/// Is always available. Keeps its installation id in the preferences and makes a new token for each request.
class LocalAppPlatform : public AppPlatform, public LocalService {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { _collectsAnalytics = enabled; }
    bool IsAnalyticsCollectionEnabled() const override { return _collectsAnalytics; }
    void GetInstallationId(TextCallback done) override;
    void GetInstallationToken(TextCallback done) override;

private:
    bool _collectsAnalytics = false;
};

}  // namespace od::services
