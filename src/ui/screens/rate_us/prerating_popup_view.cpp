/*
 * Builds the rating popup's nodes and fills the handles that its listeners need.
 */
#include "ui/framework/widgets/controls/star_rating_widget.hpp"
#include "ui/screens/common/illustration.hpp"
#include "ui/screens/rate_us/prerating_popup.hpp"

namespace od {

using namespace theme;

void PreratingPopup::BuildView() {
    Node& panel = AddFrame({"Rating/Title", {920, 1260}, "theme/ribbon_purple", Closing::ByButton}).panel;
    AddIllustration(panel, {0, 240}, kGold,
                    {{"items/heart", {-265, 110}, 130, 16},
                     {"items/star", {270, 95}, 150, -14},
                     {"pieces/fruit/01_strawberry", {-255, -135}, 170, 12, "faces/excited"},
                     {"pieces/fruit/05_orange", {255, -130}, 180, -12, "faces/happy"},
                     {"mascot/happy", {0, 10}, 480}});
    Node& tray = AddSurface(panel, "tray", "theme/inset", {{0, -125}, {780, 200}}).GetNode();
    // The row of stars leaves 30 pixels free at each side of the tray and 32 above and below.
    _starRatingWidget = AddBox(tray, "starRatingWidget", {{}, {720, 136}}).Add<StarRatingWidget>();
    // Lies at almost the same height as the submit button below, which is possible because the two
    // are not shown together once the popup has opened.
    _hint = AddMessage(panel, "hint", -330, "Rating/Message").GetNode();
    _submitButton = AddButton(panel, "submitButton", {{0, -345}, kMainButton}, {.term = "Rating/Submit"});
    _laterButton = AddTextButton(panel, "laterButton", {{0, -500}, {420, 90}}, "Rating/Later", Plain(48, kToffee));
}

}  // namespace od
