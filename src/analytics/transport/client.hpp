#pragma once

#include <memory>
#include <optional>

#include "analytics/transport/analytics_config.hpp"
#include "engine/scene/routine.hpp"
#include "sdk/core/settings.hpp"

namespace od::analytics {

class RecordStream;

/// The connection to the analytics back end.
class Client {
public:
    Client();
    ~Client();

    /// Fetches the configuration, chooses a region by probing and opens its stream. `Initialized` tells how it went.
    Routine Initialize(sdk::QVTrackingEnvironment environment);
    bool Initialized() const { return _stream != nullptr; }

    // Only once it is initialised.
    const AnalyticsConfig& Config() const { return _config.value(); }
    RecordStream& Stream() const { return *_stream; }

private:
    std::optional<AnalyticsConfig> _config;
    std::unique_ptr<RecordStream> _stream;
};

}  // namespace od::analytics
