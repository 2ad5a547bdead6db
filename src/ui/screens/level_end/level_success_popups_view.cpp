/*
 * Builds the success popups on a shared frame: BuildFrame adds the message, both buttons and the
 * confetti, and each variant puts its own picture on the panel it answers. The first variant also
 * adds three stars, whose toggles create their own empty and lit pictures.
 */
#include "engine/particles/particle_effect.hpp"
#include "ui/screens/common/illustration.hpp"
#include "ui/screens/level_end/level_success_popups.hpp"

namespace od {

using namespace theme;

Node& ALevelSuccessPopup::BuildFrame() {
    Node& panel = AddFrame({"Success/Title", {920, 1300}, "theme/ribbon_green", Closing::ByButton}).panel;
    AddText(panel, "message", kHeadingText, {{0, -180}, {760, 90}}, "Success/Message");
    _nextLevelButton = AddButton(panel, "nextLevelButton", {{0, -328}, kMainButton},
                                 {.term = "Success/NextLevel",
                                  .icon = "icons/play",
                                  .type = CustomButtonType::NextLevelButton,
                                  .breathes = true});
    _homeButton = AddButton(panel, "homeButton", {{0, -498}, kSmallButton},
                            {.color = ButtonColor::Blue, .term = "Popup/Home", .icon = "icons/home"});
    AddConfetti(panel, {0, 100});
    return panel;
}

void StarToggle::OnCreate() {
    Node& node = GetNode();
    node.Add<Image>("icons/star_empty", ImageMode::Fit);
    CustomToggle::OnCreate();
    // The star is a display: code switches it on, not a tap.
    SetInteractable(false);
    // The lit star is 6% larger than its node, so at 200 it measures 212 and covers the empty one.
    // The size is read here, so the node must have it before the toggle is added.
    SetGraphic(&AddPicture(node, "lit", "items/star", {{}, node.Size() * 1.06f}));
    _particle = AddCanvasEffect(node, "sparkle_burst");
}

void LevelSuccessOption1::BuildView() {
    Node& panel = BuildFrame();
    AddIllustration(panel, {0, 190}, kGold,
                    {{"pieces/fruit/05_orange", {-265, -205}, 180, 12, "faces/happy"},
                     {"pieces/fruit/06_pear", {265, -200}, 185, -12, "faces/excited"},
                     {"mascot/cheer", {0, -110}, 420}});
    const auto addStar = [&](Vec2 at, float size, float degrees) {
        _stars.emplace_back(AddBox(panel, "star", {at, Vec2::All(size)}).SetLocalRotation(degrees).Add<StarToggle>());
    };
    // The order of these calls is the order of landing: left, middle, right. With two stars won,
    // the right one stays empty.
    addStar({-235, 345}, 200, 16);
    addStar({0, 405}, 240, 0);
    addStar({235, 345}, 200, -16);
}

void LevelSuccessOption2::OnCreate() {
    // The picture goes straight onto the frame's panel, as this variant has nothing to update
    // later.
    AddIllustration(BuildFrame(), {0, 200}, kGold,
                    {{"items/trophy", {150, 30}, 440, -6},
                     {"mascot/cheer", {-135, -20}, 500},
                     {"items/gold_pile_3", {215, -205}, 250}});
}

}  // namespace od
