#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace od {
class CanvasGroup;
class Text;
}  // namespace od

namespace od::sdk {

struct Settings;

/// A manager's short message to the player. It fades in and out in real time, and takes no input.
class InfoDialogPanel final : public Component {
public:
    void OnCreate() override;

    void Initialize(const Settings& settings);
    /// Replaces the message that is showing.
    void ShowInfoMessage(const std::string& message);

    Handle<CanvasGroup> infoMessagePanel;
    Handle<Text> infoMessageText;

private:
    Routine Fade();

    RoutineHandle _fade;
    bool _isInitialized = false;
};

}  // namespace od::sdk
