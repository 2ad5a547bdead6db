/*
 * Connects an enforcer to the popup manager by signals: one to register, one to unregister, and
 * one to open its screen with properties fetched at that moment.
 */
#include "ui/framework/queues/popup_enforcer.hpp"

#include "app/signals/app_signals.hpp"
#include "app/signals/ui_signals.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/remote_config/remote_config_manager.hpp"

namespace od {

void APopUpEnforcer::ForcePopup() {
    Send<OpenForcedPopup>(_screenId, GetWindowProperties());
}

void APopUpEnforcer::RegisterForcePopup() {
    Send<AddPopupEnforcer>(this);
}

void APopUpEnforcer::UnRegisterForcePopup() {
    Send<RemovePopupEnforcer>(this);
}

void APopUpEnforcer::RegisterWhenRemoteConfigLoaded() {
    if (auto* remote = sdk::MarketingSDK::RemoteConfig()) {
        Listen(remote->OnLoadingCompleted, [this] { RegisterForcePopup(); });
    }
}

void APopUpEnforcer::RegisterAfterEachLevel() {
    Listen<AppStateChanged>([this](AppState before, AppState now) {
        // Repeated registration leaves one entry, because the manager skips a pointer that it
        // already holds.
        if (before == AppState::Gameplay && now == AppState::Menu) RegisterForcePopup();
    });
}

}  // namespace od
