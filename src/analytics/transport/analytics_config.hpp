#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.hpp"

namespace od::analytics {

/// One place where the back end takes events.
struct Region {
    /// The probe's host[:port].
    std::string cloudPing;
    /// A plain name, such as "eu-west-1".
    std::string region;
    std::string poolId;
    std::string streamName;
};

struct ClientConfig {
    /// Seconds of pause after which a new session starts.
    int sessionIdleTimeout = 60;
    int batchSize = 10;
    /// The wait between upload rounds; positive.
    int batchTimeoutMs = 2000;
};

/// The back end's configuration document.
struct AnalyticsConfig {
    /// Member names match in any letter case. A region whose name or host could not safely go into an address is left
    /// out with a warning. Throws `DataError`.
    static AnalyticsConfig Read(const Data& document);

    /// An empty region for a name that is not listed.
    Region GetRegion(std::string_view name) const;
    Region GetDefaultRegion() const { return GetRegion(defaultRegion); }

    std::string defaultRegion;
    /// The probe's choice, once it is made.
    std::string bestRegion;
    std::vector<Region> regions;
    /// The client's public address as the back end sees it; empty when the document gives no valid one.
    std::string requestIp;
    ClientConfig config;
};

}  // namespace od::analytics
