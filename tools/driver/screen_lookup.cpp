/*
 * Finds the name of the screen around a scene node, and tells by such a name whether that screen
 * is in front and open to input.
 */
#include "driver/screen_lookup.hpp"

#include "ui/framework/screens/ui_frame_helper.hpp"

namespace od::drive {

std::string ScreenOf(const Node& node) {
    const auto* screen = node.GetInParents<AUIScreenController>();
    return screen ? EnumName(screen->GetScreenId()) : std::string();
}

bool IsScreenReady(std::string_view screen) {
    const UIFrame& frame = UIFrameHelper::Instance()->GetUIFrame();
    const WindowController* current = frame.CurrentWindow();
    if (!current || EnumName(current->GetScreenId()) != screen || frame.IsTransitionInProgress()) return false;
    // A popup is ready even while the frame blocks user input; another window has to wait.
    return frame.GetNode().Get<CanvasGroup>()->interactable && (current->IsPopup() || !frame.IsUserInputBlocked());
}

}  // namespace od::drive
