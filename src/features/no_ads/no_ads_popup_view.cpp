/*
 * Lays out the no-ads popup, from the frame and heading to a list of benefits and two buttons.
 * Only the buttons are kept in handles, as the popup's other methods use nothing else.
 */
#include "features/no_ads/no_ads_popup.hpp"
#include "features/store/store_widgets.hpp"
#include "ui/framework/theme/theme.hpp"

namespace od {

using namespace theme;

void NoAdsPopup::BuildView() {
    constexpr float kLineHeight = 84;
    Node& panel = AddFrame({.title = "NoAds/Title", .size = {920, 1400}}).panel;
    ShowStillLife(AddBox(panel, "picture", {{0, 330}, {460, 460}}), "NoAds");
    AddText(panel, "heading", kHeadingText, {{0, 30}, {780, 90}}, "NoAds/Heading");

    Node& list = AddSurface(panel, "benefits", "theme/inset", {{0, -170}, {760, 290}}).GetNode();
    // Starts one line above the middle and steps down by a line each time, so the three benefits
    // sit at 84, 0 and -84. A fourth would land at -168, beyond the list's half height of 145.
    float y = kLineHeight;
    for (const char* term : {"NoAds/NoBanners", "NoAds/NoBreaks", "NoAds/KeepRewards"}) {
        Node& disc = AddPicture(list, "disc", "theme/round_green", {{-305, y}, {68, 68}}).GetNode();
        AddPicture(disc, "check", "icons/check", {{0, 2}, {42, 42}});
        AddText(list, "benefit", Aligned(kBodyText, TextAlign::Left), {{50, y}, {600, kLineHeight}}, term);
        y -= kLineHeight;
    }
    _buyButton = AddButton<IAPPriceButton>(panel, "buyButton", {{0, -430}, kMainButton}, {.breathes = true});
    _continueWithAdsButton =
        AddTextButton(panel, "continueWithAdsButton", {{0, -575}, {600, 90}}, "NoAds/ContinueWithAds");
}

}  // namespace od
