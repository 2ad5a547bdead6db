/*
 * Decides at start-up whether the player takes part in the A/B test and in which cohort.
 * Initialize matches the settings with the marked enumeration, drops a stored cohort that no
 * longer holds, works out whether the test is active and, on the first launch with an active test,
 * draws a cohort. The cohort, its version and the launch flag are static fields of
 * ABTestControllerSave, shared by all controllers, while the settings and _isActive belong to one
 * controller.
 */
#include "sdk/core/ab_test/ab_test_controller.hpp"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/app_info.hpp"
#include "engine/storage/preferences.hpp"
#include "sdk/core/ab_test/ab_test_controller_save.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/managers/analytics/analytics_manager.hpp"
#include "services/device/device.hpp"

namespace od::sdk {
namespace {

using Save = ABTestControllerSave;

// Stays empty when the file does not exist; Initialize then warns and leaves the test inactive.
std::optional<ABTestSettings> LoadSettings() {
    std::optional<ABTestSettings> settings;
    RunLogged("the A/B test's settings", [&] {
        if (!std::filesystem::exists(AssetsDir() / "data/ABTestSettings.json")) return;
        settings = FromJson<ABTestSettings>(Data::Load("ABTestSettings"));
    });
    return settings;
}

}  // namespace

// For the launch flag only the presence of the key counts, not the value stored under it.
void ABTestControllerSave::SetInitialValues() {
    const auto& preferences = Use<Preferences>();
    CurrentCohort = preferences.GetString("ABTestPlayerCohort");
    PlayerVersion = preferences.GetString("ABTestPlayerVersion");
    IsFirstAppLaunch = !preferences.HasKey("IsFirstAppLaunchABTest");
}

ABTestController::ABTestController() : ABTestController(LoadSettings()) {}

ABTestController::ABTestController(std::optional<ABTestSettings> settings) : _settings(std::move(settings)) {}

void ABTestController::Initialize() {
    if (!_settings) {
        SDKLog::Warning(
            "Can't find ABTestSettings file. Please check you have created the file using Assets/Create/Qorvane/AB "
            "Test Settings");
        return;
    }
    const auto& marked = Use<ABTestEnums>().All();
    if (!marked.empty()) _defaultCohort = marked.front().defaultValue;
    if (marked.size() == 1) _settings->CreateABCohorts(marked.front());
    // Has to follow CreateABCohorts, because the stored cohort is looked up in the list built
    // there.
    CheckValidationCurrentCohort();
    // While this is false the launch flag below is not touched, so a player whose country becomes
    // active later can still be drawn.
    _isActive = marked.size() == 1 && IsAnyActiveCohort() && IsUserInActiveCountry();
    // The flag is saved together with the cohort, so a crash cannot use up the draw.
    if (_isActive && std::exchange(Save::IsFirstAppLaunch, false)) SetPlayerCohort(GetRandomCohort().value_or(""));
    SDKLog::Debug(CurrentCohort());
}

const std::string& ABTestController::CurrentCohort() const {
    return Save::CurrentCohort;
}

// The version is stored even with an empty cohort; CheckValidationCurrentCohort compares it on a
// later start.
void ABTestController::SetPlayerCohort(const std::string& cohort) {
    Save::CurrentCohort = cohort;
    Save::PlayerVersion = AppVersion();
    SaveManager::SaveClass<Save>();
    SetQorvmetricsABData();
}

std::vector<std::string> ABTestController::GetRunningABTestCohorts() const {
    std::vector<std::string> running;
    if (!_settings) return running;
    for (const ABCohort& cohort : _settings->abCohorts) {
        if (cohort.isActiveOnAndroid) running.push_back(cohort.cohortName);
    }
    return running;
}

// With no settings the list of running cohorts is empty, so the zero count also keeps _settings
// from being read.
float ABTestController::GetUserPercentPerCohort() const {
    const auto count = GetRunningABTestCohorts().size();
    return count == 0 ? 0 : _settings->androidSettings.userPercentForTest / static_cast<float>(count);
}

// Stacks the shares upwards from 0. With userPercentForTest 0.2 and two running cohorts each share
// is 0.1: a draw of 0.05 gives the first cohort, 0.15 the second, and 0.7 nothing.
std::optional<std::string> ABTestController::GetRandomCohort() const {
    const auto running = GetRunningABTestCohorts();
    const float share = GetUserPercentPerCohort();
    const float draw = Rng().Value();
    for (std::size_t index = 0; index < running.size(); ++index) {
        if (draw < share * static_cast<float>(index + 1)) return running[index];
    }
    return std::nullopt;
}

bool ABTestController::IsUserInActiveCountry() const {
    const std::string country = services::Device::Current().Facts().localeCountry;
    return _settings && !country.empty() &&
           std::ranges::count(_settings->androidSettings.activeCountryCodes, country) > 0;
}

// _isActive becomes true only when settings exist, which is what makes reading testName valid
// here.
void ABTestController::SetQorvmetricsABData() const {
    AnalyticsManager* analytics = MarketingSDK::Analytics();
    if (analytics && _isActive && !CurrentCohort().empty())
        analytics->UpdateABTestData(_settings->testName, CurrentCohort());
}

// Either reason is enough: a cohort set under version 1.0 is dropped under 1.1 even if it still
// runs.
void ABTestController::CheckValidationCurrentCohort() {
    if (CurrentCohort().empty()) return;
    const bool stillRuns = std::ranges::count(GetRunningABTestCohorts(), CurrentCohort()) > 0;
    if (!stillRuns || Save::PlayerVersion != AppVersion()) SetPlayerCohort("");
}

}  // namespace od::sdk
