#pragma once

#include <string>

#include "ui/framework/controls/custom_toggles.hpp"
#include "ui/framework/controls/text_buttons.hpp"
#include "ui/framework/theme/elements.hpp"

namespace od::theme {

/// Green goes on, gold is money, blue is an advert or a second choice, red closes or warns.
enum class ButtonColor { Green, Gold, Blue, Red };

/// A screen's main action, and any other.
inline constexpr Vec2 kMainButton{560, 160};
inline constexpr Vec2 kSmallButton{380, 130};
inline constexpr Vec2 kRoundButton{136, 136};

struct ButtonLook {
    ButtonColor color = ButtonColor::Green;
    /// Without one the label is empty until given a text.
    std::string term = {};
    /// Stands before the label, on a node named "icon".
    Sprite icon = {};
    CustomButtonType type = CustomButtonType::None;
    /// Swells now and then to draw the eye.
    bool breathes = false;
};

/// The pill with its icon and label, before it is made a button.
Node& AddButtonFace(Node& parent, std::string name, const Box& box, const ButtonLook& look);
void FinishButton(CustomButtonWithText& button, const ButtonLook& look);

/// A pill that turns grey while it is not interactable. `ButtonClass` may be `CustomRewardedButton` or
/// `IAPPriceButton`.
template <class ButtonClass = CustomButtonWithText>
ButtonClass& AddButton(Node& parent, std::string name, const Box& box, const ButtonLook& look) {
    auto& button = AddButtonFace(parent, std::move(name), box, look).Add<ButtonClass>(look.type);
    FinishButton(button, look);
    return button;
}

/// Has no label. Its touch area is never smaller than a finger, however small it is drawn.
CustomButton& AddRoundButton(Node& parent, std::string name, const Box& box, ButtonColor color, Sprite icon,
                             CustomButtonType type = CustomButtonType::None);
/// Only words, for a way out that should not compete with the main action.
CustomButtonWithText& AddTextButton(Node& parent, std::string name, const Box& box, std::string term,
                                    const TextStyle& style = Plain(44, kToffee));
/// "closeButton", on the upper right corner of `panel`.
CustomButton& AddCloseButton(Node& panel);
/// A sliding switch, 180 x 96.
CustomToggleWithCircle& AddToggle(Node& parent, std::string name, Vec2 at, Vec2 anchorPoint = anchor::kCenter);

enum class Closing { ByButtonOrBeside, ByButton, Never };

/// Content belongs at least 70 inside the panel's sides and bottom, and 150 below its top.
struct PopupLook {
    /// A term.
    std::string title;
    Vec2 size{920, 1100};
    Sprite ribbon = "theme/ribbon";
    Closing closing = Closing::ByButtonOrBeside;
};

struct PopupFrame {
    Node& panel;
    Text& title;
};

/// A cream panel in a wooden frame with a ribbon across its top edge. Popups call `PopupController::AddFrame`.
PopupFrame AddPopupFrame(Node& parent, const PopupLook& look);

}  // namespace od::theme
