/*
 * Reports adverts, purchases and clicks to one tracking platform, and keeps a running conversion
 * value for the install. An impression first goes through the shared conversion step, which may
 * raise the value, save it and send it, and is then reported itself whatever that step decided.
 * Deep links flow the other way: the platform raises an event, the manager notes the referrer and
 * raises its own event. The value and the advert counts live in static save fields, so the methods
 * here change them in place.
 */
#include "sdk/managers/app_tracking/app_tracking_manager.hpp"

#include <fmt/core.h>

#include "engine/storage/preferences.hpp"
#include "sdk/adapters/dummy/dummy_app_tracking_platform.hpp"
#include "sdk/core/facade/marketing_sdk_remote_configs.hpp"
#include "sdk/core/identity/device_utils.hpp"
#include "sdk/core/modules/platforms.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/core/time_manager.hpp"
#include "sdk/managers/app_tracking/app_tracking_manager_save.hpp"

namespace od::sdk {
namespace {

using Save = AppTrackingManagerSave;

// Limits only what is reported. The saved value may grow past it.
constexpr int kLargestConversionValue = 63;

}  // namespace

// The starting values come from plain preferences, not from zero. The key texts must stay as they
// are, or values stored under them are no longer found.
void AppTrackingManagerSave::SetInitialValues() {
    const auto& preferences = Use<Preferences>();
    ConversionValue = preferences.GetFloat("MarketingSDK_ConversionValue");
    ShownBannerCount = preferences.GetInt("MarketingSDK_ShownBannerCount");
    ShownInterstitialCount = preferences.GetInt("MarketingSDK_ShownInterstitialCount");
    ShownRewardedCount = preferences.GetInt("MarketingSDK_ShownRewardedCount");
}

AppTrackingManager::AppTrackingManager()
    : ManagerBase(ManagerInitializeTime::SDKInitialize, Frames(3)),
      _platform(CreatePlatform<AppTrackingPlatformBase, DummyAppTrackingPlatform>(ModuleType::AppTracking)) {
    // Subscribed in the constructor, so a link that the platform reports during its own
    // `Initialize` is already heard.
    Listen(_platform->OnDeepLinkReceived, [this](const TrackingValues& parameters) { OnPlatformDeepLink(parameters); });
    SDKLog::Info("App Tracking Manager created.", ".ctor");
}

void AppTrackingManager::Initialize(bool dataSharable, bool isFirstSession, DateTime firstSessionTime) {
    // `IsConversionValueUpdatable` measures from this time, so it is set before the platform
    // starts and can cause any callback.
    _firstSessionTime = firstSessionTime;
    SDKLog::Info("Initializing App Tracking Manager.");
    _platform->Initialize(dataSharable);
    // Only the platform is told 0; the saved value stays as it is. This runs after the platform's
    // own initialization and, unlike the impression step, on every system.
    if (isFirstSession) _platform->UpdateConversionValue(0);
}

int AppTrackingManager::ConversionValueInt() const {
    // Rounds first, then caps: a saved 12.6 gives 13, and 80.0 gives 63.
    return std::min(RoundToInt(Save::ConversionValue), kLargestConversionValue);
}

bool AppTrackingManager::IsConversionValueUpdatable() const {
    // The distance counts in both directions, so a clock set two hours before the first session
    // still passes. Exactly 24 hours does not.
    return std::chrono::abs(TimeManager::GetUtcTime() - _firstSessionTime) < std::chrono::days(1);
}

// `shownCount` refers to a save field, so raising it here changes what is saved. Each count picks
// its own factor and the last one repeats: with factors {3, 2, 1}, the first advert adds 3, the
// second 2, and the third and all later ones 1. Outside the first day or off iOS, not even the
// count moves.
void AppTrackingManager::UpdateConversionValueForImpression(int& shownCount, const std::vector<float>& factors) {
    if (!IsConversionValueUpdatable() || DeviceUtils::GetRuntimePlatform() != "ios") return;
    // A negative stored count restarts from zero, so -4 becomes 1. The count is then at least 1,
    // which keeps the index below from wrapping under zero.
    shownCount = std::max(shownCount, 0) + 1;
    if (!factors.empty()) {
        Save::ConversionValue += factors[std::min(static_cast<std::size_t>(shownCount), factors.size()) - 1];
    }
    // Saved even without factors, because the count has changed. It comes before the event, so
    // listeners run once the new state has been handed over for saving.
    SaveManager::SaveClass<Save>();
    if (factors.empty()) return;
    // The event carries no value; listeners read `ConversionValueInt`. It is raised even if the
    // rounded number is unchanged, as when 5.1 grows to 5.3.
    OnConversionValueUpdated.Raise();
    SDKLog::Info("Updating conversion value.");
    _platform->UpdateConversionValue(ConversionValueInt());
}

void AppTrackingManager::OnPlatformDeepLink(const TrackingValues& parameters) {
    // A missing key and an empty value both give empty text, so the code below treats them alike.
    const auto valueOf = [&parameters](const std::string& key) {
        const auto found = parameters.find(key);
        return found == parameters.end() ? std::string() : found->second;
    };
    _referrerId = valueOf(DeepLinkReferrerIdKey());
    if (!_referrerId.empty()) {
        SDKLog::Info("Referrer id found : " + _referrerId, "AppTrackingPlatform_OnDeepLinkReceived");
        // Only the exact text "true" counts; "True" or a missing key gives false.
        _isDeferredDeepLink = valueOf(_platform->DeferredIdKey()) == "true";
        _isFoundDeepLinkReferrer = true;
    }
    // Raised for links without a referrer too, and last, so listeners already see the updated
    // fields.
    OnDeepLinkReceived.Raise(parameters);
}

std::string AppTrackingManager::GenerateInviteLink(const std::string& source, const InviteParameters& parameters) {
    const InviteLink invite = _platform->GenerateInviteLink(parameters);
    // The reference token leaves only through this event; the caller gets just the link, after the
    // listeners have run.
    OnInviteLinkGenerated.Raise(invite.link, invite.referenceToken, source);
    return invite.link;
}

void AppTrackingManager::TrackAdRevenueEvent(TrackedAdRevenue revenue) {
    SDKLog::Info("Tracking revenue event.");
    // Negative revenue is reported as 0, not dropped: -0.5 is sent as 0. The parameter is a copy,
    // so the caller's record keeps its number.
    revenue.revenue = std::max(revenue.revenue, 0.0);
    _platform->TrackAdRevenueEvent(revenue);
}

void AppTrackingManager::TrackInterstitialClickEvent() {
    SDKLog::Info("Tracking interstitial click event.");
    _platform->TrackInterstitialClickEvent();
}

void AppTrackingManager::TrackInterstitialImpressionEvent() {
    // The conversion step comes first, so the platform gets the new value before the impression it
    // came from.
    UpdateConversionValueForImpression(Save::ShownInterstitialCount,
                                       MarketingSDKRemoteConfigs::InterstitialConversionValueFactors);
    SDKLog::Info("Tracking interstitial impression event.");
    _platform->TrackInterstitialImpressionEvent();
}

void AppTrackingManager::TrackInterstitialCountEvent(int count) {
    SDKLog::Info(fmt::format("Tracking interstitial impression count: {}", count));
    // The count is passed on unchecked. Despite the name of the platform's method, the caller
    // decides which counts are worth reporting.
    _platform->TrackInterstitialFifthEvent(count);
}

void AppTrackingManager::TrackInterstitialMissedOpportunityEvent() {
    SDKLog::Info("Tracking interstitial missed opportunity event.");
    _platform->TrackInterstitialMissedOpportunityEvent();
}

void AppTrackingManager::TrackRewardedImpressionEvent() {
    UpdateConversionValueForImpression(Save::ShownRewardedCount,
                                       MarketingSDKRemoteConfigs::RewardedConversionValueFactors);
    SDKLog::Info("Tracking rewarded impression event.");
    _platform->TrackRewardedImpressionEvent();
}

void AppTrackingManager::TrackRewardedCountEvent(int count) {
    SDKLog::Info(fmt::format("Tracking rewarded impression count: {}", count));
    _platform->TrackRewardedFifthEvent(count);
}

void AppTrackingManager::TrackRewardedMissedOpportunityEvent() {
    SDKLog::Info("Tracking rewarded missed opportunity event.");
    _platform->TrackRewardedMissedOpportunityEvent();
}

void AppTrackingManager::TrackBannerImpressionEvent() {
    // Each kind of advert has its own count and factor list, but all three add to the same
    // conversion value.
    UpdateConversionValueForImpression(Save::ShownBannerCount, MarketingSDKRemoteConfigs::BannerConversionValueFactors);
    SDKLog::Info("Tracking banner impression event.");
    _platform->TrackBannerImpressionEvent();
}

void AppTrackingManager::TrackBannerCountEvent(int count) {
    SDKLog::Info(fmt::format("Tracking banner impression count: {}", count));
    _platform->TrackBannerFifteenthEvent(count);
}

}  // namespace od::sdk
