#pragma once

#include <cstddef>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "analytics/file_system_event_cacher.hpp"
#include "analytics/transport/cognito_credentials.hpp"

namespace od::analytics {

/// The region's Kinesis stream; an event's id is its partition key. Make it on the main thread. Puts block until they
/// are answered or `stop` is requested, so they belong on another thread, one at a time. Failures are logged.
class RecordStream {
public:
    explicit RecordStream(const Region& region);

    /// The indexes of the events that did not arrive, ascending.
    std::vector<std::size_t> PutRecords(std::span<const CachedEvent> events, const std::stop_token& stop = {});
    /// Whether the event arrived.
    bool PutRecord(const CachedEvent& event, const std::stop_token& stop = {});

private:
    std::vector<std::size_t> PutBatch(std::span<const CachedEvent> events, const std::stop_token& stop);
    Data CallWithRetries(std::string_view operation, std::string_view members, const std::stop_token& stop);

    CloudApi _api;
    CognitoCredentials _credentials;
    std::string _streamName;
};

}  // namespace od::analytics
