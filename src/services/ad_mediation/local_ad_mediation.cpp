/*
 * Plays an advert network on its own: setup calls become JSON lines in a record, and load and show
 * requests are answered through AnswerLater, with success depending on a few flags and on
 * `faults`. A finished load sets a ready flag, which the matching show call takes back, so an
 * interstitial or video plays once per load. Both use one full-screen slot that Open fills and
 * CloseFullScreen empties; nothing here closes an advert by itself. Impressions of all three
 * formats end in ReportImpression, which keeps the running revenue.
 */
#include "services/ad_mediation/local_ad_mediation.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/scene/time.hpp"
#include "engine/storage/crypto.hpp"

namespace od::services {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kMediationRecord = "ad_mediation";
constexpr std::string_view kQualityRecord = "ad_quality";

// For one impression, not a thousand: one of each format brings the lifetime revenue to 0.0004 +
// 0.008 + 0.015 = 0.0234.
constexpr double kBannerRevenue = 0.0004;
constexpr double kInterstitialRevenue = 0.008;
constexpr double kVideoRevenue = 0.015;

enum ErrorCode { kNotInitialized = 1, kNoFill, kNotReady, kPlaybackFailed };

std::string Line(const Json& json) {
    // An indent of -1 keeps the text on one line, and the replace handler swaps invalid UTF-8 for
    // a substitute character where dump would otherwise throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

void LocalAdMediation::SetMetaData(const std::string& key, const std::string& value) {
    Record(kMediationRecord, Line({{"call", "SetMetaData"}, {"key", key}, {"value", value}}));
}

void LocalAdMediation::Initialize(const std::string& /*appKey*/, const std::vector<std::string>& adUnits) {
    Record(kMediationRecord, Line({{"call", "Initialize"}, {"adUnits", adUnits}}));
    AnswerLater([this] {
        _isInitialized = true;
        OnInitializationCompleted.Raise();
        if (!_options.manualRewardedLoading) LoadRewardedVideo();
    });
}

void LocalAdMediation::SetConsent(bool consent) {
    Record(kMediationRecord, Line({{"call", "SetConsent"}, {"consent", consent}}));
}

void LocalAdMediation::SetUserId(const std::string& userId) {
    Record(kMediationRecord, Line({{"call", "SetUserId"}, {"userId", userId}}));
}

void LocalAdMediation::SetSegment(const std::map<std::string, std::string>& customValues) {
    Record(kMediationRecord, Line({{"call", "SetSegment"}, {"values", customValues}}));
}

void LocalAdMediation::Load(Action loaded, const Event<AdError>& failed) {
    // `failed` is held by reference until the answer comes, so it must be an event that lives that
    // long, such as the members passed below. The flag and the faults are read in the answer, not
    // at the call.
    AnswerLater([this, loaded = std::move(loaded), &failed] {
        if (!_isInitialized) {
            failed.Raise({kNotInitialized, "The mediation is not initialised"});
        } else if (faults.noFill) {
            failed.Raise({kNoFill, "No network has an advert"});
        } else {
            loaded();
        }
    });
}

std::optional<AdError> LocalAdMediation::ShowError(bool isReady) const {
    // A missing advert outranks a playback failure. Both show methods ask this inside their
    // answer, so a second advert finds the slot that the first has just taken.
    if (!isReady) return AdError{kNotReady, "No advert is loaded"};
    if (faults.failToShow || _fullScreen != FullScreen::None) return AdError{kPlaybackFailed, "The advert cannot play"};
    return std::nullopt;
}

void LocalAdMediation::LoadBanner(BannerEdge edge) {
    const auto loaded = [this, edge] {
        _loadedBanner = edge;
        // A new load is a new impression, even for a banner already on display.
        _isBannerCounted = false;
        OnBannerLoaded.Raise();
        OnBannerChanged();
    };
    Load(loaded, OnBannerLoadFailed);
}

void LocalAdMediation::SetBannerDisplayed(bool displayed) {
    if (std::exchange(_isBannerDisplayed, displayed) != displayed) OnBannerChanged();
}

void LocalAdMediation::OnBannerChanged() {
    OnPlaceholdersChanged.Raise();
    // The order of the tests matters: a hidden banner leaves the flag alone and is counted when it
    // first appears. Load, display, hide, display gives one impression.
    if (ShownBanner() && !std::exchange(_isBannerCounted, true)) {
        AnswerLater([this] { ReportImpression(kBanner, kBannerRevenue, crypto::NewUuid()); });
    }
}

void LocalAdMediation::ClickBanner() {
    OnBannerClicked.Raise();
    OnBannerScreenPresented.Raise();
    OnBannerScreenDismissed.Raise();
}

void LocalAdMediation::LoadInterstitial() {
    const auto loaded = [this] {
        _isInterstitialReady = true;
        OnInterstitialReady.Raise();
    };
    Load(loaded, OnInterstitialLoadFailed);
}

void LocalAdMediation::ShowInterstitial() {
    // Taken at the call, not in the answer, so a second call in between fails with kNotReady. The
    // advert is spent even if it then cannot play.
    AnswerLater([this, wasReady = std::exchange(_isInterstitialReady, false)] {
        if (const auto error = ShowError(wasReady)) return OnInterstitialShowFailed.Raise(*error);
        Open(FullScreen::Interstitial);
        OnInterstitialOpened.Raise();
        OnInterstitialShowSucceeded.Raise();
        ReportImpression(kInterstitial, kInterstitialRevenue, crypto::NewUuid());
    });
}

void LocalAdMediation::LoadRewardedVideo() {
    const auto loaded = [this] {
        _isVideoReady = true;
        _videoAuctionId = crypto::NewUuid();
        OnRewardedReady.Raise(_videoAuctionId);
    };
    Load(loaded, OnRewardedLoadFailed);
}

void LocalAdMediation::ShowRewardedVideo() {
    AnswerLater([this, wasReady = std::exchange(_isVideoReady, false)] {
        if (const auto error = ShowError(wasReady)) return OnRewardedShowFailed.Raise(*error, _videoAuctionId);
        Restart(_video, PlayVideo());
        Open(FullScreen::RewardedVideo);
        OnRewardedOpened.Raise(_videoAuctionId);
        ReportImpression(kRewardedVideo, kVideoRevenue, _videoAuctionId);
    });
}

Routine LocalAdMediation::PlayVideo() {
    _videoSecondsLeft = kVideoSeconds;
    // Real time runs on while Open holds the time scale at 0. The clamp ends the countdown at
    // exactly 0, which CloseFullScreen compares against.
    while (_videoSecondsLeft > 0) {
        co_await NextFrame();
        // Time away from the game is not time watched.
        _videoSecondsLeft = std::max(0.0, _videoSecondsLeft - std::min(Time::RealDelta(), Time::kLongestFrame));
    }
    if (!faults.rewardAfterClosing) OnRewardedEarned.Raise(_videoAuctionId);
}

void LocalAdMediation::Open(FullScreen kind) {
    _fullScreen = kind;
    // Saved before the pause overwrites it: a game at scale 2 goes to 0 and back to 2 on closing.
    _timeScaleBefore = Time::Scale();
    if (_options.pauseGame) Time::SetScale(0);
    OnPlaceholdersChanged.Raise();
}

void LocalAdMediation::ClickFullScreen() {
    if (_fullScreen == FullScreen::Interstitial) OnInterstitialClicked.Raise();
    if (_fullScreen == FullScreen::RewardedVideo) OnRewardedClicked.Raise(_videoAuctionId);
}

void LocalAdMediation::CloseFullScreen() {
    // Emptying the slot first makes a second close return at the next line, without restoring the
    // time scale or raising events again.
    const FullScreen kind = std::exchange(_fullScreen, FullScreen::None);
    if (kind == FullScreen::None) return;
    // A video closed with 2 seconds left stops there, so neither PlayVideo nor the test below
    // gives the reward.
    _video.Stop();
    if (_options.pauseGame) Time::SetScale(_timeScaleBefore);
    OnPlaceholdersChanged.Raise();
    if (kind == FullScreen::Interstitial) return OnInterstitialClosed.Raise();

    OnRewardedClosed.Raise(_videoAuctionId);
    if (faults.rewardAfterClosing && _videoSecondsLeft == 0) OnRewardedEarned.Raise(_videoAuctionId);
    if (!_options.manualRewardedLoading) LoadRewardedVideo();
}

void LocalAdMediation::ReportImpression(const char* adUnit, double revenue, std::string auctionId) {
    // Added first, so the reported total includes this impression.
    _lifetimeRevenue += revenue;
    ImpressionData data{.auctionId = std::move(auctionId),
                        .adUnit = adUnit,
                        .country = "ZZ",
                        .ab = "A",
                        .placement = "Default",
                        .adNetwork = "placeholder",
                        .instanceName = "Local placeholder",
                        .instanceId = "1",
                        .revenue = revenue,
                        .precision = "ESTIMATE",
                        .lifetimeRevenue = _lifetimeRevenue};
    data.allData = Line({{"auctionId", data.auctionId},
                         {"adUnit", data.adUnit},
                         {"country", data.country},
                         {"ab", data.ab},
                         {"placement", data.placement},
                         {"adNetwork", data.adNetwork},
                         {"instanceName", data.instanceName},
                         {"instanceId", data.instanceId},
                         {"revenue", data.revenue},
                         {"precision", data.precision},
                         {"lifetimeRevenue", data.lifetimeRevenue}});
    // allData is already JSON, so it is pasted in as an object; passing it through Line would turn
    // it into a quoted string. The doubled braces print as single ones.
    Record(kMediationRecord, fmt::format(R"({{"impression":{}}})", data.allData));
    OnImpressionDataReady.Raise(data);
}

void LocalAdQuality::Initialize(const std::string& /*appKey*/, const Config& config) {
    Record(kQualityRecord, Line({{"call", "Initialize"},
                                 {"testMode", config.testMode},
                                 {"logLevel", EnumName(config.logLevel)},
                                 {"userId", config.userId}}));
    AnswerLater([this] { OnInitialized.Raise(); });
}

void LocalAdQuality::SendSelfMediatedRevenue(AdQualityAdType type, double revenue, const std::string& placement) {
    Record(kQualityRecord, Line({{"call", "SendSelfMediatedRevenue"},
                                 {"adType", EnumName(type)},
                                 {"revenue", revenue},
                                 {"placement", placement}}));
}

}  // namespace od::services
