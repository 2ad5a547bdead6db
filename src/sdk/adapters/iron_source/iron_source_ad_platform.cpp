/*
 * Translates between the mediation service and the ad platform interface: calls go down to the
 * service, and its callbacks come back as the platform's own events, tagged with a fixed unit name
 * for each ad format. The constructor subscribes to those callbacks, so they are in place before
 * Initialize starts the service, and readiness is announced only from the service's completion
 * callback. Impressions take a separate path: a record is sorted into a format by its unit name,
 * raised as an event, passed to the ad-quality companion and, unless it is a banner, reported to
 * the endpoint. Rewarded ads also rely on a ready flag that the callbacks switch.
 */
#include "sdk/adapters/iron_source/iron_source_ad_platform.hpp"

#include <fmt/core.h>

#include "engine/core/strings.hpp"
#include "engine/scene/engine.hpp"
#include "sdk/adapters/iron_source/impression_report.hpp"
#include "sdk/core/identity/user_utils.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/core/settings.hpp"
#include "sdk/managers/analytics/analytics_manager.hpp"
#include "services/ad_mediation/ad_quality.hpp"

namespace od::sdk {
namespace {

using services::AdError;
using services::AdMediation;
using services::AdQuality;
using services::BannerEdge;
using services::ImpressionData;
using AuctionId = const std::string&;

constexpr const char* kBannerUnit = AdMediation::kBanner;
constexpr const char* kInterstitialUnit = AdMediation::kInterstitial;
constexpr const char* kRewardedUnit = AdMediation::kRewardedVideo;

// Only the vertical half of the setting survives: left, centre and right all collapse into the
// same edge. A value outside the six corners and centres is logged and lands at the bottom.
BannerEdge GetBannerPosition(BannerPosition position) {
    switch (position) {
        case BannerPosition::TopLeft:
        case BannerPosition::TopCenter:
        case BannerPosition::TopRight: return BannerEdge::Top;
        case BannerPosition::BottomLeft:
        case BannerPosition::BottomCenter:
        case BannerPosition::BottomRight: return BannerEdge::Bottom;
        default:
            SDKLog::Warning(fmt::format("IronSource, unsupported banner position. Returning {} position.",
                                        EnumName(BannerEdge::Bottom)));
            return BannerEdge::Bottom;
    }
}

// Levels without a case of their own, Info among them, become Info.
services::AdQualityLogLevel QualityLogLevel(LogLevel level) {
    using enum services::AdQualityLogLevel;
    switch (level) {
        case LogLevel::None: return None;
        case LogLevel::Error: return Error;
        case LogLevel::Warning: return Warning;
        case LogLevel::Debug: return Debug;
        default: return Info;
    }
}

// Compares by rank, so it depends on LogLevel being declared from the quietest level to the most
// talkative. It turns on adapter debugging and the companion's test mode as well as governing
// logs.
bool IsVerbose() {
    return SDKLog::Level() >= LogLevel::Info;
}

/// Networks spell the units in their own ways.
std::optional<AdType> Classify(const ImpressionData& record) {
    // Lower-casing lets "Rewarded_Video" and "rewardedVideo" match alike. The first hit decides: a
    // unit called "rewarded_interstitial" contains "inter" and so counts as an interstitial,
    // because that test comes before "reward".
    const std::string unit = ToLower(record.adUnit);
    if (unit.find("banner") != unit.npos) return AdType::Banner;
    if (unit.find("inter") != unit.npos) return AdType::Interstitial;
    if (unit.find("reward") != unit.npos) return AdType::Rewarded;
    SDKLog::Error("AdUnit type : " + record.adUnit);
    // Callers must handle the empty result: a unit that fits no format still arrives as an
    // impression.
    return std::nullopt;
}

// The type is passed in because the record has only the unit's free-form name, and the caller has
// already classified it.
AdInfo ToAdInfo(const ImpressionData& record, AdType type) {
    return {.AdPlatform = AdPlatform::IronSource,
            .AdUnitID = record.adUnit,
            .NetworkName = record.adNetwork,
            .Placement = record.placement,
            .Revenue = record.revenue,
            .RevenuePrecision = record.precision,
            .AdType = type,
            .AuctionId = record.auctionId,
            .Country = record.country,
            .Ab = record.ab,
            .SegmentName = record.segmentName,
            .InstanceName = record.instanceName,
            .InstanceId = record.instanceId,
            .LifetimeRevenue = record.lifetimeRevenue,
            .EncryptedCPM = record.encryptedCPM,
            .ConversionValue = record.conversionValue,
            .AllData = record.allData};
}

std::string Failure(std::string_view what, const AdError& error) {
    return fmt::format("IronSource, {} failed with error code {} : {}", what, error.code, error.description);
}

}  // namespace

// The banner edge is worked out once, here, so a later change of the setting does not move
// banners. The listeners capture this object, and they are registered before anything asks the
// service to start.
IronSourceAdPlatform::IronSourceAdPlatform()
    : _mediation(Use<AdMediation>()), _bannerPosition(GetBannerPosition(Settings::Get().BannerPosition)) {
    // This callback is what finishes initialization; Initialize itself returns earlier, while the
    // service is still starting.
    Listen(_mediation.OnInitializationCompleted, [this] {
        InitializeFinished();
        SDKLog::Info("IronSource, sdk Initialization Completed.", "OnInitializationCompleted");
    });
    Listen(_mediation.OnImpressionDataReady,
           [this](const std::optional<ImpressionData>& record) { OnImpressionDataReady(record); });
    ListenForBanners();
    ListenForInterstitials();
    ListenForRewarded();
}

// An empty app key ends the method before the service is touched, so InitializeFinished is never
// reached. Otherwise consent, options and metadata are handed over first, so that they are already
// in place when the service starts.
void IronSourceAdPlatform::Initialize(bool dataSharable) {
    UserUtils::GetAdvertisingId([](const std::string&, bool) {});
    const std::string& appKey = Settings::Get().SDKConfigs["IronSourceAndroidAppId"];
    if (appKey.empty()) {
        SDKLog::Error("IronSource, App Key not set canceling initialization.");
        return;
    }
    _mediation.SetConsent(dataSharable);
    SDKLog::Info("IronSource, validating integration.");
    // Rewarded ads are set to manual loading, so they are requested through LoadRewarded.
    _mediation.Configure({.pauseGame = true, .manualRewardedLoading = true, .trackNetworkState = true});
    _mediation.ValidateIntegration();
    // Set ahead of Initialize for the test suite that ShowDebugger launches.
    _mediation.SetMetaData("is_test_suite", "enable");

    SDKLog::Info("IronSource, ad mediation initializing.");
    _mediation.Initialize(appKey, {kBannerUnit, kInterstitialUnit, kRewardedUnit});
    InitializeAdQuality(appKey);
    if (IsVerbose()) _mediation.SetAdaptersDebug(true);
}

// Both outcomes are subscribed to before the companion is started, so that an answer given at once
// is not missed. The companion has its own ready flag, and its failure does not stop the mediation
// service from becoming ready.
void IronSourceAdPlatform::InitializeAdQuality(const std::string& appKey) {
    auto& quality = Use<AdQuality>();
    Listen(quality.OnInitialized, [this] {
        SDKLog::Info("IronSource AdQuality, initialize successfully.", "OnAdQualityInitialized");
        _isAdQualityInitialized = true;
    });
    Listen(quality.OnInitializeFailed, [this](const AdError& error) {
        SDKLog::Error(
            fmt::format("IronSource AdQuality, initialize failed {} message: {}.", error.code, error.description),
            "OnAdQualityInitializeFailed");
        _isAdQualityInitialized = false;
    });
    SDKLog::Info("IronSource AdQuality, initializing.", "Initialize");
    // The user id is the one held at this moment. SetUserId has to run before Initialize for the
    // companion to receive it, since later calls go only to the mediation service.
    quality.Initialize(appKey,
                       {.testMode = IsVerbose(), .logLevel = QualityLogLevel(SDKLog::Level()), .userId = _userId});
}

// Kept as well as forwarded, because InitializeAdQuality needs the id later.
void IronSourceAdPlatform::SetUserId(const std::string& id) {
    _userId = id;
    _mediation.SetUserId(id);
}

void IronSourceAdPlatform::SetSegment(const Segment& segment) {
    SDKLog::Info("IronSource, segment set.");
    _mediation.SetSegment(segment);
}

void IronSourceAdPlatform::ShowDebugger() {
    _mediation.ValidateIntegration();
    _mediation.LaunchTestSuite();
}

void IronSourceAdPlatform::LoadBanner() {
    SDKLog::Info("IronSource, loading banner ad.");
    _mediation.LoadBanner(_bannerPosition);
    // Raised as soon as the load is requested. The result arrives separately through
    // OnBannerLoaded, with true or false.
    OnBannerLoadRequest.Raise(kBannerUnit);
}

void IronSourceAdPlatform::ShowBanner() {
    _mediation.DisplayBanner();
    SDKLog::Info("IronSource, showing banner ad.");
    // Raised straight after the call, without waiting for the service to confirm. Interstitial and
    // rewarded ads differ: their shown events come from callbacks.
    OnBannerShowed.Raise(kBannerUnit);
}

void IronSourceAdPlatform::HideBanner() {
    _mediation.HideBanner();
    SDKLog::Info("IronSource, hiding banner ad.");
}

void IronSourceAdPlatform::ListenForBanners() {
    Listen(_mediation.OnBannerLoaded, [this] {
        SDKLog::Info("IronSource, banner ad loaded.", "OnBannerLoaded");
        OnBannerLoaded.Raise(kBannerUnit, true);
    });
    Listen(_mediation.OnBannerLoadFailed, [this](const AdError& error) {
        SDKLog::Warning(Failure("banner ad load", error), "OnBannerLoadFailed");
        OnBannerLoaded.Raise(kBannerUnit, false);
    });

    // The inner lambda keeps only the pointer to the name, which stays valid because the names
    // passed below are string literals. A name built at run time would dangle.
    const auto logAs = [this](Event<>& event, const char* name) {
        Listen(event, [name] { SDKLog::Info(fmt::format("triggered {}", name), name); });
    };
    logAs(_mediation.OnBannerClicked, "OnBannerAdClickedEvent");
    logAs(_mediation.OnBannerScreenPresented, "OnBannerAdScreenPresentedEvent");
    logAs(_mediation.OnBannerScreenDismissed, "OnBannerAdScreenDismissedEvent");
    logAs(_mediation.OnBannerLeftApplication, "OnBannerAdLeftApplicationEvent");
    // A second listener on the click event: the one registered through logAs only writes a log
    // line, and this one tells the rest of the program.
    Listen(_mediation.OnBannerClicked, [this] { OnBannerClicked.Raise(kBannerUnit); });
}

void IronSourceAdPlatform::LoadInterstitial() {
    SDKLog::Info("IronSource, loading interstitial ad.");
    _mediation.LoadInterstitial();
    OnInterstitialLoadRequest.Raise(kInterstitialUnit);
}

// Readiness is asked of the service at the moment of showing, not remembered as it is for rewarded
// ads. An ad that is not ready raises the missed-opportunity event and nothing else, so a caller
// waiting for a closed event would not get one from this path.
void IronSourceAdPlatform::ShowInterstitial() {
    if (!IsInterstitialAvailable()) {
        SDKLog::Info("IronSource, Interstitial ad will not be shown since it is not ready.");
        OnInterstitialMissedOpportunity.Raise(kInterstitialUnit);
        return;
    }
    SDKLog::Info("IronSource, showing interstitial ad.");
    MarketingSDK::Analytics()->LogGenericEvent("InterstitialShow");
    _mediation.ShowInterstitial();
}

void IronSourceAdPlatform::ListenForInterstitials() {
    Listen(_mediation.OnInterstitialReady, [this] {
        SDKLog::Info("IronSource, interstitial ad ready.", "OnInterstitialReady");
        OnInterstitialLoaded.Raise(kInterstitialUnit, true);
    });
    Listen(_mediation.OnInterstitialLoadFailed, [this](const AdError& error) {
        SDKLog::Warning(Failure("interstitial ad load", error), "OnInterstitialLoadFailed");
        OnInterstitialLoaded.Raise(kInterstitialUnit, false);
    });
    // Opening is only logged. The shown event is raised from the success callback below, so
    // raising it here too would count one ad twice.
    Listen(_mediation.OnInterstitialOpened,
           [] { SDKLog::Info("IronSource, interstitial ad opened.", "OnInterstitialOpened"); });
    Listen(_mediation.OnInterstitialShowSucceeded, [this] {
        SDKLog::Info("IronSource, interstitial ad show succeeded.", "OnInterstitialShowSucceeded");
        OnInterstitialShowed.Raise(kInterstitialUnit);
    });
    Listen(_mediation.OnInterstitialShowFailed, [this](const AdError& error) {
        SDKLog::Error(Failure("interstitial ad show", error), "OnInterstitialShowFailed");
        // A failed show also ends in the closed event, with false, so that listeners learn the
        // attempt is over. True means the ad was shown and then closed.
        OnInterstitialClosed.Raise(kInterstitialUnit, false);
    });
    Listen(_mediation.OnInterstitialClicked, [this] {
        SDKLog::Info("IronSource, interstitial ad clicked.", "OnInterstitialClicked");
        OnInterstitialClicked.Raise(kInterstitialUnit);
    });
    Listen(_mediation.OnInterstitialClosed, [this] {
        SDKLog::Info("IronSource, interstitial ad closed.", "OnInterstitialClosed");
        OnInterstitialClosed.Raise(kInterstitialUnit, true);
    });
}

void IronSourceAdPlatform::LoadRewarded() {
    SDKLog::Info("IronSource, loading rewarded ad.");
    _mediation.LoadRewardedVideo();
    OnRewardedLoadRequest.Raise(kRewardedUnit);
}

// Tests the flag kept by the callbacks. RewardedShowStarted comes before the service call so that
// the new show is recorded before a callback can report on it.
void IronSourceAdPlatform::ShowRewarded() {
    if (!_rewardedReady) {
        SDKLog::Info("IronSource, Rewarded ad will not be shown since it is not ready.");
        OnRewardedMissedOpportunity.Raise(kRewardedUnit);
        return;
    }
    SDKLog::Info("IronSource, showing rewarded ad.");
    RewardedShowStarted();
    _mediation.ShowRewardedVideo();
}

void IronSourceAdPlatform::ListenForRewarded() {
    Listen(_mediation.OnRewardedReady, [this](AuctionId auction) {
        // The flag goes up here and comes down when an ad opens, and IsRewardedAvailable returns
        // it directly.
        _rewardedReady = true;
        SDKLog::Info(fmt::format("IronSource, {} rewarded video ready.", auction), "OnRewardedReady");
        OnRewardedLoaded.Raise(kRewardedUnit, true);
    });
    Listen(_mediation.OnRewardedLoadFailed, [this](const AdError& error) {
        SDKLog::Warning(fmt::format("IronSource, rewarded video fail to load error: {}.", error.description),
                        "OnRewardedLoadFailed");
        OnRewardedLoaded.Raise(kRewardedUnit, false);
    });
    Listen(_mediation.OnRewardedOpened, [this](AuctionId auction) {
        SDKLog::Info(fmt::format("IronSource, {} rewarded video ad opened.", auction), "OnRewardedOpened");
        // The loaded ad is used up once it opens, so another ShowRewarded takes the
        // missed-opportunity path until the next ready callback.
        _rewardedReady = false;
        OnRewardedShowed.Raise(kRewardedUnit);
    });
    Listen(_mediation.OnRewardedEarned, [this](AuctionId auction) {
        SDKLog::Info(fmt::format("IronSource, {} OnRewardedVideoAdRewardedEvent triggered.", auction),
                     "OnRewardedEarned");
        // Only records the reward. The outcome goes out when the ad closes, where IsRewardEarned
        // is read.
        RewardEarned();
    });
    Listen(_mediation.OnRewardedClicked, [this](AuctionId auction) {
        SDKLog::Info(fmt::format("IronSource, {} OnRewardedVideoAdClickedEvent triggered.", auction),
                     "OnRewardedClicked");
        OnRewardedClicked.Raise(kRewardedUnit);
    });
    Listen(_mediation.OnRewardedClosed, [this] {
        SDKLog::Info("IronSource, rewarded ad closed.", "OnRewardedClosed");
        // True for a completed show, then whether the reward was recorded: a viewer who closes
        // early is reported as shown but not rewarded.
        RewardedShowFinished(kRewardedUnit, true, IsRewardEarned());
    });
    Listen(_mediation.OnRewardedShowFailed, [this](const AdError& error, AuctionId auction) {
        SDKLog::Error(fmt::format("IronSource, {} rewarded ad showing failed with error : {} : {}", auction, error.code,
                                  error.description),
                      "OnRewardedShowFailed");
        // A show that failed finishes with neither a completed show nor a reward, so the start
        // made in ShowRewarded still gets its matching end.
        RewardedShowFinished(kRewardedUnit, false, false);
    });
}

// An absent record is logged and dropped. A record whose unit cannot be classified raises no
// impression event and sends no revenue to the companion, because an empty optional equals none of
// the three types. It still goes on to OnImpressionSuccess, which classifies again and stops
// there.
void IronSourceAdPlatform::OnImpressionDataReady(const std::optional<ImpressionData>& record) {
    if (!record) {
        SDKLog::Error("IronSource, impression data is null.");
        return;
    }
    SDKLog::Info(fmt::format("IronSource, ad impression data ready event for {} with revenue: {} network: {}",
                             record->adUnit, record->revenue, record->adNetwork));
    const auto type = Classify(*record);
    // Dereferences the type, so it may be called only after a comparison below has matched. It
    // captures by reference and must not outlive this call.
    const auto report = [&](const UnitEvent<AdInfo>& impression, services::AdQualityAdType qualityType) {
        impression.Raise(record->adUnit, ToAdInfo(*record, *type));
        Use<AdQuality>().SendSelfMediatedRevenue(qualityType, record->revenue, record->placement);
    };
    if (type == AdType::Banner) report(OnBannerImpression, services::AdQualityAdType::Banner);
    if (type == AdType::Interstitial) report(OnInterstitialImpression, services::AdQualityAdType::Interstitial);
    if (type == AdType::Rewarded) report(OnRewardedImpression, services::AdQualityAdType::Rewarded);
    OnImpressionSuccess(*record);
}

void IronSourceAdPlatform::OnImpressionSuccess(const ImpressionData& record) {
    SDKLog::Info(fmt::format("IronSource, ad impression success event for {} with revenue: {} network: {}",
                             record.adUnit, record.revenue, record.adNetwork));
    const auto type = Classify(record);
    // Banners and unclassified units end here, so the success events and the endpoint report cover
    // interstitial and rewarded impressions only.
    if (!type || type == AdType::Banner) return;
    const AdInfo info = ToAdInfo(record, *type);
    (type == AdType::Interstitial ? OnInterstitialImpressionSuccess : OnRewardedImpressionSuccess).Raise(info);
    // The report runs as a routine of its own, so its retries do not hold up this callback. It
    // takes its own copy of the info.
    Start(SendImpressionReport(info));
}

}  // namespace od::sdk
