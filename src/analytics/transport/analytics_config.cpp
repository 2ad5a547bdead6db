/*
 * Turns the back end's JSON document into an AnalyticsConfig, checking values before they are used
 * elsewhere. Read fills the top level and hands the region list and the client settings to their
 * own readers. A missing member keeps its default, while an unusable region, address or wait is
 * dropped or replaced with a warning.
 */
#include "analytics/transport/analytics_config.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "analytics/qorvmetrics_logs.hpp"
#include "engine/core/strings.hpp"
#include "engine/net/ip_address.hpp"
#include "engine/storage/json_fields.hpp"

namespace od::analytics {
namespace {

constexpr std::string_view kTag = "AnalyticsConfig";

// The first match that is not null wins, so a null member counts as absent and does not hide a
// later one spelt in another case.
std::optional<Data> Find(const Data& object, std::string_view name) {
    for (const auto& [key, value] : object.Members()) {
        if (!value.IsNull() && ToLower(key) == ToLower(name)) return value;
    }
    return std::nullopt;
}

// Leaves the value untouched when the member is absent, which is how the defaults in the structs
// survive.
template <class T>
void ReadIfGiven(const Data& object, std::string_view name, T& value) {
    if (const auto member = Find(object, name)) value = member->template As<T>();
}

bool IsMadeOf(std::string_view text, std::string_view letters) {
    return !text.empty() && text.find_first_not_of(letters) == std::string_view::npos;
}

bool IsRegionName(std::string_view text) {
    return IsMadeOf(text, "abcdefghijklmnopqrstuvwxyz0123456789-");
}

bool IsHostAndPort(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    // A text that ends in a bracket is an IPv6 address without a port, and its colons belong to
    // the address. In "[::1]:8080" the last colon splits off the port 8080 and leaves "[::1]" for
    // the check below.
    if (colon != std::string_view::npos && !text.ends_with(']')) {
        if (!ParseNumber<std::uint16_t>(text.substr(colon + 1))) return false;
        text = text.substr(0, colon);
    }
    if (text.starts_with('[') && text.ends_with(']')) return IsIpAddress(std::string(text.substr(1, text.size() - 2)));
    // A bare "::1" is refused here: its last colon was taken for the start of a port, which leaves
    // ":", and a colon is not among the letters.
    return IsMadeOf(ToLower(text), "abcdefghijklmnopqrstuvwxyz0123456789-._");
}

std::vector<Region> ReadRegions(const Data& list) {
    std::vector<Region> regions;
    for (const Data& entry : list.Items()) {
        Region region;
        ReadIfGiven(entry, "cloudPing", region.cloudPing);
        ReadIfGiven(entry, "region", region.region);
        ReadIfGiven(entry, "poolId", region.poolId);
        ReadIfGiven(entry, "streamName", region.streamName);
        // The client puts cloudPing into the probe's URL as it stands, so a slash, a question mark
        // or an at sign must not get through.
        if (IsRegionName(region.region) && IsHostAndPort(region.cloudPing)) {
            regions.push_back(std::move(region));
        } else {
            QorvmetricsLogs::Warning(fmt::format("Skipping region {} at {}: not a plain name and a host",
                                                 od::ToJson(region.region), od::ToJson(region.cloudPing)),
                                     kTag);
        }
    }
    return regions;
}

ClientConfig ReadClientConfig(const Data& object) {
    ClientConfig config;
    ReadIfGiven(object, "sessionIdleTimeout", config.sessionIdleTimeout);
    ReadIfGiven(object, "batchSize", config.batchSize);
    ReadIfGiven(object, "batchTimeoutMs", config.batchTimeoutMs);
    // A wait of 0 or less would leave no pause between upload rounds, so the default of 2000
    // returns.
    if (config.batchTimeoutMs <= 0) {
        QorvmetricsLogs::Warning(fmt::format("Ignoring a batchTimeoutMs of {}", config.batchTimeoutMs), kTag);
        config.batchTimeoutMs = ClientConfig().batchTimeoutMs;
    }
    return config;
}

}  // namespace

AnalyticsConfig AnalyticsConfig::Read(const Data& document) {
    AnalyticsConfig result;
    ReadIfGiven(document, "defaultRegion", result.defaultRegion);
    ReadIfGiven(document, "bestRegion", result.bestRegion);
    ReadIfGiven(document, "requestIp", result.requestIp);
    if (!result.requestIp.empty() && !IsIpAddress(result.requestIp)) {
        QorvmetricsLogs::Warning("Ignoring a requestIp that is not an address", kTag);
        result.requestIp.clear();
    }
    // Without a list the regions stay empty, which Client::Initialize treats as a failed fetch.
    if (const auto regions = Find(document, "regions")) result.regions = ReadRegions(*regions);
    if (const auto config = Find(document, "config")) result.config = ReadClientConfig(*config);
    return result;
}

Region AnalyticsConfig::GetRegion(std::string_view name) const {
    // Unlike the member names, region names are compared exactly; of two equal names the first is
    // taken.
    const auto found = std::ranges::find(regions, name, &Region::region);
    return found == regions.end() ? Region() : *found;
}

}  // namespace od::analytics
