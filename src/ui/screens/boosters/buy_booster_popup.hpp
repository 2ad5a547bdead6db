#pragma once

#include "app/items/diff_info.hpp"
#include "ui/framework/screens/popup_base.hpp"
#include "ui/screens/boosters/buy_booster_popup_properties.hpp"

namespace od {

class CustomButtonWithText;
class Image;
class SkipItWidget;
class Text;

/// Sells a few of one booster for gold or, to a player who is short of it, for a ticket or an advert.
class BuyBoosterPopup final : public PopupBase<BuyBoosterPopupProperties> {
public:
    /// In gold, whatever the booster.
    static int Price();
    static bool CanPay();

    void OnCreate() override;

private:
    void OnPropertiesSet() override;
    void On_UIOpen() override;

    void BuildView();
    int RewardAmount() const;
    DiffInfo BoosterDiff(DiffReasonAction action) const;
    bool TryToBuyBooster(DiffReasonAction action);
    void BoosterBought();

    Handle<Text> _title;
    Handle<Text> _description;
    Handle<Image> _boosterImage;
    Handle<Text> _boosterRewardAmountText;
    Handle<CustomButtonWithText> _buyButton;
    Handle<SkipItWidget> _skipItWidget;
};

}  // namespace od
