#pragma once

#include "engine/scene/node.hpp"

namespace od {

class CustomButton;
class CustomVisualToggle;

/// The player's switches and links, on its node, a popup panel. The settings popup and the menu's settings page each
/// have one, and they keep each other up to date.
class SettingsControls final : public Component {
public:
    /// Shorter when neither link has a page to lead to.
    static Vec2 PanelSize();

    void OnCreate() override;
    void OnStart() override;

private:
    void BuildView();

    Handle<CustomVisualToggle> _soundToggle;
    Handle<CustomVisualToggle> _hapticToggle;
    /// On for the light look.
    Handle<CustomVisualToggle> _darkModeToggle;
    Handle<CustomButton> _tutorialButton;
    Handle<CustomButton> _termsOfUseButton;
    Handle<CustomButton> _privacyPolicyButton;
};

/// "settingsButton", in the upper right corner of a window; it opens the settings popup.
void AddSettingsButton(Node& window);

}  // namespace od
