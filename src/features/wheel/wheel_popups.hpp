#pragma once

#include "app/signals/feature_signals.hpp"
#include "features/wheel/wheel_reward_popup_properties.hpp"
#include "ui/framework/screens/popup_base.hpp"

namespace od {

class CustomButtonWithText;
class ImageWithShadowWidget;
class Text;
class TimerWidget;
class Wheel;
class WheelManager;

/// The free wheel or the advert wheel with its spin button, or the wait for the next free spin.
class WheelPopup final : public PopupBase<> {
public:
    void OnCreate() override;

private:
    void BuildView();
    void On_UIOpen() override;
    void On_UIClose() override;
    void UpdateUIElements(WheelSpinState state, bool isInitialOpen);
    void ShowControls(WheelSpinState state);
    void BeginSpin(CustomButton& button);
    void OnFreeSpinClicked();
    void OnRvSpinClicked();
    void OnAdvertClosed(bool watched);

    Handle<WheelManager> _wheelManager;
    Handle<Wheel> _standardWheel;
    Handle<Wheel> _rvWheel;
    Handle<CustomButtonWithText> _freeSpinButton;
    Handle<CustomButtonWithText> _rvSpinButton;
    Handle<Text> _hintText;
    Handle<Node> _comebackText;
    Handle<TimerWidget> _timer;
};

/// A prize and its amount.
class WheelRewardPopupRow final : public Component {
public:
    void Setup(const WheelPieceSaveItem& reward);
    void OnCreate() override;

private:
    Handle<ImageWithShadowWidget> _imageWithShadow;
    Handle<Text> _amountText;
};

/// Lists one slice that was won.
class WheelRewardPopup final : public PopupBase<WheelRewardPopupProperties> {
public:
    void OnCreate() override;

private:
    void OnPropertiesSet() override { _row->Setup(Properties().reward); }
    void OnCloseClicked() override;

    Handle<WheelRewardPopupRow> _row;
};

}  // namespace od
