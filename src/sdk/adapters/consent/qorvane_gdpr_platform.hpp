#pragma once

#include "sdk/managers/consent/consent_platforms.hpp"

namespace od::sdk {

/// Asks the maker's location query.
class QorvaneGDPRPlatform final : public GDPRPlatformBase {
public:
    void Initialize() override { _isInitialized = true; }
    /// Does nothing before `Initialize`.
    void Fetch() override;

private:
    void OnLocation(bool gdprApplies, const std::string& countryCode) const;

    bool _isInitialized = false;
};

}  // namespace od::sdk
