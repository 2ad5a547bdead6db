#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/event_parameters.hpp"

namespace od::services {

/// The social network's SDK.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    /// Answers on the main thread, in a later frame.
    virtual void Initialize(const std::string& appId, const std::string& clientToken,
                            std::function<void(bool success)> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void SetAdvertiserIdCollectionEnabled(bool enabled) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    /// Reports that the game was opened.
    virtual void ActivateApp() = 0;
    /// The parameters' names must be distinct.
    virtual void LogAppEvent(const std::string& name, std::optional<float> value,
                             const EventParameters& parameters) = 0;
};

}  // namespace od::services
