/*
 * Builds the popup's layout in one pass, from the frame down to the two buttons. It fills in no
 * rewards or prices and listens to no clicks; it leaves the handles set for the popup's other
 * methods.
 */
#include "engine/particles/particle_effect.hpp"
#include "features/limited_offer/limited_offer_popup.hpp"
#include "features/store/store_widgets.hpp"
#include "ui/framework/theme/theme.hpp"
#include "ui/framework/widgets/rewards/reward_item_widget.hpp"

namespace od {

using namespace theme;

void LimitedOfferPopup::BuildView() {
    Node& panel =
        AddFrame({.title = "LimitedOffer/LimitedOffer", .size = {960, 1460}, .ribbon = "theme/ribbon_purple"}).panel;
    ShowStillLife(AddBox(panel, "picture", {{0, 350}, {480, 480}}), "LimitedOffer");
    AddCanvasEffect(AddBox(panel, "sparkles", {{0, 350}, {}}), "twinkle");
    AddText(panel, "descriptionText", Plain(52), {{0, 40}, {820, 84}}, "LimitedOffer/Description");

    Node& rewards = AddRow(panel, "rewards", {{0, -135}, {830, 230}}, 8);
    // One tile is made per card, so this list sets the number of reward widgets. Four tiles of
    // width 200 take 800 of the row's 830, so a fifth would not fit.
    for (const Sprite card : {"theme/card_cyan", "theme/card_purple", "theme/card_pink", "theme/card_gold"}) {
        Node& tile = AddSurface(rewards, "tile", card, {{}, {200, 226}}).GetNode();
        // Kept in the order of the cards: index 0 sits on the cyan tile and index 3 on the gold
        // one.
        _rewardItemWidgets.emplace_back(
            AddBox(tile, "rewardItemWidget", {{0, 20}, {154, 154}}).Add<LimitedOfferRewardItemWidget>());
    }
    _oldPriceText = AddStruckPrice(panel, "oldPriceText", {{0, -315}, {300, 76}});
    _buyNoAdsButton = AddButton<IAPPriceButton>(panel, "buyNoAdsButton", {{0, -450}, kMainButton}, {.breathes = true});
    _rejectButton = AddTextButton(panel, "rejectButton", {{0, -600}, {500, 90}}, "LimitedOffer/Reject");
}

}  // namespace od
