/*
 * Creates the analytics platform together with the manager, then starts it and passes on changes
 * of data sharing. The platform is there before `Initialize` runs, which is why the manager's
 * forwarding calls work from construction on.
 */
#include "sdk/managers/qorvmetrics/qorvmetrics_manager.hpp"

#include "sdk/adapters/dummy/dummy_analytics_platforms.hpp"
#include "sdk/core/modules/platforms.hpp"
#include "sdk/core/sdk_log.hpp"

namespace od::sdk {

QorvmetricsManager::QorvmetricsManager() : ManagerBase(ManagerInitializeTime::SDKInitialize, Frames(1)) {
    const auto& platforms = Use<Platforms<QorvmetricsPlatformBase>>();
    _platform =
        platforms.Create<DummyQorvmetricsPlatform>(platforms.GetModuleClassType(ModuleType::Analytic, "Qorvmetrics"));
    SDKLog::Info("Qorvmetrics Manager created.");
}

bool QorvmetricsManager::IsDummy() const {
    return dynamic_cast<const DummyQorvmetricsPlatform*>(_platform.get()) != nullptr;
}

void QorvmetricsManager::Initialize(bool dataSharable, bool /*isFirstSession*/, DateTime /*firstSessionTime*/) {
    SDKLog::Info("Initializing Qorvmetrics Manager.");
    _platform->Initialize(dataSharable);
}

void QorvmetricsManager::OnDataSharableChanged(bool dataSharable) {
    // Until the platform reports that it has finished, changes are not passed on; `Initialize`
    // hands it the value to start with.
    if (IsInitialized()) _platform->DataSharableChanged(dataSharable);
}

}  // namespace od::sdk
