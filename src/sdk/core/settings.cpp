#include "sdk/core/settings.hpp"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/core/data.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/app_info.hpp"
#include "sdk/core/identity/market_name.hpp"

namespace od::sdk {
namespace {

constexpr std::string_view kFileName = "MarketingSettings";

struct Loaded {
    Data document;
    Settings settings;
};

template <class T>
void ReadField(const Data& data, std::string_view key, T& field) {
    field = data.Or<T>(key, field);
}

std::vector<Data> ItemsOf(const Data& data, std::string_view key) {
    return data.Has(key) ? data[key].Items() : std::vector<Data>();
}

/// A name that a patch has removed stays known, with an empty text.
SettingsTexts ReadTexts(const Data& data, const Data& unpatched, std::string_view key) {
    SettingsTexts texts;
    if (unpatched.Has(key)) {
        for (const auto& member : unpatched[key].Members()) texts.Set(member.first, "");
    }
    if (data.Has(key)) {
        for (const auto& [name, text] : data[key].Members()) texts.Set(name, text.As<std::string>());
    }
    return texts;
}

LogLevel ReadLogLevel(const Data& level) {
    return level.IsNumber() ? static_cast<LogLevel>(level.As<int>()) : level.As<LogLevel>();
}

/// A text that must be there and not be empty.
std::string RequireText(const Data& data, std::string_view key) {
    auto text = data.Or<std::string>(key, "");
    if (text.empty()) data.Fail(fmt::format("\"{}\" is missing or empty", key));
    return text;
}

/// A desktop has no store to ask, so the file names one: "Unknown" for a build from no store. Taking a missing name for
/// "no store" would open the debug panel to every player.
std::string ReadStore(const Data& data) {
    auto name = RequireText(data, "InstallerStore");
    if (!EnumFromName<MarketName>(name)) data["InstallerStore"].Fail("names no store");
    return name;
}

void ReadBackend(const Data& data, Settings& settings) {
    for (const Data& server : ItemsOf(data, "QorvaneBackendDevServerConfigs")) {
        settings.QorvaneBackendDevServerConfigs.push_back(
            {server["name"].As<std::string>(), server["url"].As<std::string>(), server.Or<std::string>("apiKey", "")});
    }
    ReadField(data, "SelectedQorvaneBackendServerName", settings.SelectedQorvaneBackendServerName);
    ReadField(data, "SelectedQorvaneBackendServerUrl", settings.SelectedQorvaneBackendServerUrl);
    ReadField(data, "SelectedQorvaneBackendServerApiKey", settings.SelectedQorvaneBackendServerApiKey);
    ReadField(data, "AutoLogin", settings.AutoLogin);
}

void ReadAdverts(const Data& data, Settings& settings) {
    ReadField(data, "IsAutoShowBanner", settings.IsAutoShowBanner);
    ReadField(data, "BannerPosition", settings.BannerPosition);
    ReadField(data, "BannerBackgroundColor", settings.BannerBackgroundColor);
    ReadField(data, "ShowDummyAds", settings.ShowDummyAds);
    ReadField(data, "DiscardInterstitialCooldown", settings.DiscardInterstitialCooldown);
    ReadField(data, "InfoDialogVerticalPosition", settings.InfoDialogVerticalPosition);
    ReadField(data, "ShowInfoForUnavailableRewarded", settings.ShowInfoForUnavailableRewarded);
}

void ReadTracking(const Data& data, Settings& settings) {
    ReadField(data, "isActiveQorvmetrics", settings.isActiveQorvmetrics);
    ReadField(data, "TrackingEnvironment", settings.TrackingEnvironment);
    ReadField(data, "ConsentRequirement", settings.ConsentRequirement);
    ReadField(data, "InviteLinkTemplate", settings.InviteLinkTemplate);
    ReadField(data, "InviteLinkCustomDomains", settings.InviteLinkCustomDomains);
    ReadField(data, "InviteLinkUriScheme", settings.InviteLinkUriScheme);
}

void ReadNotifications(const Data& data, Settings& settings) {
    ReadField(data, "isAutoRequestNotificationPermission", settings.isAutoRequestNotificationPermission);
    ReadField(data, "notificationMode", settings.notificationMode);
    ReadField(data, "autoBadging", settings.autoBadging);
    ReadField(data, "defaultNotificationChannelId", settings.defaultNotificationChannelId);
    ReadField(data, "defaultNotificationChannelName", settings.defaultNotificationChannelName);
    ReadField(data, "defaultNotificationChannelDescription", settings.defaultNotificationChannelDescription);
    if (!data.Has("notificationPeriodTime")) return;
    const Data period = data["notificationPeriodTime"];
    ReadField(period, "startHour", settings.notificationPeriodTime.startHour);
    ReadField(period, "endHour", settings.notificationPeriodTime.endHour);
    ReadField(period, "addMaxHours", settings.notificationPeriodTime.addMaxHours);
    ReadField(period, "maxQueueCount", settings.notificationPeriodTime.maxQueueCount);
}

/// Without the list the game would quietly play without any module: no remote values, no notifications.
std::vector<ModuleSelection> ReadModules(const Data& data) {
    std::vector<ModuleSelection> modules;
    for (const Data& entry : data["packageImportSettings"]["modules"].Items()) {
        modules.push_back({entry["toggle"].As<bool>(), entry["type"].As<ModuleType>(),
                           entry["packageBundle"].As<std::vector<std::string>>()});
    }
    return modules;
}

/// The services look their texts up by name, and a name that the file lacks throws where it is used. Without one of
/// these the game ends, stays on its loading screen, plays on without saves or an identity, or an installed module
/// fails to start. An empty address or key is allowed: it means that there is no such service.
void CheckNeededSettings(const Data& data, const Data& unpatched) {
    const std::pair<std::string_view, std::vector<std::string_view>> needed[] = {
        {"SDKConfigs",
         {"DatabaseAppId", "PrivacyPolicyURL", "TermsOfUseURL", "QorvaneBackendProdUrl", "QorvaneBackendProdApiKey",
          "AppsflyerDevKey", "AppsflyerAndroidAppID", "AppsflyerIOSAppID", "FacebookAppId", "FacebookClientToken",
          "GameAnalyticsAndroidGameKey", "GameAnalyticsAndroidSecretKey", "IronSourceAndroidAppId"}},
        {"Endpoints",
         {"LocationQueryURL", "ConnectionProbeURL", "CurrencyServiceURL", "CurrencyProbeURL1", "CurrencyProbeURL2",
          "CurrencyProbeURL3", "AdImpressionURL", "CONFIG_URL", "DEV_CONFIG_URL", "KinesisURL", "CognitoURL"}},
        {"Secrets",
         {"SaveKey", "LegacySaveHash", "CatalogPassPhrase", "CurrencyServiceApiKey", "EventCacheHash", "UserIdHash",
          "UserPasswordHash", "SecurityKey"}},
    };
    for (const auto& [section, names] : needed) {
        const Data texts = unpatched[section];
        if (!texts.IsObject()) texts.Fail("expected an object");
        for (const std::string_view name : names) texts[name].As<std::string>();
    }
    // These key what is stored: under another key, even an empty one, what was saved could not be read again, and the
    // player's id, saves, catalogue or earlier version's progress would be set aside.
    const Data secrets = data["Secrets"];
    for (const std::string_view name :
         {"SaveKey", "UserIdHash", "UserPasswordHash", "CatalogPassPhrase", "EventCacheHash", "LegacySaveHash"}) {
        RequireText(secrets, name);
    }
    // Every record's id ends with it: under another one, or none, the saves made so far would not be found.
    RequireText(data, "SelectedQorvaneBackendServerName");
}

Settings ReadSettings(const Data& data, const Data& unpatched) {
    CheckNeededSettings(data, unpatched);
    Settings settings;
    settings.SDKConfigs = ReadTexts(data, unpatched, "SDKConfigs");
    settings.Endpoints = ReadTexts(data, unpatched, "Endpoints");
    settings.Secrets = ReadTexts(data, unpatched, "Secrets");
    ReadField(data, "_overrideAppName", settings.OverrideAppName);
    if (settings.OverrideAppName.empty()) settings.OverrideAppName = kAppName;
    ReadField(data, "_appVersion", settings.AppVersion);
    ReadField(data, "GameType", settings.GameType);
    if (data.Has("LogLevel")) settings.LogLevel = ReadLogLevel(data["LogLevel"]);
    settings.InstallerStore = ReadStore(data);
    settings.modules = ReadModules(data);
    ReadBackend(data, settings);
    ReadAdverts(data, settings);
    ReadTracking(data, settings);
    ReadNotifications(data, settings);
    return settings;
}

Loaded& Current() {
    static Loaded loaded = [] {
        const Data document = Data::Load(kFileName);
        return Loaded{document, ReadSettings(document, document)};
    }();
    return loaded;
}

Loaded Patched(const Data& patch) {
    Json merged = Current().document.Raw();
    merged.merge_patch(patch.Raw());
    const Data document = Data::From(std::move(merged), "settings");
    return {document, ReadSettings(document, Data::Load(kFileName))};
}

}  // namespace

const std::string& SettingsTexts::operator[](std::string_view name) const {
    const auto found = _texts.find(name);
    if (found == _texts.end()) throw std::logic_error(fmt::format("{} has no text \"{}\"", kFileName, name));
    return found->second;
}

void SettingsTexts::Set(std::string name, std::string text) {
    _texts[std::move(name)] = std::move(text);
}

Settings& Settings::Get() {
    return Current().settings;
}

Settings* Settings::Find() {
    try {
        return &Get();
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
        return nullptr;
    }
}

void Settings::Patch(const Data& patch) {
    if (!patch.Members().empty()) Current() = Patched(patch);
}

void Settings::Check(const Data& patch) {
    Patched(patch);
}

std::vector<BackendServerConfig> Settings::GetQorvaneBackendServerConfigs() const {
    std::vector<BackendServerConfig> servers{
        {"prod", SDKConfigs["QorvaneBackendProdUrl"], SDKConfigs["QorvaneBackendProdApiKey"]}};
    servers.insert(servers.end(), QorvaneBackendDevServerConfigs.begin(), QorvaneBackendDevServerConfigs.end());
    return servers;
}

}  // namespace od::sdk
