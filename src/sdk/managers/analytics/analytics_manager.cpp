/*
 * Sends analytics calls to the installed platforms. Each Log method builds a log line and hands
 * FanOut a pointer to the matching platform method with its arguments; FanOut calls the platforms
 * that are ready and records the call in the cacher of each one that is not. A platform's ready
 * event leads to OnPlatformReady, which replays that cache. User ids, user properties,
 * data-sharing and pause changes bypass FanOut and are not cached.
 */
#include "sdk/managers/analytics/analytics_manager.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/log.hpp"
#include "sdk/adapters/dummy/dummy_analytics_platforms.hpp"
#include "sdk/core/modules/platforms.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/core/time_manager.hpp"

namespace od::sdk {
namespace {

std::string ImpressionLine(std::string_view kind, const std::string& adUnitID, const AdInfo& adInfo) {
    return fmt::format("Sending {} ad impression event with unitID: {} revenue: {} network: {}", kind, adUnitID,
                       adInfo.Revenue, adInfo.NetworkName);
}

}  // namespace

AnalyticsManager::AnalyticsManager() : ManagerBase(ManagerInitializeTime::ConsentResult) {
    for (const auto* installed : Use<Platforms<Platform>>().GetModuleClassTypes(ModuleType::Analytic)) {
        SDKLog::Info(fmt::format("Creating analytics platform with name {}.", installed->name));
        _platforms.push_back({installed->create()});
    }
    // Keeps at least one entry in the list, so the calls below have a platform to go to even with
    // no module installed.
    if (_platforms.empty()) {
        SDKLog::Info("Forcing AnalyticsManager to use Dummy platform, since there is no platform available.");
        _platforms.push_back({std::make_unique<DummyAnalyticsPlatform>()});
    }
    SDKLog::Info("Analytics Manager created.");
}

void AnalyticsManager::Initialize(bool dataSharable, bool isFirstSession, DateTime /*firstSessionTime*/) {
    SDKLog::Info("Initializing Analytics Manager.");
    // Set before the loop because OnPlatformReady reads it, possibly from inside a platform's
    // Initialize.
    _isFirstSession = isFirstSession;
    for (Entry& entry : _platforms) {
        // Connected before Initialize, so a platform that finishes inside that call is heard. The
        // listener keeps a reference into _platforms, so entries must not be added or moved after
        // this point; the constructor is where the list is filled.
        Listen(entry.platform->OnInitializeFinished, [this, &entry] { OnPlatformReady(entry); });
        RunLogged("an analytics platform", [&] { entry.platform->Initialize(dataSharable); });
    }
}

// Replays the waiting calls first, so they reach the platform ahead of the first-session event.
// That event goes straight to this platform: FanOut would send it to every platform each time one
// became ready, so two platforms would each get it twice.
void AnalyticsManager::OnPlatformReady(Entry& entry) const {
    entry.cacher.ApplyCachedDataToPlatform(*entry.platform);
    if (!_isFirstSession) return;
    entry.platform->LogGenericEvent("FirstSession");
    // The moment this platform became ready, in UTC seconds as text, not the session time passed
    // to Initialize. Platforms that become ready at different times can get different values.
    entry.platform->SetUserProperty("FirstSessionTime", std::to_string(TimeManager::GetUtcNowUnixSeconds()));
}

void AnalyticsManager::OnDataSharableChanged(bool dataSharable) {
    for (const Entry& entry : _platforms) entry.platform->DataSharableChanged(dataSharable);
}

void AnalyticsManager::OnPauseChanged(bool paused) {
    for (const Entry& entry : _platforms) entry.platform->OnPauseChanged(paused);
}

// Positions follow the order in which the constructor added the platforms. With two entries, 0 and
// 1 give names, while -1 and 2 give no value.
std::optional<std::string> AnalyticsManager::GetPlatformID(int index) const {
    if (index < 0 || index >= PlatformCount()) return std::nullopt;
    return EnumName(_platforms[index].platform->PlatformID());
}

bool AnalyticsManager::GetPlatformInitializeStatus(int index) const {
    return index >= 0 && index < PlatformCount() && _platforms[index].platform->IsInitialized();
}

// The pointer stays owned by this manager and is null when no entry has the id. A caller must not
// delete it.
AnalyticsPlatformBase* AnalyticsManager::GetAnalyticsPlatform(AnalyticPlatform id) const {
    const auto found =
        std::ranges::find(_platforms, id, [](const Entry& entry) { return entry.platform->PlatformID(); });
    return found == _platforms.end() ? nullptr : found->platform.get();
}

std::vector<std::pair<std::string, std::string>> AnalyticsManager::GetUserIdsEachPlatform() const {
    std::vector<std::pair<std::string, std::string>> ids;
    for (const Entry& entry : _platforms)
        ids.emplace_back(EnumName(entry.platform->PlatformID()), entry.platform->UserId());
    return ids;
}

// Goes to each platform at once, ready or not, so an id may arrive before the platform has
// finished initializing.
void AnalyticsManager::SetUserId(Text userId) {
    for (const Entry& entry : _platforms) entry.platform->SetUserId(userId);
}

// Reaches only the platforms that are ready at this moment. Unlike the Log calls it is not
// recorded for the rest.
void AnalyticsManager::SetUserProperty(Text name, Text value) {
    SDKLog::Info(fmt::format("Setting user property with name-value '{}' : '{}' ", name, value));
    for (const Entry& entry : _platforms) {
        if (entry.platform->IsInitialized()) entry.platform->SetUserProperty(name, value);
    }
}

// With three platforms of which two are ready, two are called now and one call is recorded for
// OnPlatformReady to replay. The arguments go to `method` by position, so their order at the call
// must match the platform's method; neighbouring texts that are swapped would still compile.
template <class Method, class... Arguments>
void AnalyticsManager::FanOut(const Call& call, Method method, const Arguments&... arguments) {
    // Written once per call, however many platforms receive it, and also when `only` names a
    // platform that is not installed.
    SDKLog::Info(call.logLine, call.methodName);
    for (auto& [platform, cacher] : _platforms) {
        if (call.only && call.only != platform->PlatformID()) continue;
        if (platform->IsInitialized()) {
            (*platform.*method)(arguments...);
        } else {
            // Copies the arguments and the method pointer into the closure, since the caller's
            // values may be gone by the time of the replay.
            cacher.Record(call.methodName, [=](Platform& ready) { (ready.*method)(arguments...); });
        }
    }
}

// The Call gets just its line here; the method name is filled in by the type's own default.
void AnalyticsManager::LogGenericEvent(Text key) {
    FanOut({fmt::format("Sending generic log event with key '{}'", key)}, &Platform::LogGenericEvent, key);
}

void AnalyticsManager::LogGenericEventWithValue(Text key, float value, const AnalyticsParameters& parameters) {
    FanOut({fmt::format("Sending generic valued log event with key '{}'", key)}, &Platform::LogGenericEventWithValue,
           key, value, parameters);
}

void AnalyticsManager::LogGenericEventWithParams(Text key, const AnalyticsParameters& parameters) {
    FanOut({fmt::format("Sending generic parametered log event with key '{}'", key)},
           &Platform::LogGenericEventWithParams, key, parameters);
}

// The id goes into the Call as its filter and is not passed to the platform, which sees the same
// call as from the overload without an id.
void AnalyticsManager::LogGenericEvent(Text key, AnalyticPlatform id) {
    FanOut({fmt::format("Sending generic {} log event with key '{}'", EnumName(id), key), id},
           &Platform::LogGenericEvent, key);
}

void AnalyticsManager::LogGenericEventWithValue(Text key, float value, AnalyticPlatform id,
                                                const AnalyticsParameters& parameters) {
    FanOut({fmt::format("Sending generic valued {} log event with key '{}'", EnumName(id), key), id},
           &Platform::LogGenericEventWithValue, key, value, parameters);
}

void AnalyticsManager::LogGenericEventWithParams(Text key, AnalyticPlatform id, const AnalyticsParameters& parameters) {
    FanOut({fmt::format("Sending generic parametered {} log event with key '{}'", EnumName(id), key), id},
           &Platform::LogGenericEventWithParams, key, parameters);
}

// The line shows two fields; the platforms get the whole level.
void AnalyticsManager::LogLevelEvent(const AnalyticsLevel& level) {
    FanOut(
        {fmt::format("Sending level event with index {} and status {}", level.progressIndex, EnumName(level.status))},
        &Platform::LogLevelEvent, level);
}

// The ids come in the order AdManager's events give them, platform first and unit second. They
// reach the platforms but are not part of the log line.
void AnalyticsManager::LogBannerAdLoadRequestedEvent(Text adPlatformID, Text adUnitID) {
    FanOut({"Sending banner ad load requested event."}, &Platform::LogBannerAdLoadRequestedEvent, adPlatformID,
           adUnitID);
}

void AnalyticsManager::LogBannerAdLoadedEvent(Text adPlatformID, Text adUnitID) {
    FanOut({"Sending banner ad loaded event."}, &Platform::LogBannerAdLoadedEvent, adPlatformID, adUnitID);
}

void AnalyticsManager::LogBannerAdShownEvent(Text adPlatformID, Text adUnitID) {
    FanOut({"Sending banner ad shown event."}, &Platform::LogBannerAdShownEvent, adPlatformID, adUnitID);
}

void AnalyticsManager::LogBannerAdClickedEvent(Text adPlatformID, Text adUnitID) {
    FanOut({"Sending banner ad clicked event."}, &Platform::LogBannerAdClickedEvent, adPlatformID, adUnitID);
}

// Matches the arguments of AdManager::OnBannerImpression one for one. Banners have a game screen
// but no origin, unlike the full-screen kinds.
void AnalyticsManager::LogBannerAdImpressionEvent(Text adPlatformID, Text adUnitID, Text gameScreen,
                                                  const AdInfo& adInfo) {
    FanOut({ImpressionLine("banner", adUnitID, adInfo)}, &Platform::LogBannerAdImpressionEvent, adPlatformID, adUnitID,
           gameScreen, adInfo);
}

void AnalyticsManager::LogInterstitialAdLoadRequestedEvent(Text adPlatformID, Text adUnitID) {
    FanOut({"Sending interstitial ad load requested event."}, &Platform::LogInterstitialAdLoadRequestedEvent,
           adPlatformID, adUnitID);
}

void AnalyticsManager::LogInterstitialAdLoadedEvent(Text adPlatformID, Text adUnitID) {
    FanOut({"Sending interstitial ad loaded event."}, &Platform::LogInterstitialAdLoadedEvent, adPlatformID, adUnitID);
}

void AnalyticsManager::LogInterstitialAdShownEvent(Text adPlatformID, Text adUnitID) {
    FanOut({"Sending interstitial ad shown event."}, &Platform::LogInterstitialAdShownEvent, adPlatformID, adUnitID);
}

// Same order as AdManager::OnInterstitialShowFailed, whose reason is NotReady when nothing was
// ready to show and DisplayFailed when the advert closed without being shown.
void AnalyticsManager::LogInterstitialAdShowFailedEvent(Text adPlatformID, Text adUnitID, Text origin, Text gameScreen,
                                                        AdFailReason reason) {
    FanOut({"Sending interstitial ad show failed event."}, &Platform::LogInterstitialAdShowFailedEvent, adPlatformID,
           adUnitID, origin, gameScreen, reason);
}

void AnalyticsManager::LogInterstitialAdClickedEvent(Text adPlatformID, Text adUnitID) {
    FanOut({"Sending interstitial ad clicked event."}, &Platform::LogInterstitialAdClickedEvent, adPlatformID,
           adUnitID);
}

// AdManager reports a missed opportunity as a failed show with the reason NotReady and has no
// separate event for it, so a caller must pick this method by that reason.
void AnalyticsManager::LogInterstitialMissedOpportunityEvent(Text adPlatformID, Text adUnitID) {
    FanOut({"Sending interstitial missed opportunity event."}, &Platform::LogInterstitialMissedOpportunityEvent,
           adPlatformID, adUnitID);
}

void AnalyticsManager::LogInterstitialAdImpressionEvent(Text adPlatformID, Text adUnitID, Text origin, Text gameScreen,
                                                        const AdInfo& adInfo) {
    FanOut({ImpressionLine("interstitial", adUnitID, adInfo)}, &Platform::LogInterstitialAdImpressionEvent,
           adPlatformID, adUnitID, origin, gameScreen, adInfo);
}

// Carries no platform id or unit, as the matching AdManager event has only the origin, the screen
// and the AdInfo.
void AnalyticsManager::LogInterstitialAdImpressionSuccessEvent(Text origin, Text gameScreen, const AdInfo& adInfo) {
    FanOut({"Sending interstitial ad impression success event."}, &Platform::LogInterstitialAdImpressionSuccessEvent,
           origin, gameScreen, adInfo);
}

void AnalyticsManager::LogRewardedAdLoadRequestedEvent(Text adPlatformID, Text adUnitID) {
    FanOut({"Sending rewarded ad load requested event."}, &Platform::LogRewardedAdLoadRequestedEvent, adPlatformID,
           adUnitID);
}

void AnalyticsManager::LogRewardedAdLoadedEvent(Text adPlatformID, Text adUnitID) {
    FanOut({"Sending rewarded ad loaded event."}, &Platform::LogRewardedAdLoadedEvent, adPlatformID, adUnitID);
}

// Includes the origin but no game screen, whereas the interstitial counterpart takes neither.
void AnalyticsManager::LogRewardedAdShownEvent(Text adPlatformID, Text adUnitID, Text origin) {
    FanOut({"Sending rewarded ad shown event."}, &Platform::LogRewardedAdShownEvent, adPlatformID, adUnitID, origin);
}

void AnalyticsManager::LogRewardedAdShowFailedEvent(Text adPlatformID, Text adUnitID, Text origin, Text gameScreen,
                                                    AdFailReason reason) {
    FanOut({"Sending rewarded ad show failed event."}, &Platform::LogRewardedAdShowFailedEvent, adPlatformID, adUnitID,
           origin, gameScreen, reason);
}

void AnalyticsManager::LogRewardedAdRewardEarnedEvent(Text adPlatformID, Text adUnitID, Text origin) {
    FanOut({"Sending rewarded ad reward earned event."}, &Platform::LogRewardedAdRewardEarnedEvent, adPlatformID,
           adUnitID, origin);
}

void AnalyticsManager::LogRewardedMissedOpportunityEvent(Text adPlatformID, Text adUnitID, Text origin) {
    FanOut({"Sending rewarded missed opportunity event."}, &Platform::LogRewardedMissedOpportunityEvent, adPlatformID,
           adUnitID, origin);
}

void AnalyticsManager::LogRewardedAdImpressionEvent(Text adPlatformID, Text adUnitID, Text origin, Text gameScreen,
                                                    const AdInfo& adInfo) {
    FanOut({ImpressionLine("rewarded", adUnitID, adInfo)}, &Platform::LogRewardedAdImpressionEvent, adPlatformID,
           adUnitID, origin, gameScreen, adInfo);
}

void AnalyticsManager::LogRewardedAdImpressionSuccessEvent(Text origin, Text gameScreen, const AdInfo& adInfo) {
    FanOut({"Sending rewarded ad impression success event."}, &Platform::LogRewardedAdImpressionSuccessEvent, origin,
           gameScreen, adInfo);
}

void AnalyticsManager::LogNativeAdImpressionEarned(Text platformId, Text channelName) {
    FanOut({"Sending native ad impression earned event."}, &Platform::LogNativeAdImpressionEarned, platformId,
           channelName);
}

void AnalyticsManager::LogNativeAdPlaybackStarted(Text platformId, Text channelName) {
    FanOut({"Sending native ad playback started event."}, &Platform::LogNativeAdPlaybackStarted, platformId,
           channelName);
}

void AnalyticsManager::LogNativeAdReady(Text platformId) {
    FanOut({"Sending native ad ready event."}, &Platform::LogNativeAdReady, platformId);
}

void AnalyticsManager::LogNativeAdFailed(Text platformId, Text message) {
    FanOut({"Sending native ad failed event."}, &Platform::LogNativeAdFailed, platformId, message);
}

// The whole purchase is copied when a platform is not ready, so what is replayed is its state at
// this call.
void AnalyticsManager::LogPurchaseEvent(const AnalyticsPurchase& purchase) {
    FanOut({"Sending purchase event."}, &Platform::LogPurchaseEvent, purchase);
}

// The reason is free text here, not an AdFailReason as for the full-screen kinds.
void AnalyticsManager::LogAudioAdMissedOpportunityEvent(Text origin, Text gameScreen, AdType adType, Text network,
                                                        Text placementId, Text reason) {
    FanOut({"Sending audio ad missed opportunity event."}, &Platform::LogAudioAdMissedOpportunityEvent, origin,
           gameScreen, adType, network, placementId, reason);
}

void AnalyticsManager::LogAudioAdCompletedSuccess(Text origin, Text gameScreen, AdType adType, Text network,
                                                  Text placementId, const AudioAdInfo& adInfo) {
    FanOut({"Sending audio ad completed event."}, &Platform::LogAudioAdCompletedSuccess, origin, gameScreen, adType,
           network, placementId, adInfo);
}

// Same list as the success call with `result` placed before the info, the order in which FanOut
// hands it on.
void AnalyticsManager::LogAudioAdCompletedFail(Text origin, Text gameScreen, AdType adType, Text network,
                                               Text placementId, AudioAdPlaybackResult result,
                                               const AudioAdInfo& adInfo) {
    FanOut({"Sending audio ad failed event."}, &Platform::LogAudioAdCompletedFail, origin, gameScreen, adType, network,
           placementId, result, adInfo);
}

}  // namespace od::sdk
