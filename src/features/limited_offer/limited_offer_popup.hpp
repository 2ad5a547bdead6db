/*
 * Shows a row of reward tiles, an old price, a buy button and a way to refuse. BuildView creates
 * the widgets and sets the handles, so nothing may use a handle before it has run.
 */
#pragma once

#include <vector>

#include "ui/framework/screens/popup_base.hpp"

namespace od {

class IAPPriceButton;
class LimitedOfferRewardItemWidget;
class Text;

class LimitedOfferPopup final : public PopupBase<> {
public:
    void OnCreate() override;

private:
    void BuildView();
    void On_UIOpen() override;
    void ShowOffer();
    void OnBuyClicked();

    Handle<CustomButton> _rejectButton;
    Handle<IAPPriceButton> _buyNoAdsButton;
    /// Each stands on a tile, its node's parent.
    std::vector<Handle<LimitedOfferRewardItemWidget>> _rewardItemWidgets;
    Handle<Text> _oldPriceText;
};

}  // namespace od
