/*
 * Reports one ad impression as an HTTP GET whose query string carries the impression's fields
 * together with details of the app, device and user. The coroutine stops at once when the settings
 * hold no endpoint; otherwise it builds the address, sends it and ends on the first success. A
 * failure is logged and followed by a pause before the next try, and nothing is kept once the last
 * try has failed.
 */
#include "sdk/adapters/iron_source/impression_report.hpp"

#include <fmt/core.h>

#include <string>
#include <utility>

#include "engine/net/http.hpp"
#include "engine/platform/app_info.hpp"
#include "sdk/core/http/qorvane_http_client.hpp"
#include "sdk/core/identity/device_utils.hpp"
#include "sdk/core/identity/security_utils.hpp"
#include "sdk/core/identity/user_utils.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/core/settings.hpp"
#include "sdk/core/time_manager.hpp"

namespace od::sdk {
namespace {

constexpr int kAttempts = 3;
constexpr int kTimeoutSeconds = 10;
constexpr double kRetrySeconds = 60;

/// Holds the token, so it must not be logged.
std::string ReportUrl(std::string endpoint, const AdInfo& info) {
    const std::pair<const char*, std::string> fields[] = {
        {"token", SecurityUtils::GenerateToken(info.AuctionId)},
        {"auction_id", info.AuctionId},
        {"ad_unit", info.AdUnitID},
        {"ad_network", info.NetworkName},
        {"instance_name", info.InstanceName},
        {"instance_id", info.InstanceId},
        {"country", info.Country},
        {"placement", info.Placement},
        {"revenue", fmt::format("{}", info.Revenue)},
        {"precision", info.RevenuePrecision},
        {"ab", info.Ab},
        {"segment_name", info.SegmentName},
        {"lifetime_revenue", fmt::format("{}", info.LifetimeRevenue)},
        {"encrypted_cpm", info.EncryptedCPM},
        {"package_name", std::string(kAppId)},
        {"platform", DeviceUtils::GetRuntimePlatform()},
        {"ts", std::to_string(TimeManager::GetUtcNowUnixSeconds())},
        {"user_id", UserUtils::UserId()},
        {"idfa", UserUtils::AdvertisingId},
        {"idfv", UserUtils::GetVendorId()},
    };
    std::string url = std::move(endpoint);
    // The exchange hands out '?' for the first field and '&' from then on, giving
    // "?token=...&auction_id=...". The endpoint must therefore not carry a query of its own.
    char separator = '?';
    for (const auto& [key, value] : fields) {
        url += fmt::format("{}{}={}", std::exchange(separator, '&'), key, UrlEncode(value));
    }
    return url;
}

}  // namespace

// The info is taken by value because the coroutine outlives the caller's statement: a reference
// could dangle during the waits.
Routine SendImpressionReport(AdInfo info) {
    const std::string endpoint = Settings::Get().Endpoints["AdImpressionURL"];
    if (endpoint.empty()) co_return;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        // Only the second and third tries wait, so a report that keeps failing ends right after
        // its last answer, about two minutes plus the request times after it began.
        if (attempt > 1) co_await RealSeconds(kRetrySeconds);
        // The address is built anew for each try, so "ts" is the time of that try and not of the
        // impression.
        const auto answer = co_await QorvaneHttpClient::GetAsync(ReportUrl(endpoint, info), kTimeoutSeconds);
        if (answer.result == HttpResult::Success) {
            SDKLog::Info("AdInfo successfully sent to qorvane server.");
            co_return;
        }
        SDKLog::Error(fmt::format("Error message: {}, Error type: {}", answer.error, EnumName(answer.result)));
    }
}

}  // namespace od::sdk
