/*
 * Plays the part of the network by answering an initialization with success and turning
 * activations and app events into records. Neither kind of record depends on initialization having
 * finished.
 */
#include "services/social_network/local_social_network.hpp"

#include <fmt/core.h>

#include <utility>

namespace od::services {

void LocalSocialNetwork::Initialize(const std::string& /*appId*/, const std::string& /*clientToken*/,
                                    std::function<void(bool success)> done) {
    // `done` is moved into the closure because the answer runs after this call. The flag is set
    // first, so the callback already sees `IsInitialized()` true.
    AnswerLater([this, done = std::move(done)] {
        _isInitialized = true;
        done(true);
    });
}

void LocalSocialNetwork::ActivateApp() {
    Record("facebook", fmt::format(R"({{"event":"ActivateApp","autoLogAppEvents":{},"advertiserIdCollection":{}}})",
                                   _logsAppEvents, _collectsAdvertiserId));
}

void LocalSocialNetwork::LogAppEvent(const std::string& name, std::optional<float> value,
                                     const EventParameters& parameters) {
    Record("facebook", EventLine({{"event", name}, {"advertiserTracking", _tracksAdvertiser}}, value, parameters));
}

}  // namespace od::services
