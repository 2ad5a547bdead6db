/*
 * Puts the analytics client into the scene on construction and reports initialization as finished
 * at once.
 */
#include "sdk/adapters/qorvmetrics/qorvmetrics_platform.hpp"

#include "engine/scene/engine.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/core/settings.hpp"

namespace od::sdk {

QorvmetricsPlatform::QorvmetricsPlatform() {
    // The HasInstance check keeps a second platform object from adding a second client.
    if (Settings::Get().isActiveQorvmetrics && !Client::HasInstance()) {
        Engine::Current().Root().AddChild("Qorvmetrics").Add<Client>();
    }
}

void QorvmetricsPlatform::Initialize(bool /*dataSharable*/) {
    InitializeFinished();
    SDKLog::Info("Qorvmetrics initializing.");
}

}  // namespace od::sdk
