/*
 * Gives the button a label that changes colour along with the background when disabled. Setters
 * that affect the disabled look apply it again at once through `OverrideDisabledBehavior`. The
 * rewarded kind feeds its shine from the update, and the price kind sets availability and text
 * together.
 */
#include "ui/framework/controls/text_buttons.hpp"

#include <cmath>

#include "app/localization/localization_helper.hpp"
#include "engine/text/text.hpp"
#include "ui/framework/widgets/images/image_effects.hpp"

namespace od {

Text& CustomButtonWithText::Label() {
    // Looked up on first need and then kept. A text must exist by that time, as the result is
    // dereferenced.
    if (!_label) _label = GetNode().GetInChildren<Text>();
    return *_label;
}

void CustomButtonWithText::SetLabel(Text& label) {
    _label = label;
    // The saved colour came from the former label and must not be given to the new one.
    _defaultColor.reset();
    OverrideDisabledBehavior(IsInteractable());
}

void CustomButtonWithText::SetText(std::string text) {
    Label().SetText(std::move(text));
}

void CustomButtonWithText::SetTerm(std::string term, TermParameters parameters) {
    Label().SetTerm(std::move(term), std::move(parameters));
}

void CustomButtonWithText::SetDisabledTextColor(Color color) {
    _disabledColor = color;
    OverrideDisabledBehavior(IsInteractable());
}

void CustomButtonWithText::OverrideDisabledBehavior(bool isInteractable) {
    CustomButton::OverrideDisabledBehavior(isInteractable);
    if (!isInteractable && _disabledColor) {
        // Saved once, so that repeated calls while disabled do not take the disabled colour for
        // the normal one.
        if (!_defaultColor) _defaultColor = Label().GetColor();
        Label().SetColor(*_disabledColor);
    } else if (_defaultColor) {
        Label().SetColor(*std::exchange(_defaultColor, std::nullopt));
    }
}

void CustomRewardedButton::OnCreate() {
    CustomButtonWithText::OnCreate();
    _shinyEffect = GetNode().GetOrAdd<ShinyEffectForUI>();
    _shinyEffect->SetRotation(55);
    _shinyEffect->SetWidth(0.12f);
    _shinyEffect->SetBrightness(0.5f);
}

void CustomRewardedButton::OnUpdate() {
    // Called while disabled too, so that the effect is told of either state.
    _shinyEffect->Sweep(IsInteractable(), kShinyEffectSpeed);
}

void IAPPriceButton::SetButtonPrice(float price, std::string_view currencyCode, bool isAvailable) {
    SetInteractable(isAvailable);
    std::string text = LocalizationHelper::DecidePrice(price, currencyCode);
    if (Label().Term().empty()) {
        SetText(std::move(text));
    } else {
        Label().SetParameter({"PRICE", std::move(text)});
    }
}

}  // namespace od
