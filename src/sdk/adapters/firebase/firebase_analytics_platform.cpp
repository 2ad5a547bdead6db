/*
 * Turns the game's analytics calls into Firebase events. Initialize goes through
 * FirebaseSDKController, and its callback applies the data sharing choice and the test cohort
 * before the platform is reported ready. The generic log methods all end in LogEvent, which makes
 * the parameter values fit for Firebase. Advert and purchase events are built on
 * LogGenericEventWithParams, so they share its check for parameters.
 */
#include "sdk/adapters/firebase/firebase_analytics_platform.hpp"

#include <fmt/core.h>

#include "engine/core/strings.hpp"
#include "engine/scene/engine.hpp"
#include "sdk/adapters/firebase/firebase_sdk_controller.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/core/settings.hpp"
#include "services/app_platform/app_platform.hpp"

namespace od::sdk {
namespace {

using services::AppPlatform;

/// Firebase takes numbers and texts only.
void LogEvent(const std::string& key, AnalyticsParameters parameters) {
    // The parameters are taken by value, so the caller's list keeps its booleans while the copy
    // gets texts. Numbers and texts pass unchanged.
    for (auto& [name, value] : parameters) {
        if (std::holds_alternative<bool>(value)) value = services::TextOf(value);
    }
    Use<AppPlatform>().LogEvent(key, parameters);
}

// The revenue is labelled USD without any conversion, so adInfo.Revenue must already be in US
// dollars.
AnalyticsParameters RevenueParameters(const AdInfo& adInfo) {
    return {{"ad_platform", EnumName(adInfo.AdPlatform)},
            {"ad_source", adInfo.NetworkName},
            {"ad_unit_name", adInfo.AdUnitID},
            {"ad_format", adInfo.AdFormat},
            {"value", adInfo.Revenue},
            {"currency", "USD"},
            {"precision", adInfo.RevenuePrecision}};
}

}  // namespace

std::string FirebaseAnalyticsPlatform::UserId() const {
    return Use<FirebaseSDKController>().InstallationsId();
}

void FirebaseAnalyticsPlatform::Initialize(bool dataSharable) {
    SDKLog::Info("Firebase, analytics starting SDK initialize.");
    _dataSharable = dataSharable;
    // Reads _dataSharable when it runs, not the argument of Initialize. If the player changes the
    // choice from false to true while Firebase is starting, collection is switched on here.
    const auto onCoreReady = [this] {
        // Another adapter may have started Firebase before the player had answered.
        Use<AppPlatform>().SetAnalyticsCollectionEnabled(_dataSharable);
        // Set before InitializeFinished, so the cohort is in place by the time the platform counts
        // as ready.
        SetUserProperty("ABTestCohort", Settings::Get().SDKConfigs["ABTestCohort"]);
        InitializeFinished();
        SDKLog::Info("Firebase, analytics initialized.", "Initialize");
    };
    Use<FirebaseSDKController>().Initialize(dataSharable, Guard(onCoreReady));
}

void FirebaseAnalyticsPlatform::DataSharableChanged(bool dataSharable) {
    _dataSharable = dataSharable;
    // Before the core is ready only the stored value changes, and the callback in Initialize
    // applies it later.
    if (Use<FirebaseSDKController>().IsInitialized()) Use<AppPlatform>().SetAnalyticsCollectionEnabled(dataSharable);
}

void FirebaseAnalyticsPlatform::SetUserId(Text userId) {
    Use<AppPlatform>().SetUserId(userId);
}

void FirebaseAnalyticsPlatform::SetUserProperty(Text name, Text value) {
    Use<AppPlatform>().SetUserProperty(name, value);
}

void FirebaseAnalyticsPlatform::LogGenericEvent(Text key) {
    LogEvent(key, {});
    SDKLog::Info(fmt::format("Firebase, log event with key '{}' sent.", key));
}

void FirebaseAnalyticsPlatform::LogGenericEventWithValue(Text key, float value, const AnalyticsParameters& parameters) {
    // Works on a copy, because the value travels as one more parameter. The list therefore has at
    // least one entry, and RequireParameters is not needed here.
    AnalyticsParameters all = parameters;
    all.emplace_back("value", value);
    LogEvent(key, all);
    SDKLog::Info(fmt::format("Firebase, valued log event with key '{}' : value '{}' sent.", key, value));
}

void FirebaseAnalyticsPlatform::LogGenericEventWithParams(Text key, const AnalyticsParameters& parameters) {
    if (!RequireParameters(parameters)) return;
    LogEvent(key, parameters);
    SDKLog::Info(fmt::format("Firebase, parametered log event with key '{}' sent.", key));
}

// Sends one impression under six event names with the same parameters. Adding up the revenue
// across these names would count it six times, so a report should use one of them.
void FirebaseAnalyticsPlatform::LogAdImpressionEvent(const AdInfo& adInfo) {
    const AnalyticsParameters parameters = RevenueParameters(adInfo);
    for (const char* key : {"ad_impression", "ad_impression_custom", "ad_impression_custom_1", "ad_impression_custom_2",
                            "ad_impression_custom_3", "ad_impression_custom_4"}) {
        LogGenericEventWithParams(key, parameters);
    }
}

// The ids and the game screen passed separately are not sent; the unit name in the event comes
// from adInfo.
void FirebaseAnalyticsPlatform::LogBannerAdImpressionEvent(Text /*adPlatformID*/, Text /*adUnitID*/,
                                                           Text /*gameScreen*/, const AdInfo& adInfo) {
    LogAdImpressionEvent(adInfo);
}

void FirebaseAnalyticsPlatform::LogInterstitialAdImpressionEvent(Text /*adPlatformID*/, Text /*adUnitID*/,
                                                                 Text /*origin*/, Text /*gameScreen*/,
                                                                 const AdInfo& adInfo) {
    LogAdImpressionEvent(adInfo);
}

void FirebaseAnalyticsPlatform::LogInterstitialAdImpressionSuccessEvent(Text /*origin*/, Text /*gameScreen*/,
                                                                        const AdInfo& adInfo) {
    // A success is a single event, unlike the six of an impression. Interstitial and rewarded
    // adverts share this name, so only parameters such as ad_format can tell them apart.
    LogGenericEventWithParams("ad_success", RevenueParameters(adInfo));
}

void FirebaseAnalyticsPlatform::LogRewardedAdImpressionEvent(Text /*adPlatformID*/, Text /*adUnitID*/, Text /*origin*/,
                                                             Text /*gameScreen*/, const AdInfo& adInfo) {
    LogAdImpressionEvent(adInfo);
}

void FirebaseAnalyticsPlatform::LogRewardedAdImpressionSuccessEvent(Text /*origin*/, Text /*gameScreen*/,
                                                                    const AdInfo& adInfo) {
    LogGenericEventWithParams("ad_success", RevenueParameters(adInfo));
}

void FirebaseAnalyticsPlatform::LogPurchaseEvent(const AnalyticsPurchase& purchase) {
    // Matches the word anywhere in the type and in any case: "AutoRenewableSubscription" counts,
    // "Consumable" does not.
    const bool isSubscription = ToLower(purchase.productType).find("subscription") != std::string::npos;
    // Price and currency are the player's local ones, so values of different purchases can be
    // added only within one currency. The subscription flag is a boolean and reaches Firebase as
    // text through LogEvent.
    LogGenericEventWithParams("in_app_purchase_custom", {{"product_id", purchase.productId},
                                                         {"value", purchase.localPrice},
                                                         {"currency", purchase.localCurrency},
                                                         {"quantity", 1},
                                                         {"subscription", isSubscription}});
}

}  // namespace od::sdk
