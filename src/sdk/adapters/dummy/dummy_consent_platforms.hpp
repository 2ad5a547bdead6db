/*
 * Gives neutral consent answers without asking the player. Both answers arrive during the call, so
 * listeners to OnGdprComplianceResult must be subscribed before Fetch.
 */
#pragma once

#include "sdk/managers/consent/consent_platforms.hpp"

namespace od::sdk {

class DummyGDPRPlatform final : public GDPRPlatformBase {
public:
    void Initialize() override {}
    void Fetch() override { OnGdprComplianceResult.Raise(GDPRComplianceResult::Unknown, kUnknownCountry); }
};

class DummyATTPlatform : public ATTPlatformBase {
public:
    void Initialize() override {}
    ATTStatus GetATTStatus() const override { return ATTStatus::NotAvailable; }
    // Asks GetATTStatus, so a subclass that overrides it changes this answer too.
    void ShowATTDialogOrGetStatus(std::function<void(ATTStatus)> onComplete) override {
        if (onComplete) onComplete(GetATTStatus());
    }
};

}  // namespace od::sdk
