/*
 * Finds out whether GDPR applies and what the player has consented to, stores both answers and
 * announces when the check is over. `Initialize` leads to `StartConsentCheck`, which finishes at
 * once on a stored decision or else asks through a panel; the GDPR route first waits for the
 * platform's compliance result. The panel's answer returns through `OnPanelClosed`, and an
 * acceptance passes through the tracking-permission step before `ConsentCheckFinished`. Both
 * answers are kept in the app group and in the save, so they have to be written through `Store` to
 * stay equal.
 */
#include "sdk/managers/consent/data_collection_manager.hpp"

#include <fmt/core.h>

#include <string>

#include "engine/core/strings.hpp"
#include "engine/core/type_name.hpp"
#include "engine/platform/desktop.hpp"
#include "engine/storage/preferences.hpp"
#include "sdk/adapters/dummy/dummy_consent_platforms.hpp"
#include "sdk/core/app_group/app_group_manager.hpp"
#include "sdk/core/identity/device_utils.hpp"
#include "sdk/core/modules/platforms.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/core/settings.hpp"
#include "sdk/managers/consent/data_collection_manager_save.hpp"
#include "sdk/managers/screens/privacy_policy_panel.hpp"
#include "sdk/managers/screens/screen_templates.hpp"

namespace od::sdk {
namespace {

using Save = DataCollectionManagerSave;

constexpr const char* kConsentStatusPrefsKey = "GDPRConsentStatus";
constexpr const char* kGDPRComplianceResultPrefsKey = "GDPRComplianceResult";

template <class Base, class Dummy>
std::unique_ptr<Base> CreateFirstPlatform() {
    // The word `template` is required because `Platforms<Base>` depends on a template parameter;
    // without it the `<` after `Create` would be read as less-than.
    return Platforms<Base>::template Create<Dummy>(Use<Platforms<Base>>().GetModuleClassTypeFromBase());
}

// Read anew on each call. Both getters test it before the stored answers, so `None` hides what is
// stored without erasing it.
ConsentRequirement Requirement() {
    return Settings::Get().ConsentRequirement;
}

/// A number that means nothing reads as the undecided value, so that the question is asked again.
template <class Enum>
Enum ReadStored(const AppGroupManager& appGroup, const char* key, int saved) {
    // With "2" in the app group and 1 in the save the result is 2; if the app group's text gives
    // no number, the saved 1 is used. A "9" there is a number but no member, so it yields the zero
    // value and the save is not consulted.
    const auto value = static_cast<Enum>(ParseNumber<int>(appGroup.GetValue(key).value_or("")).value_or(saved));
    return IsDefined(value) ? value : Enum{};
}

// `saved` must be one of the fields of `Save`, and is assigned before `SaveClass` so that the new
// number is the one written.
void Store(AppGroupManager& appGroup, const char* key, int& saved, int value) {
    appGroup.SetValue(key, std::to_string(value));
    saved = value;
    SaveManager::SaveClass<Save>();
}

constexpr std::string_view kTermsOfUseSetting = "TermsOfUseURL";
constexpr std::string_view kPrivacyPolicySetting = "PrivacyPolicyURL";

void OpenPage(std::string_view setting) {
    const std::string& url = Settings::Get().SDKConfigs[setting];
    if (!url.empty()) Use<Desktop>().OpenUrl(url);
}

}  // namespace

void DataCollectionManagerSave::SetInitialValues() {
    ConsentStatus = Use<Preferences>().GetInt(kConsentStatusPrefsKey);
    GDPRComplianceResult = Use<Preferences>().GetInt(kGDPRComplianceResultPrefsKey);
}

DataCollectionManager::DataCollectionManager(AppGroupManager& appGroup)
    : ManagerBase(ManagerInitializeTime::SDKInitialize, Frames(1)),
      _appGroup(appGroup),
      _gdprPlatform(CreateFirstPlatform<GDPRPlatformBase, DummyGDPRPlatform>()),
      _attPlatform(CreateFirstPlatform<ATTPlatformBase, DummyATTPlatform>()) {
    // Attached before `Initialize` can fetch anything, since the platform may answer inside
    // `Fetch` and that answer would otherwise be missed.
    Listen(_gdprPlatform->OnGdprComplianceResult,
           [this](sdk::GDPRComplianceResult result, const std::string& /*country*/) { OnComplianceResult(result); });
    SDKLog::Info(fmt::format("GDPRManager, created with saved GDPR consent status {}.", EnumName(ConsentStatus())),
                 ".ctor");
}

void DataCollectionManager::Initialize(bool /*dataSharable*/, bool /*isFirstSession*/, DateTime /*firstSessionTime*/) {
    _gdprPlatform->Initialize();
    _attPlatform->Initialize();
    StartConsentCheck();
}

ConsentStatus DataCollectionManager::ConsentStatus() const {
    if (Requirement() == ConsentRequirement::None) return ConsentStatus::Accepted;
    // The method hides the enumeration of the same name, so the type needs `sdk::` here. Before
    // `::`, as in the line above, functions are ignored and the plain name finds the type.
    return ReadStored<sdk::ConsentStatus>(_appGroup, kConsentStatusPrefsKey, Save::ConsentStatus);
}

// The event is raised even if the status is the one already stored.
void DataCollectionManager::SetConsentStatus(sdk::ConsentStatus status) {
    Store(_appGroup, kConsentStatusPrefsKey, Save::ConsentStatus, static_cast<int>(status));
    OnConsentStatusChanged.Raise(status);
}

GDPRComplianceResult DataCollectionManager::GDPRComplianceResult() const {
    if (Requirement() == ConsentRequirement::None) return GDPRComplianceResult::Unknown;
    return ReadStored<sdk::GDPRComplianceResult>(_appGroup, kGDPRComplianceResultPrefsKey, Save::GDPRComplianceResult);
}

void DataCollectionManager::SetGDPRComplianceResult(sdk::GDPRComplianceResult result) {
    Store(_appGroup, kGDPRComplianceResultPrefsKey, Save::GDPRComplianceResult, static_cast<int>(result));
}

void DataCollectionManager::StartConsentCheck() {
    SDKLog::Info("GDPRManager, starting consent check");
    // Settings that require no consent make this read `Accepted`, so they take this branch and
    // show no panel.
    if (ConsentStatus() != ConsentStatus::None) {
        // Fetched before finishing, so that an answer given inside the call is stored by the time
        // listeners hear that the check is over. A slower answer does not hold up the start.
        if (GDPRComplianceResult() == GDPRComplianceResult::Unknown) _gdprPlatform->Fetch();
        ConsentCheckFinished();
    } else if (Requirement() == ConsentRequirement::GDPR) {
        Start(GDPRConsentFlowRoutine());
    } else {
        // This panel does not depend on the place, so it is shown without waiting for the result.
        ShowPrivacyPolicyConsentPanel();
        _gdprPlatform->Fetch();
    }
}

Routine DataCollectionManager::GDPRConsentFlowRoutine() {
    SDKLog::Info("GDPRManager, waiting for consent", "GDPRConsentFlowRoutine");
    _gdprPlatform->Fetch();
    // The flag becomes true in `OnComplianceResult`, whatever the result, and also in
    // `RunATTFlow`.
    co_await Until([this] { return _complianceResultReady; });
    if (GDPRApplies()) {
        // The check is left unfinished here; closing the panel completes it.
        AskForGDPRConsent(GDPRConsentRequirmentReason::UserCountryObligation);
        co_return;
    }
    // An unknown place leaves the question open for the next start.
    const bool isExempt = GDPRComplianceResult() == GDPRComplianceResult::DoesNotApply;
    // `NotRequired` lets the next start skip the question. Even with `None` stored this run
    // finishes its check, and data counts as sharable because the result is not `Applies`.
    SetConsentStatus(isExempt ? ConsentStatus::NotRequired : ConsentStatus::None);
    FinishAfterATTFlow();
}

void DataCollectionManager::OnComplianceResult(sdk::GDPRComplianceResult result) {
    // `typeid` on a reference to a polymorphic class gives the object's real type, so the log
    // names the concrete platform.
    const GDPRPlatformBase& platform = *_gdprPlatform;
    SDKLog::Info(fmt::format("{}, GDPR compliance result received {}", TypeName(typeid(platform)), EnumName(result)),
                 "GdprPlatform_OnGdprComplianceResult");
    _complianceResultReady = true;
    // Must be read before the new result is stored. For example, `Rejected` with `Unknown` is
    // sharable; once `Applies` is stored it is not, and the finished event is raised again.
    const bool wasSharable = IsDataSharable();
    SetGDPRComplianceResult(result);
    // A refusal that came before the place was known takes effect only now, and the services must hear of it.
    if (_isConsentCheckFinished && IsDataSharable() != wasSharable) ConsentCheckFinished();
}

void DataCollectionManager::ShowGDPRConsentPanel() {
    AskForGDPRConsent(GDPRConsentRequirmentReason::UserInGameRequest);
}

void DataCollectionManager::AskForGDPRConsent(GDPRConsentRequirmentReason reason) {
    // While a panel is open a second request is dropped, and no shown event is raised for it.
    if (Requirement() != ConsentRequirement::GDPR || _panel) return;
    OpenPrivacyPolicyPanel(ConsentRequirement::GDPR);
    SDKLog::Info("GDPR panel created by request to ask user for consent.", "GDPRConsentResultRequired");
    OnGDPRConsentPanelShown.Raise(reason);
}

void DataCollectionManager::ShowPrivacyPolicyConsentPanel() {
    if (_panel) return;
    OpenPrivacyPolicyPanel(ConsentRequirement::PrivacyPolicy);
    SDKLog::Info("Privacy Policy panel created by request to ask user for consent.", "PrivacyPolicyResultRequired");
}

void DataCollectionManager::OpenPrivacyPolicyPanel(ConsentRequirement requirement) {
    // Each opening adds a new screen, so its listeners are attached each time.
    _panel = AddScreen<PrivacyPolicyPanel>("PrivacyPolicyPanel");
    _panel->ShowPanel(requirement);
    Listen(_panel->OnPanelClosed, [this](bool accepted) { OnPanelClosed(accepted); });
    Listen(_panel->OnTermsOfUseRequested, [this] { OpenTermsOfUsePage(); });
    Listen(_panel->OnPrivacyPolicyRequested, [this] { OpenPrivacyPolicyPage(); });
}

void DataCollectionManager::OnPanelClosed(bool accepted) {
    SDKLog::Info(fmt::format("GDPR panel closed with result {}", accepted ? "True" : "False"),
                 "PrivacyPolicyPanel_OnPanelClosed");
    // Cleared before the event, so that a listener may open a panel again without being stopped by
    // the `_panel` checks.
    _panel = nullptr;
    OnConsentPanelClosed.Raise(accepted);

    const auto answer = accepted ? ConsentStatus::Accepted : ConsentStatus::Rejected;
    // Repeating the stored answer ends here with no further event. At the first question `None` is
    // stored, so either answer goes on to finish the check.
    if (answer == ConsentStatus()) return;
    SetConsentStatus(answer);
    // Read back through the getter, not taken from `answer`: while the settings require no consent
    // it gives `Accepted` even after a refusal was stored.
    if (ConsentStatus() == ConsentStatus::Accepted) {
        FinishAfterATTFlow();
    } else {
        ConsentCheckFinished();
    }
}

void DataCollectionManager::OpenTermsOfUsePage() const {
    OpenPage(kTermsOfUseSetting);
}

void DataCollectionManager::OpenPrivacyPolicyPage() const {
    OpenPage(kPrivacyPolicySetting);
}

bool DataCollectionManager::HasTermsOfUsePage() {
    return !Settings::Get().SDKConfigs[kTermsOfUseSetting].empty();
}

bool DataCollectionManager::HasPrivacyPolicyPage() {
    return !Settings::Get().SDKConfigs[kPrivacyPolicySetting].empty();
}

bool DataCollectionManager::ATTConsentRequired() const {
    return DeviceUtils::GetRuntimePlatform() == "ios";
}

ATTStatus DataCollectionManager::ATTConsentStatus() const {
    return ATTConsentRequired() ? _attPlatform->GetATTStatus() : ATTStatus::NotAvailable;
}

// `onComplete` is called unchecked, so it must not be empty. Away from iOS it runs before this
// method returns; on iOS it runs after the dialog's result has been announced.
void DataCollectionManager::RunATTFlow(const Action& onComplete) {
    _complianceResultReady = true;
    if (!ATTConsentRequired()) {
        onComplete();
        return;
    }
    static constexpr std::string_view kTag = "ATTConsentDialogResultRequired";
    SDKLog::Info("Requesting to show native ATT dialog.", kTag);
    _attPlatform->ShowATTDialogOrGetStatus(Guard([this, onComplete](ATTStatus status) {
        SDKLog::Info(fmt::format("ATT native dialog result received as : {}", EnumName(status)), kTag);
        SDKLog::Info(fmt::format("Get ATTConsentStatus : {}", EnumName(ATTConsentStatus())), kTag);
        OnATTDialogResult.Raise(status);
        onComplete();
    }));
}

void DataCollectionManager::FinishAfterATTFlow() {
    RunATTFlow([this] { ConsentCheckFinished(); });
}

void DataCollectionManager::ConsentCheckFinished() {
    // Set before the event so that listeners who ask `IsConsentCheckFinished` get true.
    _isConsentCheckFinished = true;
    OnConsentCheckFinished.Raise();
}

}  // namespace od::sdk
