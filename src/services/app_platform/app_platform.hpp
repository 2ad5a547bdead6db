#pragma once

#include <functional>
#include <string>

#include "engine/core/enum_names.hpp"
#include "services/event_parameters.hpp"

namespace od::services {

OD_ENUM(DependencyStatus, Available, Missing, Outdated, Disabled);

/// The core on which the analytics, remote-configuration and push services of one provider stand. Every callback comes
/// on the main thread, in a later frame.
class AppPlatform {
public:
    using TextCallback = std::function<void(const std::string&)>;

    virtual ~AppPlatform() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual bool IsAnalyticsCollectionEnabled() const = 0;
    /// The same for as long as the game stays installed.
    virtual void GetInstallationId(TextCallback done) = 0;
    /// A secret.
    virtual void GetInstallationToken(TextCallback done) = 0;

    virtual void SetUserId(const std::string& userId) = 0;
    // These two are dropped while collection is off.
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

}  // namespace od::services
