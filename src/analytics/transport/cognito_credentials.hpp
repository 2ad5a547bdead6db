#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "analytics/transport/analytics_config.hpp"
#include "analytics/transport/cloud_api.hpp"
#include "engine/core/date_time.hpp"

namespace od::analytics {

/// The short-lived keys of an anonymous identity of the region's pool. They are secrets and stay in memory.
class CognitoCredentials {
public:
    explicit CognitoCredentials(const Region& region);

    /// Fetches new keys first when there are none or they are about to expire. Blocks; throws `CloudError`.
    SignatureV4 SignatureFor(std::string service, const std::stop_token& stop);
    /// For keys that a service has turned down.
    void Discard() { _keys.reset(); }

private:
    void Renew(const std::stop_token& stop);

    CloudApi _api;
    Region _region;
    std::string _identityId;
    std::optional<SignatureV4> _keys;
    DateTime _renewalTime;
};

}  // namespace od::analytics
