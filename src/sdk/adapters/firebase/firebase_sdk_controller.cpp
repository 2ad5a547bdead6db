#include "sdk/adapters/firebase/firebase_sdk_controller.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "engine/scene/engine.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/managers/screens/admin_panel.hpp"
#include "services/app_platform/app_platform.hpp"

namespace od::sdk {
namespace {

void AddAdminLine(const std::string& title, const std::string& text) {
    if (AdminPanel* panel = MarketingSDK::AdminPanel()) panel->AddAdminPanelItemWithLineItem(title, text);
}

}  // namespace

void FirebaseSDKController::Initialize(bool dataSharable, Action onReady) {
    if (IsInitialized()) return onReady();
    _waiting.push_back(std::move(onReady));
    if (std::exchange(_status, InitializeStatus::InitializeWorking) != InitializeStatus::None) return;

    SDKLog::Info("Firebase CheckAndFixDependenciesAsync method is being called.");
    Use<services::AppPlatform>().CheckAndFixDependencies(Guard([this, dataSharable](services::DependencyStatus status) {
        if (status != services::DependencyStatus::Available) {
            SDKLog::Error("Could not resolve all Firebase dependencies: " + EnumName(status), "Initialize");
            return;
        }
        Use<services::AppPlatform>().SetAnalyticsCollectionEnabled(dataSharable);
        InitializeFinished();
    }));
}

void FirebaseSDKController::InitializeFinished() {
    SDKLog::Info("Firebase Initialize Finished");
    _status = InitializeStatus::Initialized;
    FetchInstallation();
    for (const Action& onReady : std::exchange(_waiting, {})) RunLogged("a Firebase adapter", onReady);
}

void FirebaseSDKController::FetchInstallation() {
    auto& platform = Use<services::AppPlatform>();
    platform.GetInstallationId(Guard([this](const std::string& id) {
        _installationsId = id;
        SDKLog::Info("Firebase Installations Id : " + id, "FetchInstallation");
        AddAdminLine("Firebase Installations Id", id);
    }));
    platform.GetInstallationToken(Guard([this](const std::string& token) {
        _installationsToken = token;
        SDKLog::Info("Firebase Installations Token obtained.", "FetchInstallation");
        AddAdminLine("Firebase Installations Token", token);
    }));
}

}  // namespace od::sdk
