#pragma once

#include "services/app_platform/app_platform.hpp"
#include "services/local_service.hpp"

namespace od::services {

/// Is always available. Keeps its installation id in the preferences and makes a new token for each request.
/// Records analytics in `services/firebase.jsonl`.
class LocalAppPlatform : public AppPlatform, public LocalService {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { _collectsAnalytics = enabled; }
    bool IsAnalyticsCollectionEnabled() const override { return _collectsAnalytics; }
    void GetInstallationId(TextCallback done) override;
    void GetInstallationToken(TextCallback done) override;

    void SetUserId(const std::string& userId) override { _userId = userId; }
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const EventParameters& parameters) override;

private:
    std::string _userId;
    bool _collectsAnalytics = false;
};

}  // namespace od::services
