#pragma once

#include "engine/scene/component.hpp"

namespace od::sdk {

enum class ConsentRequirement;

/// Asks the player for consent under GDPR, or to accept the privacy policy.
class PrivacyPolicyPanel final : public Component {
public:
    void OnCreate() override;

    /// `GDPR` shows `gdprPanel`, anything else `privacyPanel`.
    void ShowPanel(ConsentRequirement requirement);
    /// The player's answer, which ends the panel.
    void Close(bool accepted);

    Handle<Node> gdprPanel;
    Handle<Node> privacyPanel;

    /// Whether the player accepted.
    Event<bool> OnPanelClosed;
    Event<> OnTermsOfUseRequested, OnPrivacyPolicyRequested;
};

}  // namespace od::sdk
