#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/enum_names.hpp"
#include "sdk/core/modules/module_type.hpp"
#include "sdk/core/sdk_log.hpp"

namespace od {
class Data;
}

namespace od::sdk {

OD_ENUM(GameType, HyperCasual = 0, Casual = 1);
OD_ENUM(QVTrackingEnvironment, Sandbox = 0, Production = 1);
OD_ENUM(BannerPosition, TopLeft = 0, TopCenter = 1, TopRight = 2, Centered = 3, CenterLeft = 4, CenterRight = 5,
        BottomLeft = 6, BottomCenter = 7, BottomRight = 8);
OD_ENUM(ConsentRequirement, None = 0, GDPR = 1, PrivacyPolicy = 2);
/// Flags: Queue, ClearOnForegrounding and RescheduleAfterClearing combine.
OD_ENUM(NotificationOperatingMode, NoQueue = 0, Queue = 1, ClearOnForegrounding = 2, QueueAndClear = 3,
        RescheduleAfterClearing = 4, QueueClearAndReschedule = 7);

/// Named texts of the settings file. A new one needs only its line there.
class SettingsTexts {
public:
    /// Throws for a name that the settings file lacks, so that a misspelling cannot pass for an empty setting.
    const std::string& operator[](std::string_view name) const;
    void Set(std::string name, std::string text);

private:
    std::map<std::string, std::string, std::less<>> _texts;
};

struct BackendServerConfig {
    std::string name;
    std::string url;
    std::string apiKey;
};

struct NotificationPeriodTime {
    std::string startHour;
    std::string endHour;
    float addMaxHours = 0;
    int maxQueueCount = 0;
};

/// One entry of "packageImportSettings": while `toggle` is set its bundles count as installed modules of `type`.
struct ModuleSelection {
    bool toggle = false;
    ModuleType type = ModuleType::Base;
    std::vector<std::string> packageBundle;
};

/// assets/data/MarketingSettings.json, with the `--settings` patch applied. Needs neither the engine nor the facade.
///
///     const std::string& url = sdk::Settings::Get().Endpoints["ConnectionProbeURL"];
struct Settings {
    /// Loads the file on first use; throws `DataError` when it is missing or wrong.
    static Settings& Get();
    /// Like `Get`, but null instead of the error.
    static Settings* Find();
    /// Applies a JSON merge patch on top of the file and earlier patches. Throws `DataError`, changing nothing, when
    /// the result is not valid. For start-up, before anything has read or changed the settings.
    static void Patch(const Data& patch);
    /// Throws as `Patch` would, and changes nothing in any case.
    static void Check(const Data& patch);

    /// The production server first, then the development servers.
    std::vector<BackendServerConfig> GetQorvaneBackendServerConfigs() const;

    /// Keys and ids of the outside services.
    SettingsTexts SDKConfigs;
    /// Addresses; an empty one means that there is no such service.
    SettingsTexts Endpoints;
    /// Keys and pass phrases of stored data and request tokens. Never log one.
    SettingsTexts Secrets;

    std::vector<BackendServerConfig> QorvaneBackendDevServerConfigs;
    std::string SelectedQorvaneBackendServerName;
    std::string SelectedQorvaneBackendServerUrl;
    std::string SelectedQorvaneBackendServerApiKey;

    /// The product's name unless the file overrides it.
    std::string OverrideAppName;
    /// The build number.
    int AppVersion = 0;
    sdk::GameType GameType = sdk::GameType::HyperCasual;
    sdk::LogLevel LogLevel = sdk::LogLevel::Error;
    /// The `MarketName` of the store that counts as having installed the game, whatever the device says: "Unknown"
    /// for a build from no store, which lets anyone open the debug panel. The file must name one, as a desktop has no
    /// store to ask; only code that stands in for a phone clears it, to ask the device.
    std::string InstallerStore;
    std::vector<ModuleSelection> modules;

    bool isActiveQorvmetrics = true;
    QVTrackingEnvironment TrackingEnvironment = QVTrackingEnvironment::Production;
    sdk::ConsentRequirement ConsentRequirement = sdk::ConsentRequirement::GDPR;
    bool AutoLogin = true;

    bool IsAutoShowBanner = true;
    sdk::BannerPosition BannerPosition = sdk::BannerPosition::BottomCenter;
    Color BannerBackgroundColor = Color::Hex(0xFFFFFF);
    bool ShowDummyAds = false;
    bool DiscardInterstitialCooldown = false;
    /// As a fraction of the screen's height.
    float InfoDialogVerticalPosition = 0.5f;
    bool ShowInfoForUnavailableRewarded = true;

    std::string InviteLinkTemplate;
    std::vector<std::string> InviteLinkCustomDomains;
    std::string InviteLinkUriScheme;

    bool isAutoRequestNotificationPermission = true;
    NotificationOperatingMode notificationMode = NotificationOperatingMode::QueueClearAndReschedule;
    bool autoBadging = true;
    std::string defaultNotificationChannelId = "game_channel0";
    std::string defaultNotificationChannelName = "Default Game Channel";
    std::string defaultNotificationChannelDescription = "Generic notifications";
    NotificationPeriodTime notificationPeriodTime;
};

}  // namespace od::sdk
