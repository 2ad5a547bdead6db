#pragma once

#include "sdk/core/manager_base.hpp"

namespace od::sdk {

/// The SDK's side of the maker's own analytics client.
class QorvmetricsManager final : public ManagerBase {
public:
    QorvmetricsManager() : ManagerBase(ManagerInitializeTime::SDKInitialize, Frames(1)) {}

    void Initialize(bool /*dataSharable*/, bool /*isFirstSession*/, DateTime /*firstSessionTime*/) override {}
};

}  // namespace od::sdk
