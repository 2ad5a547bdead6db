/*
 * Declares a local implementation of the social network whose switches are plain flags read when a
 * record is written: two go into the activation record, the third into app events.
 */
#pragma once

#include "services/local_service.hpp"
#include "services/social_network/social_network.hpp"

namespace od::services {

/// Accepts any ids, and records what it is told in `services/facebook.jsonl`.
class LocalSocialNetwork : public SocialNetwork, public LocalService {
public:
    void Initialize(const std::string& appId, const std::string& clientToken,
                    std::function<void(bool success)> done) override;
    bool IsInitialized() const override { return _isInitialized; }
    void SetAutoLogAppEventsEnabled(bool enabled) override { _logsAppEvents = enabled; }
    void SetAdvertiserIdCollectionEnabled(bool enabled) override { _collectsAdvertiserId = enabled; }
    void SetAdvertiserTrackingEnabled(bool enabled) override { _tracksAdvertiser = enabled; }
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<float> value, const EventParameters& parameters) override;

private:
    // Turns true only when the deferred answer to `Initialize` runs, so it still reads false right
    // after that call.
    bool _isInitialized = false;
    bool _logsAppEvents = false;
    bool _collectsAdvertiserId = false;
    // Read at each `LogAppEvent`, so a change affects later events only.
    bool _tracksAdvertiser = false;
};

}  // namespace od::services
