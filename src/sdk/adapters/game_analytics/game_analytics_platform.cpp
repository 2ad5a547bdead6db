#include "sdk/adapters/game_analytics/game_analytics_platform.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "engine/core/strings.hpp"
#include "engine/platform/app_info.hpp"
#include "engine/scene/engine.hpp"
#include "sdk/core/modules/installed_modules.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/core/settings.hpp"
#include "services/gameplay_analytics/gameplay_analytics.hpp"

namespace od::sdk {
namespace {

using services::GameplayAnalytics;
using AdAction = services::AdEventAction;
using AdError = services::AdEventError;
using AdKind = services::AdEventType;
using services::ProgressionStatus;

constexpr std::string_view kPlatformName = "Android";
constexpr std::size_t kMostIdParameters = 4;

const std::string& GameKey() {
    return Settings::Get().SDKConfigs["GameAnalyticsAndroidGameKey"];
}

const std::string& SecretKey() {
    return Settings::Get().SDKConfigs["GameAnalyticsAndroidSecretKey"];
}

ProgressionStatus ProgressionStatusOf(LevelStatus status) {
    switch (status) {
        case LevelStatus::Start: return ProgressionStatus::Start;
        case LevelStatus::Success: return ProgressionStatus::Complete;
        case LevelStatus::Fail: return ProgressionStatus::Fail;
        default: return ProgressionStatus::Undefined;
    }
}

AdError AdErrorOf(AdFailReason reason) {
    switch (reason) {
        case AdFailReason::Unknown: return AdError::Unknown;
        case AdFailReason::NotReady: return AdError::NoFill;
        case AdFailReason::DisplayFailed: return AdError::InternalError;
        case AdFailReason::Offline: return AdError::Offline;
    }
    return AdError::Undefined;
}

void SendAdEvent(const GameplayAnalytics::AdEvent& event) {
    Use<GameplayAnalytics>().NewAdEvent(event);
}

/// Lets the reports be split by cohort.
void SetBuildVersion(GameplayAnalytics::Settings& settings) {
    const auto entry = std::ranges::find(settings.platforms, kPlatformName, &GameplayAnalytics::PlatformSettings::name);
    settings.usePlayerSettingsBuildNumber = entry == settings.platforms.end();
    if (settings.usePlayerSettingsBuildNumber) return;
    entry->build = fmt::format("{} {}", AppVersion(), Settings::Get().SDKConfigs["ABTestCohort"]);
}

}  // namespace

void GameAnalyticsPlatform::Initialize(bool dataSharable) {
    if (GameKey().empty() || SecretKey().empty()) {
        return SDKLog::Warning(
            "GameAnalytics, Game Analytics game key or secret key not set canceling initialization.");
    }
    SDKLog::Info("GameAnalytics, analytics starting SDK initialize.");
    auto& service = Use<GameplayAnalytics>();
    service.SetEventSubmissionEnabled(dataSharable);
    SetBuildVersion(service.GetSettings());
    service.Initialize();
    Start(FinishNextFrame());
}

Routine GameAnalyticsPlatform::FinishNextFrame() {
    co_await NextFrame();
    InitializeFinished();
    SDKLog::Info("GameAnalytics, analytics initialized.", "Initialize");
}

void GameAnalyticsPlatform::DataSharableChanged(bool dataSharable) {
    Use<GameplayAnalytics>().SetEventSubmissionEnabled(dataSharable);
}

void GameAnalyticsPlatform::SetUserId(Text userId) {
    Use<GameplayAnalytics>().SetCustomId(userId);
}

void GameAnalyticsPlatform::LogGenericEvent(Text key) {
    Use<GameplayAnalytics>().NewDesignEvent(key, std::nullopt, {});
    SDKLog::Info(fmt::format("GameAnalytics, log design event with key '{}' sent.", key));
}

void GameAnalyticsPlatform::LogGenericEventWithValue(Text key, float value, const AnalyticsParameters& parameters) {
    AnalyticsParameters fields = services::WithDistinctNames(parameters);
    for (auto& [name, field] : fields) {
        if (const bool* flag = std::get_if<bool>(&field)) field = std::int64_t{*flag};
    }
    Use<GameplayAnalytics>().NewDesignEvent(key, value, fields);
    SDKLog::Info(
        fmt::format("GameAnalytics, log with value design event with key '{}' : value '{}' sent.", key, value));
}

void GameAnalyticsPlatform::LogGenericEventWithParams(Text key, const AnalyticsParameters& parameters) {
    if (!RequireParameters(parameters)) return;
    if (parameters.size() > kMostIdParameters) {
        SDKLog::Warning("GameAnalytics, design event only supports up to four parameters. Ignoring other parameters.");
    }
    std::string id = key;
    for (const auto& [name, value] : parameters | std::views::take(kMostIdParameters))
        id += ':' + services::TextOf(value);
    Use<GameplayAnalytics>().NewDesignEvent(id, std::nullopt, {});
    SDKLog::Info(fmt::format("GameAnalytics, parametered log design event with key '{}' sent.", id));
}

void GameAnalyticsPlatform::LogLevelEvent(const AnalyticsLevel& level) {
    const ProgressionStatus status = ProgressionStatusOf(level.status);
    Use<GameplayAnalytics>().NewProgressionEvent(status, std::to_string(level.progressIndex));
    if (level.parameters) LogNamedLevelEvent(level, EnumName(status));
}

void GameAnalyticsPlatform::LogBannerAdLoadRequestedEvent(Text adPlatformID, Text adUnitID) {
    SendAdEvent({AdAction::Request, AdKind::Banner, adPlatformID, adUnitID});
}

void GameAnalyticsPlatform::LogBannerAdLoadedEvent(Text adPlatformID, Text adUnitID) {
    SendAdEvent({AdAction::Loaded, AdKind::Banner, adPlatformID, adUnitID});
}

void GameAnalyticsPlatform::LogBannerAdShownEvent(Text adPlatformID, Text adUnitID) {
    SendAdEvent({AdAction::Show, AdKind::Banner, adPlatformID, adUnitID});
}

void GameAnalyticsPlatform::LogBannerAdClickedEvent(Text adPlatformID, Text adUnitID) {
    SendAdEvent({AdAction::Clicked, AdKind::Banner, adPlatformID, adUnitID});
}

void GameAnalyticsPlatform::LogInterstitialAdLoadRequestedEvent(Text adPlatformID, Text adUnitID) {
    SendAdEvent({AdAction::Request, AdKind::Interstitial, adPlatformID, adUnitID});
}

void GameAnalyticsPlatform::LogInterstitialAdLoadedEvent(Text adPlatformID, Text adUnitID) {
    SendAdEvent({AdAction::Loaded, AdKind::Interstitial, adPlatformID, adUnitID});
}

void GameAnalyticsPlatform::LogInterstitialAdShownEvent(Text adPlatformID, Text adUnitID) {
    SendAdEvent({AdAction::Show, AdKind::Interstitial, adPlatformID, adUnitID});
}

void GameAnalyticsPlatform::LogInterstitialAdShowFailedEvent(Text adPlatformID, Text adUnitID, Text /*origin*/,
                                                             Text /*gameScreen*/, AdFailReason reason) {
    SendAdEvent({AdAction::FailedShow, AdKind::Interstitial, adPlatformID, adUnitID, AdErrorOf(reason)});
}

void GameAnalyticsPlatform::LogInterstitialAdClickedEvent(Text adPlatformID, Text adUnitID) {
    SendAdEvent({AdAction::Clicked, AdKind::Interstitial, adPlatformID, adUnitID});
}

void GameAnalyticsPlatform::LogInterstitialMissedOpportunityEvent(Text adPlatformID, Text adUnitID) {
    SendAdEvent({AdAction::Undefined, AdKind::Interstitial, adPlatformID, adUnitID});
    LogGenericEvent("InterstitialMissedOpportunity");
}

void GameAnalyticsPlatform::LogRewardedAdLoadRequestedEvent(Text adPlatformID, Text adUnitID) {
    SendAdEvent({AdAction::Request, AdKind::RewardedVideo, adPlatformID, adUnitID});
}

void GameAnalyticsPlatform::LogRewardedAdLoadedEvent(Text adPlatformID, Text adUnitID) {
    SendAdEvent({AdAction::Loaded, AdKind::RewardedVideo, adPlatformID, adUnitID});
}

void GameAnalyticsPlatform::LogRewardedAdShownEvent(Text /*adPlatformID*/, Text adUnitID, Text origin) {
    SendAdEvent({AdAction::Show, AdKind::RewardedVideo, origin, adUnitID});
}

void GameAnalyticsPlatform::LogRewardedAdShowFailedEvent(Text /*adPlatformID*/, Text adUnitID, Text origin,
                                                         Text /*gameScreen*/, AdFailReason reason) {
    SendAdEvent({AdAction::FailedShow, AdKind::RewardedVideo, origin, adUnitID, AdErrorOf(reason)});
}

void GameAnalyticsPlatform::LogRewardedAdRewardEarnedEvent(Text /*adPlatformID*/, Text adUnitID, Text origin) {
    SendAdEvent({AdAction::RewardReceived, AdKind::RewardedVideo, origin, adUnitID});
}

void GameAnalyticsPlatform::LogRewardedMissedOpportunityEvent(Text /*adPlatformID*/, Text adUnitID, Text origin) {
    SendAdEvent({AdAction::Undefined, AdKind::RewardedVideo, origin, adUnitID});
    LogGenericEvent("RewardedMissedOpportunity");
}

bool GameAnalyticsIntegrationCheck::IsShouldIntegrationCheck() {
    return std::ranges::any_of(Use<InstalledModules>().OfType(ModuleType::Analytic), [](const ModuleInfo& module) {
        return ToLower(module.name).find("gameanalytic") != std::string::npos;
    });
}

std::vector<std::string> GameAnalyticsIntegrationCheck::IntegrationCheck() {
    std::vector<std::string> errors;
    const auto check = [&](std::string_view owner, const std::string& gameKey, const std::string& secretKey) {
        if (gameKey.empty()) errors.push_back(fmt::format("{} {} Game Key can not be empty.", owner, kPlatformName));
        if (secretKey.empty())
            errors.push_back(fmt::format("{} {} Secret Key can not be empty.", owner, kPlatformName));
    };
    check("GameAnalytics", GameKey(), SecretKey());
    for (const auto& entry : Use<GameplayAnalytics>().GetSettings().platforms) {
        if (entry.name == kPlatformName) check("Resources/GameAnalytics/Settings -", entry.gameKey, entry.secretKey);
    }
    return errors;
}

}  // namespace od::sdk
