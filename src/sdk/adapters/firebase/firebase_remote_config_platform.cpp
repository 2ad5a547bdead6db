#include "sdk/adapters/firebase/firebase_remote_config_platform.hpp"

#include <optional>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/scene/engine.hpp"
#include "sdk/adapters/firebase/firebase_remote_configs.hpp"
#include "sdk/adapters/firebase/firebase_sdk_controller.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/remote_config/remote_config_registry.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/managers/iap/iap_info.hpp"
#include "sdk/managers/screens/admin_panel.hpp"
#include "services/app_platform/app_platform.hpp"
#include "services/remote_config/remote_config_service.hpp"

namespace od::sdk {
namespace {

constexpr std::string_view kLogTimePattern = "yyyy-MM-dd HH:mm:ss";

services::RemoteConfigService& Service() {
    return Use<services::RemoteConfigService>();
}

void LogOutcome(const services::FetchResult& result) {
    constexpr std::string_view kTag = "FetchComplete";
    if (result.cancelled) {
        SDKLog::Warning("Firebase, fetch canceled.", kTag);
    } else if (!result.errors.empty()) {
        SDKLog::Error("Firebase, fetch encountered an error.", kTag);
        for (const std::string& error : result.errors) SDKLog::Error(error, kTag);
    } else {
        SDKLog::Info("Firebase, fetch completed successfully.", kTag);
    }
}

void LogWhyNothingArrived(const services::FetchInfo& info) {
    constexpr std::string_view kTag = "FetchComplete";
    if (info.status == services::FetchStatus::Pending) {
        SDKLog::Warning("Firebase, latest fetch call still pending.", kTag);
    } else if (info.failureReason == services::FetchFailureReason::Throttled) {
        SDKLog::Error("Firebase, fetch throttled until " + info.throttledEndTime.Format(kLogTimePattern), kTag);
    } else if (info.failureReason == services::FetchFailureReason::Error) {
        SDKLog::Error("Firebase, fetch failed for unknown reason!", kTag);
    }
}

std::optional<UserABConfigData> ReadAbTest(const RemoteKey& key, const std::string& source) {
    const std::string text = key.Text();
    if (text.empty()) return std::nullopt;
    try {
        const Data test = Data::Parse(text, std::string(key.Name()));
        if (test.IsNull()) return std::nullopt;
        return UserABConfigData{source, test["is_for_new_user"].As<bool>(), test["test_id"].As<std::int64_t>(),
                                test["test_name"].As<std::string>(), test["test_variant"].As<std::string>()};
    } catch (const DataError&) {
        Log::Error("Given ABTestConfig json is not valid. Please check your configuration! -> {}-{}", key.Name(), text);
        return std::nullopt;
    }
}

}  // namespace

void FirebaseRemoteConfigPlatform::Initialize(bool dataSharable) {
    Use<FirebaseSDKController>().Initialize(dataSharable, Guard([this] { FirebaseSDKPostInitialize(); }));
}

void FirebaseRemoteConfigPlatform::DataSharableChanged(bool dataSharable) {
    Use<services::AppPlatform>().SetAnalyticsCollectionEnabled(dataSharable);
}

void FirebaseRemoteConfigPlatform::DisplayData() {
    if (!IsLoadingCompleted()) SetValues();
}

void FirebaseRemoteConfigPlatform::FirebaseSDKPostInitialize() {
    if (Keys().empty()) {
        SDKLog::Warning(
            "Could not find any class with RemoteConfigDefinitionClass attribute, stopping Firebase remote config "
            "initialization.");
        return;
    }
    Service().SetDefaults(GetDefaultValuesDictionary(), Guard([this] {
                              SDKLog::Info("Firebase, remote config configured and ready.",
                                           "FirebaseSDKPostInitialize");
                              SetValues();
                              FetchDataAsync();
                              InitializeFinished();
                              SDKLog::Info("Firebase, remote config initialized.", "FirebaseSDKPostInitialize");
                          }));
}

void FirebaseRemoteConfigPlatform::FetchDataAsync() {
    SDKLog::Info("Firebase, fetching data...");
    Service().Fetch(TimeSpan::zero(), Guard([this](const services::FetchResult& result) { FetchComplete(result); }));
}

void FirebaseRemoteConfigPlatform::FetchComplete(const services::FetchResult& result) {
    SDKLog::Info("Firebase, fetch completed.");
    if (IsLoadingCompleted()) {
        SDKLog::Warning("Canceling fetch result due to already completed loading screen.");
    } else {
        LogOutcome(result);
    }

    const services::FetchInfo info = Service().LastFetch();
    if (info.status == services::FetchStatus::Success) return ActivateFetched();
    LogWhyNothingArrived(info);
    RemoteFetched();
}

void FirebaseRemoteConfigPlatform::ActivateFetched() {
    try {
        Service().Activate(Guard([this] {
            const std::string fetchTime = Service().LastFetch().time.Format(kLogTimePattern);
            SDKLog::Info(fmt::format("Firebase, remote data loaded and ready (last fetch time {}).", fetchTime),
                         "FetchComplete");
            DisplayData();
            UpdateIAPInfo();
            RemoteFetched();
        }));
    } catch (const std::exception& error) {
        SDKLog::Error(fmt::format("Firebase, fetch succeed but activation failed! Exception : {}", error.what()),
                      "FetchComplete");
        RemoteFetched();
    }
}

void FirebaseRemoteConfigPlatform::SetValues() {
    SDKLog::Info("Firebase, set values triggered.");
    if (IsLoadingCompleted()) {
        SDKLog::Info("Canceling set values due to already completed loading screen.");
        return;
    }
    for (const RemoteKey& key : Keys()) {
        const std::string value = Service().GetValue(std::string(key.Name()));
        try {
            key.Assign(value);
        } catch (const std::invalid_argument& error) {
            SDKLog::Error(
                fmt::format("\"{}\" value is not valid which coming from Firebase. Value : {}, Exception : {}",
                            key.Name(), value, error.what()));
        }
    }
    UpdateUserAbConfigs();
}

void FirebaseRemoteConfigPlatform::UpdateUserAbConfigs() {
    RemoteConfigRegistry descriptions;
    descriptions.Add<ABRemoteConfigs>();
    std::vector<UserABConfigData> tests;
    for (const RemoteKey& key : descriptions.Keys()) {
        const auto test = ReadAbTest(key, PlatformID());
        if (!test) continue;
        tests.push_back(*test);
        if (AdminPanel* panel = MarketingSDK::AdminPanel()) {
            panel->AddAdminPanelItemWithLineItem(
                "AB Test Name: " + test->testName,
                fmt::format("Test Id: {} - Variant: {}", test->testId, test->testVariant));
        }
    }
    UserABDataUpdated(std::move(tests));
}

void FirebaseRemoteConfigPlatform::UpdateIAPInfo() const {
    if (StoreRemoteConfigs::IAPInfoConfig.empty()) return;
    try {
        IAPInfoUpdated(Data::Parse(StoreRemoteConfigs::IAPInfoConfig, "IAPInfoConfig").As<IAPInfo>());
    } catch (const DataError& error) {
        SDKLog::Error(fmt::format("Invalid IAPInfoConfig. Exception: {}", error.what()));
    }
}

}  // namespace od::sdk
