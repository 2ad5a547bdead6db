/*
 * Lays out the wheel popup, the reward popup and the row inside it, and fills the handles that
 * their logic uses later. Things that take turns share a place: the two wheels, the two spin
 * buttons, and the hint with the waiting line. WheelPopup's UpdateUIElements and ShowControls
 * decide which of them is seen.
 */
#include "app/localization/amount_text.hpp"
#include "features/wheel/wheel.hpp"
#include "features/wheel/wheel_popups.hpp"
#include "ui/framework/widgets/countdowns/timer_text.hpp"
#include "ui/framework/widgets/images/image_with_shadow_widget.hpp"
#include "ui/screens/common/illustration.hpp"

namespace od {

using namespace theme;

void WheelPopup::BuildView() {
    constexpr Box kWheel{{0, 130}, Wheel::kSize};
    constexpr Box kAction{{0, -600}, kMainButton};
    constexpr float kLineY = -440;

    Node& panel = AddFrame({"Wheel/Wheel", {960, 1520}}).panel;
    // Becomes the panel's first child, ahead of whatever AddFrame has already put there.
    AddSunburst(panel, "sunburst", kWheel.at, 1000).SetSiblingIndex(0);
    AddPicture(panel, "stand", "wheel/stand", {{0, -265}, {560, 220}});
    AddPicture(panel, "gold", "items/gold_pile_3", {{-315, -285}, {210, 210}});
    AddPicture(panel, "gift", "items/gift", {{320, -280}, {180, 180}}).GetNode().SetLocalRotation(-8);
    _standardWheel = AddBox(panel, "standardWheel", kWheel).Add<Wheel>("wheel/rim_red");
    _rvWheel = AddBox(panel, "rvWheel", kWheel).Add<Wheel>("wheel/rim_blue");

    // Gets no term here, as ShowControls sets the one for a free or an advert spin.
    _hintText = AddText(panel, "hintText", Plain(48), {{0, kLineY}, {800, 110}});
    // Taken as centre and size, this box spans x from -405 to 15 and the timer's from 55 to 355,
    // so the right-aligned text ends just before the countdown.
    _comebackText = AddText(panel, "comebackText", Aligned(Plain(48), TextAlign::Right), {{-195, kLineY}, {420, 110}},
                            "Wheel/ComeBack")
                        .GetNode();
    _timer = AddBox(panel, "timer", {{205, kLineY}, {300, 76}}).Add<TimerWidget>();
    _freeSpinButton = AddButton(panel, "freeSpinButton", kAction, {.term = "Wheel/FreeSpin", .breathes = true});
    _rvSpinButton = AddButton<CustomRewardedButton>(panel, "rvSpinButton", kAction,
                                                    {ButtonColor::Blue, "Wheel/BonusSpin", "icons/video"});
}

void WheelRewardPopupRow::OnCreate() {
    _imageWithShadow = AddBox(GetNode(), "imageWithShadow", {{0, 40}, {340, 340}}).Add<ImageWithShadowWidget>();
    _amountText = AddText(GetNode(), "amountText", Outlined(110), {{0, -170}, {600, 140}});
}

// Needs the handles from OnCreate, and can be called again to show another prize.
void WheelRewardPopupRow::Setup(const WheelPieceSaveItem& reward) {
    _imageWithShadow->Set(SpriteDatabase::ConsumableItem().GetSprite(reward.itemType));
    _amountText->SetText(RewardAmountText(reward.rewardAmount, reward.countType));
}

void WheelRewardPopup::OnCreate() {
    Node& panel = AddFrame({"Wheel/YouWon", {880, 1040}, "theme/ribbon_purple"}).panel;
    AddSunburst(panel, "sunburst", {0, 110}, 780).SetSiblingIndex(0);
    Node& row = AddBox(panel, "row", {{0, 70}, {600, 480}});
    // OnPropertiesSet hands the prize to this row, so it has to exist before the properties
    // arrive.
    _row = row.Add<WheelRewardPopupRow>();
    row.Add<SpringIn>();
    auto& claim = AddButton(panel, "claimButton", {{0, -350}, kMainButton}, {.term = "Popup/Claim", .breathes = true});
    // Claiming only closes the popup; GiveReward granted the prize when the spin started.
    Listen(claim.OnClick, [this] { OnCloseClicked(); });
    AddConfetti(panel, {0, 110});
}

}  // namespace od
