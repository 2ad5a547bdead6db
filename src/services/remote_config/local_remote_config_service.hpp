#pragma once

#include "engine/core/data.hpp"
#include "services/local_service.hpp"
#include "services/remote_config/remote_config_service.hpp"

namespace od::services {

/// Serves the members of one JSON object, with or without a network, and keeps nothing for the next run.
class LocalRemoteConfigService : public RemoteConfigService, public LocalService {
public:
    /// A member that is not a text is served as its JSON, so a structured setting needs no quoting. Null means unset.
    explicit LocalRemoteConfigService(const Data& published);

    void SetDefaults(Values defaults, Action done) override;
    void Fetch(TimeSpan cacheAge, std::function<void(const FetchResult&)> done) override;
    FetchInfo LastFetch() const override { return _lastFetch; }
    void Activate(Action done) override;
    std::string GetValue(const std::string& key) const override;

private:
    Values _published;
    Values _defaults;
    Values _fetched;
    Values _active;
    FetchInfo _lastFetch;
};

}  // namespace od::services
