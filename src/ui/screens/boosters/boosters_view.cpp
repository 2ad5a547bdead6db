/*
 * Lays out the booster button and the popup that sells boosters, as the BuildView of each class.
 * Both only create nodes and store handles; amounts, texts and the choice between alternatives
 * come later from SetAmount and OnPropertiesSet. Each OnCreate therefore calls BuildView before it
 * touches a handle.
 */
#include "app/sprites/sprite_database.hpp"
#include "ui/framework/theme/theme.hpp"
#include "ui/screens/boosters/booster_panel.hpp"
#include "ui/screens/boosters/buy_booster_popup.hpp"
#include "ui/screens/rewards/skip_it_widget.hpp"

namespace od {

using namespace theme;

void BoosterWidget::BuildView() {
    _aimingGlow = AddSunburst(GetNode(), "aimingGlow", {}, 380);
    _aimingGlow->SetActive(false);

    const char* name = _booster == Booster::Hammer ? "hammerButton" : "rainbowButton";
    Node& button = AddPicture(GetNode(), name, "hud/booster_slot", {{}, {164, 164}}).GetNode();
    const Sprite icon = SpriteDatabase::ConsumableItem().GetSprite(ToConsumableItemType(_booster)).sprite;
    _boosterIcon = AddPicture(button, "boosterIcon", icon, {{0, 6}, {116, 116}}).GetNode();
    _boosterButton = button.Add<CustomButton>();

    // The badge and the plus share this box, which works because SetAmount never shows both.
    const Box corner{{-20, 26}, {64, 64}, anchor::kBottomRight};
    _amountText = AddBadge(button, "stock");
    // The handle is to the text inside the badge, so its parent is what must be placed.
    _amountText->GetNode().Parent()->Place(corner.anchor, corner.at, corner.size);
    _plus = AddPicture(button, "plus", "theme/round_green", corner).GetNode();
    AddPicture(*_plus, "icon", "icons/plus", {{0, 2}, {40, 40}});
    _skipItInfoOnlyWidget = AddSkipItInfoOnlyWidget(button, "skipItInfoOnlyWidget", {-52, 24}, corner.anchor);
}

void BuyBoosterPopup::BuildView() {
    auto [panel, title] = AddFrame({.size = {880, 1080}, .ribbon = "theme/ribbon_purple"});
    _title = title;
    // The picture stays empty until OnPropertiesSet knows the booster.
    _boosterImage = AddHero(panel, "boosterImage", {}, {{0, 170}, {380, 380}});
    _boosterRewardAmountText = AddText(panel, "boosterRewardAmountText", Outlined(104), {{200, 20}, {260, 130}});

    Node& note = AddSurface(panel, "note", "theme/inset", {{0, -160}, {720, 170}}).GetNode();
    _description = AddText(note, "description", kBodyText, {{}, {660, 150}});

    // The gold button and the skip widget lie on the same spot, and OnPropertiesSet activates one
    // and hides the other.
    const Box action{{0, 168}, kMainButton, anchor::kBottom};
    _buyButton = AddButton(panel, "buyButton", action, {.icon = "items/gold", .breathes = true});
    _skipItWidget = AddSkipItWidget(panel, "skipItWidget", action, "Boosters/Get");
}

}  // namespace od
