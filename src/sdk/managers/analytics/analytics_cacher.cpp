/*
 * Queues calls for a platform up to a fixed number and later replays them against it.
 */
#include "sdk/managers/analytics/analytics_cacher.hpp"

#include <fmt/core.h>

#include <utility>

#include "sdk/core/sdk_log.hpp"
#include "sdk/managers/analytics/analytics_platform_base.hpp"

namespace od::sdk {

void AnalyticsCacher::Record(std::string_view methodName, Call call) {
    // When full, the newest call is the one lost; the 8192 already held stay.
    if (_records.size() >= kMaxRecordCount) {
        return SDKLog::Info(fmt::format("Max record count reached at {}, discarding analytic event for method : {}",
                                        _records.size(), methodName));
    }
    _records.push_back({methodName, std::move(call)});
}

void AnalyticsCacher::ApplyCachedDataToPlatform(AnalyticsPlatformBase& platform) {
    const std::string name = EnumName(platform.PlatformID());
    SDKLog::Info(
        fmt::format("Applying cached data to analytics platform : {} with {} records.", name, _records.size()));
    // The list is emptied before the loop, so a call recorded during the replay lands in a fresh
    // list and does not disturb this one.
    for (const CacheData& record : std::exchange(_records, {})) {
        try {
            record.call(platform);
        } catch (const std::exception& error) {
            SDKLog::Error(fmt::format("platform:{} - method:{} -> {}", name, record.methodName, error.what()));
        }
    }
}

}  // namespace od::sdk
