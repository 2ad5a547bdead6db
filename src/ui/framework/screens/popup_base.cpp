/*
 * Gives popups a default bounce and two ways of closing, a button in the frame and a stretched
 * area behind it. Both pass through `CloseOnClick`, so they share `_hasCloseButton` and end in
 * `OnCloseClicked`.
 */
#include "ui/framework/screens/popup_base.hpp"

#include "engine/ui/image.hpp"
#include "ui/framework/controls/custom_button.hpp"
#include "ui/framework/theme/controls.hpp"
#include "ui/framework/transitions/screen_transitions.hpp"

namespace od {
namespace {

constexpr float kBounceStepSeconds = 0.1f;
constexpr float kBounceFromScale = 0.75f;
constexpr float kBouncePeakScale = 1.04f;

}  // namespace

void PopupController::FinishCreation() {
    // Runs after `OnCreate`, so a transition chosen there is kept.
    if (!HasAnimIn()) SetAnimIn<PopupOpenAnimation>(kBounceStepSeconds, kBounceFromScale, kBouncePeakScale);
    WindowController::FinishCreation();
}

theme::PopupFrame PopupController::AddFrame(const theme::PopupLook& look) {
    const theme::PopupFrame frame = theme::AddPopupFrame(GetNode(), look);
    if (look.closing != theme::Closing::Never) {
        SetCloseButton(theme::AddCloseButton(frame.panel));
        if (look.closing == theme::Closing::ByButtonOrBeside) AddClosingBackPanel(frame.panel);
    }
    return frame;
}

void PopupController::SetCloseButtonActivity(bool active) {
    _hasCloseButton = active;
    for (const auto& button : {_closeButton, _closingBackPanel}) {
        if (button) button->GetNode().SetActive(active);
    }
}

void PopupController::SetCloseButton(CustomButton& button) {
    _closeButton = button;
    CloseOnClick(button);
}

void PopupController::AddClosingBackPanel(Node& content) {
    // Without this a tap on the popup's own body would fall through to the area behind and close
    // it.
    if (auto* panel = content.GetInChildren<Graphic>()) panel->SetRaycastTarget(true);
    Node& node = GetNode().AddChild("closingBackPanel").Stretch();
    // The first sibling lies at the back, so the frame stays in front and gets taps first.
    node.SetSiblingIndex(0);
    _closingBackPanel = node.Add<CustomButton>();
    _closingBackPanel->SetAnimations({});
    CloseOnClick(*_closingBackPanel);
}

void PopupController::CloseOnClick(CustomButton& button) {
    // Applies a choice that `SetCloseButtonActivity` made before this button existed.
    button.GetNode().SetActive(_hasCloseButton);
    Listen(button.OnClick, [this] { OnCloseClicked(); });
}

}  // namespace od
