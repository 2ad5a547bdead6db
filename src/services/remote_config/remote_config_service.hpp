#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/date_time.hpp"
#include "engine/scene/event.hpp"

namespace od::services {

/// How a fetch call ended; a success has no errors.
struct FetchResult {
    bool cancelled = false;
    std::vector<std::string> errors;
};

enum class FetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

/// Times are UTC.
struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    FetchFailureReason failureReason = FetchFailureReason::Invalid;
    DateTime time;
    DateTime throttledEndTime;
};

/// Texts by key, from a server. Fetched values take effect only once they are activated. Every callback comes on the
/// main thread, in a later frame.
class RemoteConfigService {
public:
    using Values = std::map<std::string, std::string>;

    virtual ~RemoteConfigService() = default;

    virtual void SetDefaults(Values defaults, Action done) = 0;
    /// Values fetched less than `cacheAge` ago may serve instead of new ones.
    virtual void Fetch(TimeSpan cacheAge, std::function<void(const FetchResult&)> done) = 0;
    virtual FetchInfo LastFetch() const = 0;
    /// Throws when the request cannot be made; `done` is then not called.
    virtual void Activate(Action done) = 0;
    /// The active value, else the default, else an empty text.
    virtual std::string GetValue(const std::string& key) const = 0;
};

}  // namespace od::services
