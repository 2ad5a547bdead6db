/*
 * Connects the tracking interface to AppsFlyer in both directions. Outgoing events are dropped
 * until Initialize has got past its key and app id checks and set _isInitialized. Most answers
 * come back as text through AppsflyerEventHandler, which sorts them into events, while resolved
 * deep links arrive straight from the service. Both OnConversionData and OnDeepLink can fill
 * _deepLinkParams and then call DeepLinkReceived; _deferredDeepLinkProcessed stops the conversion
 * data from doing so once a deferred link has been seen.
 */
#include "sdk/adapters/appsflyer/appsflyer_app_tracking_platform.hpp"

#include <fmt/core.h>

#include <array>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/strings.hpp"
#include "engine/net/http.hpp"
#include "engine/scene/engine.hpp"
#include "sdk/core/identity/device_utils.hpp"
#include "sdk/core/identity/user_utils.hpp"
#include "sdk/core/identity/utils.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/core/settings.hpp"

namespace od::sdk {
namespace {

using services::MediationNetwork;

// The names are compared exactly, including case and spaces, and any other text throws.
MediationNetwork MediationOf(const std::string& platformID) {
    if (platformID == "IronSource") return MediationNetwork::IronSource;
    if (platformID == "Applovin MAX") return MediationNetwork::ApplovinMax;
    throw std::invalid_argument("Undefined Ad Platform ID.");
}

// Fixed notation with five decimals, never an exponent: 0.0123456 becomes "0.01235", and an amount
// below 0.000005 becomes "0.00000".
std::string RevenueText(double revenue) {
    return fmt::format("{:.5f}", revenue);
}

/// The members of a JSON object as texts, without those that are null.
TrackingValues ReadValues(const std::string& json) {
    TrackingValues values;
    for (const auto& [key, value] : Data::Parse(json, "conversion data").Members()) {
        // Values that are not text keep their JSON spelling, so a boolean true becomes "true" and
        // the number 3 becomes "3". OnConversionData relies on this when it compares
        // is_first_launch with a text.
        if (!value.IsNull()) values[key] = value.IsText() ? value.As<std::string>() : value.Raw().dump();
    }
    return values;
}

}  // namespace

AppsflyerEventHandler::AppsflyerEventHandler(services::Attribution& service) {
    Listen(service.Answered, [this](services::AttributionAnswer kind, const std::string& text) {
        using Route = std::pair<const char*, const Event<std::string>*>;
        // The position in this table is the numeric value of the answer's kind, so the rows must
        // follow the order of the AttributionAnswer enumerators. A kind beyond the last row makes
        // at() throw std::out_of_range.
        const std::array<Route, 7> routes{{{"OnConversionDataSuccess", &OnConversionDataSuccess},
                                           {"onConversionDataFail", &OnConversionDataFail},
                                           {"onAppOpenAttribution", &OnAppOpenAttribution},
                                           {"onAppOpenAttributionFailure", &OnAppOpenAttributionFailure},
                                           {"onInviteLinkGenerated", &OnInviteLinkGenerated},
                                           {"onInviteLinkGeneratedFailure", &OnInviteLinkGeneratedFailure},
                                           {"onOpenStoreLinkGenerated", &OnOpenStoreLinkGenerated}}};
        const auto [name, event] = routes.at(static_cast<std::size_t>(kind));
        SDKLog::Info(fmt::format("{} called : {}", name, text), name);
        event->Raise(text);
    });
}

AppsflyerAppTrackingPlatform::AppsflyerAppTrackingPlatform() : _service(Use<services::Attribution>()) {}

void AppsflyerAppTrackingPlatform::Initialize(bool /*dataSharable*/) {
    const Settings& settings = Settings::Get();
    // Only "ios" selects the iOS app id; every other platform name takes the Android one.
    const bool onIPhone = DeviceUtils::GetRuntimePlatform() == "ios";
    const std::string& devKey = settings.SDKConfigs["AppsflyerDevKey"];
    const std::string& appId = settings.SDKConfigs[onIPhone ? "AppsflyerIOSAppID" : "AppsflyerAndroidAppID"];
    // Leaving here or at the next check keeps _isInitialized false, so later events are dropped
    // and GetConversionData requests nothing.
    if (devKey.empty()) return SDKLog::Warning("Appsflyer, Appsflyer Dev Key not set canceling initialization.");
    if (appId.empty()) return SDKLog::Warning("Appsflyer, Appsflyer App Id not set canceling initialization.");

    // The listeners are attached before the service is initialised and tracking starts, so that an
    // early answer already finds its handler.
    ListenToService();
    SDKLog::Info("Appsflyer game object created under MarketingSDK game object.");
    const bool debug = SDKLog::Level() == LogLevel::Debug;
    _service.Initialize(devKey, appId, debug);
    if (!settings.InviteLinkCustomDomains.empty()) _service.SetCustomLinkDomains(settings.InviteLinkCustomDomains);
    _service.StartAdRevenue(debug);
    _service.StartTracking();
    _isInitialized = true;
    SDKLog::Info("Appsflyer, app tracking initialized.");
}

void AppsflyerAppTrackingPlatform::ListenToService() {
    // The handler has to exist before its events can be listened to. The invite and store link
    // events get no listener here, so their answers are only logged by the handler.
    _handler = std::make_unique<AppsflyerEventHandler>(_service);
    Listen(_handler->OnConversionDataSuccess, [this](const std::string& json) { OnConversionData(json); });
    Listen(_handler->OnConversionDataFail, [](const std::string& error) {
        SDKLog::Warning("Appsflyer conversion data error : " + error, "OnConversionDataFail");
    });
    Listen(_handler->OnAppOpenAttribution, [](const std::string& json) {
        SDKLog::Info("Appsflyer attribution data received successfully.\nattributionData : " + json,
                     "OnAppOpenAttribution");
    });
    Listen(_handler->OnAppOpenAttributionFailure, [](const std::string& error) {
        SDKLog::Warning("Appsflyer attribution data error : " + error, "OnAppOpenAttributionFailure");
    });
    Listen(_service.DeepLinkResolved, [this](const services::DeepLinkResult& result) { OnDeepLink(result); });
}

// Returns the data stored so far and asks for a fresh copy. The answer comes in through
// OnConversionData, possibly after this call has returned, so an early caller may get nothing and
// has to ask again.
std::optional<AppTrackingConversionData> AppsflyerAppTrackingPlatform::GetConversionData() {
    if (_isInitialized) _service.RequestConversionData();
    return _conversionData;
}

void AppsflyerAppTrackingPlatform::OnConversionData(const std::string& json) {
    SDKLog::Info("Appsflyer conversion data received successfully.\nconversionData : " + json);
    TrackingValues values;
    try {
        values = ReadValues(json);
    } catch (const DataError& error) {
        // Unreadable JSON leaves the conversion data from an earlier answer in place.
        return SDKLog::Warning(fmt::format("Appsflyer conversion data error : {}", error.what()));
    }
    // Looks into values by reference, so it must not be used once the entries are filtered and
    // moved away below.
    const auto find = [&values](const std::string& key) {
        return values.contains(key) ? std::optional(values.at(key)) : std::nullopt;
    };
    // A missing media_source gives an empty network name, while missing campaign fields stay
    // unset. The status is compared without regard to case, and a missing one counts as not
    // organic.
    _conversionData = {.Id = AppTrackingUserId(),
                       .Name = "appsflyer",
                       .NetworkName = find("media_source").value_or(""),
                       .CampaignName = find("campaign"),
                       .AdSetName = find("adset"),
                       .AdName = find("adgroup_id"),
                       .IsOrganic = ToLower(find("af_status").value_or("")) == "organic"};
    SDKLog::Info("_appTrackingConversionData : " + ToJson(_conversionData));
    // The conversion data stands in for a deep link only on the first launch of a non-organic
    // install, and only if no deferred link came through OnDeepLink. A missing is_first_launch
    // also differs from "true" and ends here.
    if (_deferredDeepLinkProcessed || _conversionData->IsOrganic || find("is_first_launch") != "true") return;

    // Keeps just the entries whose key contains "deep_link": deep_link_value stays, campaign goes.
    std::erase_if(values, [](const auto& entry) { return entry.first.find("deep_link") == std::string::npos; });
    _deepLinkParams = std::move(values);
    _deepLinkParams[DeferredIdKey()] = "false";
    DeepLinkReceived();
}

void AppsflyerAppTrackingPlatform::OnDeepLink(const services::DeepLinkResult& result) {
    SDKLog::Info("DeepLink Status - " + EnumName(result.status));
    if (result.status != services::DeepLinkStatus::Found) {
        const bool failed = result.status == services::DeepLinkStatus::Error;
        SDKLog::Info(failed ? "OnDeepLink - Deep link error" : "OnDeepLink - Deep link not found");
        // Replaces the parameters of any earlier link with a single marker, and returns without
        // announcing a link.
        _deepLinkParams = {{failed ? "deep_link_error" : "deep_link_not_found", "true"}};
        return;
    }
    SDKLog::Info(result.isDeferred ? "OnDeepLink - This is a deferred deep link"
                                   : "OnDeepLink - This is a direct deep link");
    // Once set, the flag stays set. It is updated before the check for values, so even a deferred
    // link without any stops the conversion data from announcing one.
    _deferredDeepLinkProcessed |= result.isDeferred;
    if (!result.values) return;
    _deepLinkParams = *result.values;
    _deepLinkParams[DeferredIdKey()] = ToJson(_deferredDeepLinkProcessed);
    SDKLog::Info("OnDeepLink - " + ToJson(_deepLinkParams));
    DeepLinkReceived();
}

// Builds the link from the lowercased template, the user's id as referrer, and the encoded
// parameters. For the user id "u7" and a parameter level with the value 3, the text added to the
// template is "?deep_link_sub10=u7&level=3".
InviteLink AppsflyerAppTrackingPlatform::GenerateInviteLink(const InviteParameters& parameters) {
    InviteLink invite{ToLower(Settings::Get().InviteLinkTemplate), UserUtils::ConstantUserId()};
    if (!invite.link.starts_with("https://") && !invite.link.starts_with("http://")) invite.link.insert(0, "https://");
    invite.link += fmt::format("?{}={}", DeepLinkReferrerIdKey(), UrlEncode(invite.referenceToken));
    for (const auto& [key, value] : parameters) {
        // The referrer key is already in the link, so a caller's value for it is logged and
        // skipped while the other parameters are still added.
        if (key == DeepLinkReferrerIdKey()) {
            SDKLog::Error(fmt::format("Don't use {} parameter!", key));
        } else {
            invite.link += fmt::format("&{}={}", UrlEncode(key), UrlEncode(value));
        }
    }
    return invite;
}

void AppsflyerAppTrackingPlatform::TrackAdEvent(std::string_view what, const std::string& token, std::string_view tag) {
    SDKLog::Info(fmt::format("Appsflyer, Tracking {} event.", what), tag);
    TrackEvent(token, {});
}

void AppsflyerAppTrackingPlatform::TrackBannerImpressionEvent() {
    SDKLog::Info("Appsflyer, not track banner impression event.");
}

void AppsflyerAppTrackingPlatform::TrackEvent(const std::string& eventToken, const TrackingValues& parameters) {
    if (!_isInitialized) return;
    _service.SendEvent(eventToken, parameters.empty() ? TrackingValues{{"af_quantity", "1"}} : parameters);
    SDKLog::Info(fmt::format("Appsflyer, track event with token '{}' sent.", eventToken));
}

void AppsflyerAppTrackingPlatform::TrackAdRevenueEvent(const TrackedAdRevenue& revenue) {
    if (!_isInitialized) return;
    // Resolved before anything is sent, so an unknown platform throws without leaving one of the
    // two reports behind. Before initialisation the method returns first and does not throw.
    const MediationNetwork mediation = MediationOf(revenue.platformID);
    SendAdRevenueAsEvent(revenue, mediation);
    SendAdRevenueToCompanion(revenue, mediation);
}

void AppsflyerAppTrackingPlatform::SendAdRevenueAsEvent(const TrackedAdRevenue& revenue, MediationNetwork mediation) {
    const char* mediated = mediation == MediationNetwork::IronSource ? "ironsource_sdk" : "applovin_max_sdk";
    // Spaces turn into underscores before the remaining whitespace, such as tabs, is erased: "Ad
    // Net One" becomes "ad_net_one". In the other order the words would run together.
    std::string network = ReplaceAll(ToLower(revenue.networkName), " ", "_");
    // The parameter is unsigned because std::isspace is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::erase_if(network, [](unsigned char letter) { return std::isspace(letter); });
    _service.SendEvent("ad_revenue", {{"af_currency", "USD"},
                                      {"af_revenue", RevenueText(revenue.revenue)},
                                      {"af_adrev_placement_id", revenue.placement},
                                      {"ad_unit_id", revenue.adUnitId},
                                      {"af_adrev_network_name", network},
                                      {"af_adrev_mediated_network_name", mediated},
                                      {"af_adrev_ad_type", ToLower(revenue.adType)}});
    SDKLog::Warning(
        fmt::format("Appsflyer, track revenue event with 'token : ad_revenue - platform: {}, revenue: {}, "
                    "network: {}, adUnit: {}, placement: {}, adType: {}' sent.",
                    mediated, RevenueText(revenue.revenue), revenue.networkName, revenue.adUnitId, revenue.placement,
                    revenue.adType));
}

void AppsflyerAppTrackingPlatform::SendAdRevenueToCompanion(const TrackedAdRevenue& revenue,
                                                            MediationNetwork mediation) {
    // Unlike the event above, this report keeps the spaces in the network name and sends the
    // revenue as an unrounded number. It lowercases the placement but not the ad type, the reverse
    // of the event.
    const std::string network = ToLower(revenue.networkName);
    SDKLog::Warning(fmt::format(
        "Appsflyer, log ad revenue with Network Name: {0}, Mediation Network: {1}, Revenue: {2}, "
        "Ad Type: {3}, Ad Unit: {4}, Placement: {5}, adType: {3}' sent.",
        network, EnumName(mediation), revenue.revenue, revenue.adType, revenue.adUnitId, revenue.placement));
    _service.LogAdRevenue(
        {network,
         mediation,
         revenue.revenue,
         "USD",
         {{"ad_type", revenue.adType}, {"ad_unit", revenue.adUnitId}, {"placement", ToLower(revenue.placement)}}});
}

void AppsflyerAppTrackingPlatform::TrackPurchaseRevenueEvent(const TrackedPurchase& purchase) {
    // The quantity is written out because TrackEvent adds one only when the parameters are empty.
    // An empty transaction id is left out rather than sent as a blank order id.
    TrackingValues values{{"af_currency", ToUpper(purchase.currency)},
                          {"af_revenue", RevenueText(purchase.revenue)},
                          {"af_quantity", "1"},
                          {"af_content_type", Utils::ToSnakeCase(purchase.productType)},
                          {"af_content_id", purchase.productId}};
    if (!purchase.transactionId.empty()) values["af_order_id"] = purchase.transactionId;
    TrackEvent("af_purchase", values);
}

void AppsflyerAppTrackingPlatform::UpdateConversionValue(int /*value*/) {
    SDKLog::Info("Appsflyer, Appsflyer updates Conversion Value by itself");
}

}  // namespace od::sdk
