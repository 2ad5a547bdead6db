#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.hpp"
#include "engine/locale/term_parameters.hpp"
#include "ui/framework/controls/custom_button.hpp"

namespace od {

class ShinyEffectForUI;
class Text;

/// A button with a label: the first text on or under its node, unless another is set.
class CustomButtonWithText : public CustomButton {
public:
    using CustomButton::CustomButton;

    Text& Label();
    void SetLabel(Text& label);
    void SetText(std::string text);
    void SetTerm(std::string term, TermParameters parameters = {});
    /// The label's colour while the button is not interactable; without one it never changes.
    void SetDisabledTextColor(Color color);

protected:
    void OverrideDisabledBehavior(bool isInteractable) override;

private:
    Handle<Text> _label;
    std::optional<Color> _disabledColor;
    /// Held only while the disabled colour stands in for it.
    std::optional<Color> _defaultColor;
};

/// A button for a rewarded advert, over which a shine sweeps while it is interactable.
class CustomRewardedButton : public CustomButtonWithText {
public:
    /// Sweeps a second.
    static constexpr float kShinyEffectSpeed = 0.5f;

    using CustomButtonWithText::CustomButtonWithText;
    void OnCreate() override;
    void OnUpdate() override;

private:
    Handle<ShinyEffectForUI> _shinyEffect;
};

/// A button that shows a product's price in its label's {PRICE}, or alone when the label has no term.
class IAPPriceButton : public CustomButtonWithText {
public:
    using CustomButtonWithText::CustomButtonWithText;
    void SetButtonPrice(float price, std::string_view currencyCode, bool isAvailable);
};

/// A label and the term that it is to show.
struct TextLocalization {
    Handle<Text> localize;
    std::string localizedString;
};

}  // namespace od
