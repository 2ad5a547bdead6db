#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace od::sdk {

class AnalyticsPlatformBase;

/// Holds the calls meant for one platform until it is ready.
class AnalyticsCacher {
public:
    using Call = std::function<void(AnalyticsPlatformBase&)>;
    static constexpr std::size_t kMaxRecordCount = 8192;

    /// Drops the call when it is full. `methodName` is for the log, and must be a constant.
    void Record(std::string_view methodName, Call call);
    /// Makes the calls in order and forgets them. One that throws is logged and skipped.
    void ApplyCachedDataToPlatform(AnalyticsPlatformBase& platform);

private:
    struct CacheData {
        std::string_view methodName;
        Call call;
    };

    std::vector<CacheData> _records;
};

}  // namespace od::sdk
