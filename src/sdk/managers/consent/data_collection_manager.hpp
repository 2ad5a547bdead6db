#pragma once

#include <memory>

#include "engine/core/enum_names.hpp"
#include "sdk/core/identity/att_status.hpp"
#include "sdk/core/manager_base.hpp"
#include "sdk/managers/consent/consent_platforms.hpp"

namespace od::sdk {

class AppGroupManager;
class PrivacyPolicyPanel;
enum class ConsentRequirement;

/// `None` until it has been decided.
OD_ENUM(ConsentStatus, None = 0, Rejected = 1, Accepted = 2, NotRequired = 3);
OD_ENUM(GDPRConsentRequirmentReason, NetworkError = 0, GeoDataJsonError = 1, UserCountryObligation = 2,
        UserInGameRequest = 3);

/// Decides whether the player's data may be shared with the outside services, asking the player where that is needed.
/// The app group's copy of a stored answer holds over the save's.
class DataCollectionManager final : public ManagerBase {
public:
    explicit DataCollectionManager(AppGroupManager& appGroup);

    /// Runs the consent check.
    void Initialize(bool dataSharable, bool isFirstSession, DateTime firstSessionTime) override;

    /// Always `Accepted` while the settings require no consent.
    sdk::ConsentStatus ConsentStatus() const;
    void SetConsentStatus(sdk::ConsentStatus status);
    /// Always `Unknown` while the settings require no consent.
    sdk::GDPRComplianceResult GDPRComplianceResult() const;
    void SetGDPRComplianceResult(sdk::GDPRComplianceResult result);
    bool GDPRApplies() const { return GDPRComplianceResult() == sdk::GDPRComplianceResult::Applies; }
    /// False only when GDPR applies and the player has refused.
    bool IsDataSharable() const { return !GDPRApplies() || ConsentStatus() != sdk::ConsentStatus::Rejected; }

    /// Only an iPhone has the tracking-permission prompt.
    bool ATTConsentRequired() const;
    ATTStatus ATTConsentStatus() const;
    /// Shows that prompt where it is required, then calls `onComplete`.
    void RunATTFlow(const Action& onComplete);

    // These let the player answer again.

    /// Does nothing unless the settings require GDPR consent.
    void ShowGDPRConsentPanel();
    void ShowPrivacyPolicyConsentPanel();

    void OpenTermsOfUsePage() const;
    void OpenPrivacyPolicyPage() const;
    /// False while the settings give the page no address: a link to it would lead nowhere, so none is shown.
    static bool HasTermsOfUsePage();
    static bool HasPrivacyPolicyPage();
    /// Either of the two, so that a form shows a row of links.
    static bool HasLinks() { return HasTermsOfUsePage() || HasPrivacyPolicyPage(); }

    bool IsConsentCheckFinished() const { return _isConsentCheckFinished; }
    void ConsentCheckFinished();

    Event<GDPRConsentRequirmentReason> OnGDPRConsentPanelShown;
    /// Whether the player accepted.
    Event<bool> OnConsentPanelClosed;
    Event<sdk::ConsentStatus> OnConsentStatusChanged;
    Event<ATTStatus> OnATTDialogResult;
    /// Raised again whenever the player changes the answer.
    Event<> OnConsentCheckFinished;

private:
    void StartConsentCheck();
    Routine GDPRConsentFlowRoutine();
    void OnComplianceResult(sdk::GDPRComplianceResult result);
    void AskForGDPRConsent(GDPRConsentRequirmentReason reason);
    void OpenPrivacyPolicyPanel(ConsentRequirement requirement);
    void OnPanelClosed(bool accepted);
    void FinishAfterATTFlow();

    AppGroupManager& _appGroup;
    std::unique_ptr<GDPRPlatformBase> _gdprPlatform;
    std::unique_ptr<ATTPlatformBase> _attPlatform;
    Handle<PrivacyPolicyPanel> _panel;
    bool _complianceResultReady = false;
    bool _isConsentCheckFinished = false;
};

}  // namespace od::sdk
