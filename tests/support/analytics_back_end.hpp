#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.hpp"
#include "support/loopback_server.hpp"

namespace od::test {

/// The analytics back end on loopback: "/config" lists one region, "/ping" answers, "/cognito" hands out keys that last
/// for an hour of the tests' clock, and "/kinesis" accepts every record. A test replaces what it needs to.
class AnalyticsBackEnd : public LoopbackServer {
public:
    static constexpr const char* kStreamName = "events";

    AnalyticsBackEnd();

    /// `members` are added to the list of regions.
    std::string Document(
        std::string_view members = R"("requestIp": "203.0.113.9", "config": {"batchTimeoutMs": 50})") const;
    /// A settings patch that points the client here.
    std::string SettingsPatch() const;
    std::vector<Request> RequestsTo(std::string_view path) const;

    /// As a region's "cloudPing".
    static std::string HostOf(const LoopbackServer& server);
};

std::filesystem::path EventCacheFolder(const std::filesystem::path& dataDir);
/// The events in the analytics client's cache, oldest first.
std::vector<Data> CachedEvents(const std::filesystem::path& dataDir);
/// Those of one event name, or of one log type.
std::vector<Data> CachedEvents(const std::filesystem::path& dataDir, std::string_view name);

}  // namespace od::test
