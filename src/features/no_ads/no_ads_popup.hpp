/*
 * A popup with a buy button and a button for going on with adverts; BuildView creates both.
 */
#pragma once

#include "ui/framework/screens/popup_base.hpp"

namespace od {

class IAPPriceButton;

class NoAdsPopup final : public PopupBase<> {
public:
    void OnCreate() override;

private:
    void BuildView();
    void On_UIOpen() override;

    Handle<IAPPriceButton> _buyButton;
    Handle<CustomButton> _continueWithAdsButton;
};

}  // namespace od
