#pragma once

#include "sdk/core/manager_base.hpp"

namespace od::sdk {

/// Adverts that are only heard.
class AudioAdManager final : public ManagerBase {
public:
    void Initialize(bool /*dataSharable*/, bool /*isFirstSession*/, DateTime /*firstSessionTime*/) override {}
    void SetInterstitialCooldown(float /*seconds*/) {}
};

}  // namespace od::sdk
