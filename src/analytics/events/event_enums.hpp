/*
 * Maps enumerations to the texts that stand for them in analytics JSON. Each TextsOf
 * specialisation returns a table in which a text's position is the number of its enumerator.
 * RecordWriter::WriteEnum indexes that table, and RecordReader::ReadEnum searches it and turns the
 * position back into a value.
 */
#pragma once

#include <string_view>

#include "analytics/events/record_format.hpp"
#include "engine/net/reachability.hpp"
#include "sdk/core/identity/att_status.hpp"
#include "sdk/core/identity/device_utils.hpp"
#include "sdk/core/settings.hpp"
#include "sdk/managers/ads/ad_info.hpp"

namespace od::analytics {

enum class DiffType { Sink = 0, Source = 1 };
enum class ProgressType { Start = 0, Finish = 1, Fail = 2, Skip = 3 };
// Values must start at 0 and follow the order of the texts below without gaps: Currency, 3, goes
// out as the fourth text, "currency".
enum class UpgradeType { Bundle = 0, Career = 1, Collection = 2, Currency = 3, DetectedFromData = 4, Iap = 5 };

template <>
inline EnumTexts TextsOf<DiffType>() {
    // Static, because EnumTexts holds only a span over this array, which is read after the
    // function has returned.
    static constexpr std::string_view kTexts[] = {"sink", "source"};
    return {"DiffType", kTexts};
}

template <>
inline EnumTexts TextsOf<ProgressType>() {
    static constexpr std::string_view kTexts[] = {"start", "finish", "fail", "skip"};
    return {"ProgressType", kTexts};
}

template <>
inline EnumTexts TextsOf<UpgradeType>() {
    static constexpr std::string_view kTexts[] = {"bundle", "career", "collection", "currency", "detected_from_data",
                                                  "iap"};
    return {"UpgradeType", kTexts};
}

template <>
inline EnumTexts TextsOf<sdk::GameType>() {
    static constexpr std::string_view kTexts[] = {"hyper_casual", "casual"};
    return {"GameType", kTexts};
}

template <>
inline EnumTexts TextsOf<sdk::MarketName>() {
    static constexpr std::string_view kTexts[] = {
        "app_store", "test_flight", "google_play", "huawei_app_gallery", "amazon_app_store", "samsung_galaxy_app_store",
        "unknown"};
    return {"MarketName", kTexts};
}

template <>
inline EnumTexts TextsOf<sdk::AdType>() {
    static constexpr std::string_view kTexts[] = {"banner", "interstitial", "offerwall", "rewarded"};
    return {"AdType", kTexts};
}

/// NotAvailable has no text, so a record that carries it is invalid.
template <>
inline EnumTexts TextsOf<sdk::ATTStatus>() {
    static constexpr std::string_view kTexts[] = {"not_determined", "restricted", "denied", "authorized"};
    return {"AttStatus", kTexts};
}

template <>
inline EnumTexts TextsOf<NetworkReach>() {
    static constexpr std::string_view kTexts[] = {"not_reachable", "carrier", "wifi"};
    // With the path switched off, a failed write says just "Cannot marshal type
    // NetworkReachability".
    return {.typeName = "NetworkReachability", .texts = kTexts, .isPathReported = false};
}

}  // namespace od::analytics
