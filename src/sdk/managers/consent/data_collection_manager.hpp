#pragma once

#include "engine/core/enum_names.hpp"
#include "sdk/core/identity/att_status.hpp"
#include "sdk/core/manager_base.hpp"

namespace od::sdk {

class AppGroupManager;

OD_ENUM(ConsentStatus, None = 0, Rejected = 1, Accepted = 2, NotRequired = 3);
OD_ENUM(GDPRConsentRequirmentReason, NetworkError = 0, GeoDataJsonError = 1, UserCountryObligation = 2,
        UserInGameRequest = 3);

/// Decides whether the player's data may be shared with the outside services.
class DataCollectionManager final : public ManagerBase {
public:
    explicit DataCollectionManager(AppGroupManager& /*appGroup*/)
        : ManagerBase(ManagerInitializeTime::SDKInitialize, Frames(1)) {}

    void Initialize(bool /*dataSharable*/, bool /*isFirstSession*/, DateTime /*firstSessionTime*/) override {
        ConsentCheckFinished();
    }

    sdk::ConsentStatus ConsentStatus() const { return sdk::ConsentStatus::Accepted; }
    bool IsDataSharable() const { return true; }
    bool IsConsentCheckFinished() const { return _isConsentCheckFinished; }
    void ConsentCheckFinished() {
        _isConsentCheckFinished = true;
        OnConsentCheckFinished.Raise();
    }

    Event<GDPRConsentRequirmentReason> OnGDPRConsentPanelShown;
    /// Whether the player accepted.
    Event<bool> OnConsentPanelClosed;
    Event<ATTStatus> OnATTDialogResult;
    Event<> OnConsentCheckFinished;

private:
    bool _isConsentCheckFinished = false;
};

}  // namespace od::sdk
