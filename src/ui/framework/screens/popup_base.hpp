#pragma once

#include "ui/framework/screens/window_controller.hpp"

namespace od {

class CustomButton;
namespace theme {
struct PopupFrame;
struct PopupLook;
}  // namespace theme

/// A window that opens over a darkened screen. Unless it chooses otherwise it bounces in and closes at once.
class PopupController : public WindowController {
public:
    PopupController() { Flags().isPopup = true; }

    void FinishCreation() override;
    /// Shows or hides the close button and the closing back panel.
    void SetCloseButtonActivity(bool active);

protected:
    /// Builds the standard frame with its ways of closing; include "ui/framework/theme/theme.hpp".
    theme::PopupFrame AddFrame(const theme::PopupLook& look);
    /// Makes `button` call `OnCloseClicked`.
    void SetCloseButton(CustomButton& button);
    /// Makes a tap beside `content` call `OnCloseClicked`. `content` is the panel, whose graphic stops taps.
    void AddClosingBackPanel(Node& content);
    virtual void OnCloseClicked() { UI_Close(); }

private:
    void CloseOnClick(CustomButton& button);

    Handle<CustomButton> _closeButton;
    Handle<CustomButton> _closingBackPanel;
    bool _hasCloseButton = true;
};

/// The base of every popup.
///
///     class GiftPopup final : public PopupBase<GiftPopupProperties> {
///     public:
///         void OnCreate() override;  // builds the view, beginning with AddFrame
///
///     private:
///         void OnPropertiesSet() override { _amount->SetText(std::to_string(Properties().amount)); }
///         void On_UIOpen() override { WhileOpen().Listen<Midnight>([this] { UI_Close(); }); }
///     };
template <std::derived_from<WindowProperties> TProps = WindowProperties>
class PopupBase : public WithProperties<PopupController, TProps> {};

}  // namespace od
