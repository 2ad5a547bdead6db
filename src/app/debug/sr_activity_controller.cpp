/*
 * Activates the debug panel when one of three independent checks holds: the install's store,
 * tested at once, the administrator role, tested when the backend has initialized, or the server's
 * address, tested on connecting. Nothing here deactivates it again.
 */
#include "app/debug/sr_activity_controller.hpp"

#include "app/debug/debug_panel.hpp"
#include "engine/scene/engine.hpp"
#include "sdk/core/backend/backend_service_manager.hpp"
#include "sdk/core/identity/device_utils.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/settings.hpp"

namespace od {

void SRActivityController::OnCreate() {
    // Without a backend manager, the store check below is the only one left.
    if (auto* backend = sdk::MarketingSDK::BackendServiceManager()) {
        Listen(backend->OnInitialized, [backend] {
            if (backend->IsAdmin()) Use<DebugPanel>().Activate();
        });
        Listen(backend->OnConnected, [](const std::string& address, bool /*firstSignIn*/, bool /*firstOfSession*/) {
            // The first configured server counts as production, so the list's order matters and it
            // must not be empty.
            if (address != sdk::Settings::Get().GetQorvaneBackendServerConfigs().front().url)
                Use<DebugPanel>().Activate();
        });
    }
    if (IsDevelopmentInstall(sdk::DeviceUtils::StoreName())) Use<DebugPanel>().Activate();
}

bool SRActivityController::IsDevelopmentInstall(std::string_view storeName) {
    const auto store = EnumFromName<sdk::MarketName>(storeName);
    return storeName.empty() || store == sdk::MarketName::Unknown || store == sdk::MarketName::TestFlight;
}

}  // namespace od
