/*
 * Assembles buttons, toggles and popup frames from the pieces in elements. Each function lays out
 * the pictures and text first and adds the control to the outermost node last, returning it for
 * the caller to wire up. AddButtonFace and FinishButton are the two halves around the step where
 * AddButton adds the button class of its choice.
 */
#include "ui/framework/theme/controls.hpp"

#include <array>

namespace od::theme {
namespace {

/// How much of a button's height its lip takes.
constexpr float kLip = 0.12f;

// The names follow the order of ButtonColor and end up in sprite names such as
// "theme/button_gold", so a new colour needs an entry at the same position here and its own
// sprites.
std::string ColorName(ButtonColor color) {
    constexpr std::array kNames{"green", "gold", "blue", "red"};
    return kNames[static_cast<std::size_t>(color)];
}

// Widens the touch area, not the picture, by half of what is missing on each side. A 180 x 96
// toggle lacks nothing across and gets (120 - 96) / 2 = 12 above and below. The size is read once,
// so call this after the node has its final size.
void GrowToFingerSize(Graphic& graphic) {
    const Vec2 lacking = (Vec2::All(kSmallestTouch) - graphic.GetNode().Size()) / 2;
    graphic.SetRaycastMargin(Insets::Symmetric(std::max(0.0f, lacking.x), std::max(0.0f, lacking.y)));
}

}  // namespace

Node& AddButtonFace(Node& parent, std::string name, const Box& box, const ButtonLook& look) {
    const float height = box.size.y;
    Image& pill = AddStrip(parent, std::move(name), "theme/button_" + ColorName(look.color), box);
    GrowToFingerSize(pill);

    // The face keeps clear of the lip, so that icon and label look centred on the raised part. For
    // a height of 160 the lip takes 19.2 and the side margins 38.4 each.
    Node& face = AddSheet(pill.GetNode(), "face", {height * 0.24f, 0, height * 0.24f, height * kLip});
    face.Add<RowLayout>(LinearLayoutSettings{.spacing = height * 0.08f});
    if (look.icon) AddPicture(face, "icon", look.icon, {{}, Vec2::All(height * 0.56f)});
    AddText(face, "label", Outlined(std::max(height * 0.4f, kSmallestText)), {}, look.term);
    return pill.GetNode();
}

void FinishButton(CustomButtonWithText& button, const ButtonLook& look) {
    button.SetDisabledSprite("theme/button_grey");
    if (look.breathes) button.SetAnimations(ButtonAnimations::PressAndBreathe());
}

CustomButton& AddRoundButton(Node& parent, std::string name, const Box& box, ButtonColor color, Sprite icon,
                             CustomButtonType type) {
    Image& disc = AddPicture(parent, std::move(name), "theme/round_" + ColorName(color), box);
    GrowToFingerSize(disc);
    // Raised by a third of the lip, about 5.4 on a disc 136 high, to sit in the middle of the
    // visible top.
    AddPicture(disc.GetNode(), "icon", icon, {{0, box.size.y * kLip / 3}, box.size * 0.58f});
    auto& button = disc.GetNode().Add<CustomButton>(type);
    button.SetDisabledSprite("theme/round_cream");
    return button;
}

CustomButtonWithText& AddTextButton(Node& parent, std::string name, const Box& box, std::string term,
                                    const TextStyle& style) {
    Node& node = AddBox(parent, std::move(name), box);
    GrowToFingerSize(node.Add<TouchArea>());
    AddText(node, "label", style, {{}, box.size}, std::move(term));
    return node.Add<CustomButtonWithText>();
}

// At 130 x 130 it is already larger than kSmallestTouch, so it needs no wider touch area.
CustomButton& AddCloseButton(Node& panel) {
    const Box corner{{-34, -34}, {130, 130}, anchor::kTopRight};
    return AddPicture(panel, "closeButton", "theme/close", corner).GetNode().Add<CustomButton>();
}

CustomToggleWithCircle& AddToggle(Node& parent, std::string name, Vec2 at, Vec2 anchorPoint) {
    constexpr Vec2 kSize{180, 96};
    constexpr float kKnobTravel = 42;
    Image& track = AddPicture(parent, std::move(name), "theme/toggle_off", {at, kSize, anchorPoint});
    GrowToFingerSize(track);
    Image& on = AddPicture(track.GetNode(), "on", "theme/toggle_on", {{}, kSize});
    // Starts at the off end, to match the "toggle_off" track. At either end the knob reaches 42 +
    // 44 = 86 from the middle, 4 short of the track's edge.
    Node& knob = AddPicture(track.GetNode(), "knob", "theme/toggle_knob", {{-kKnobTravel, 0}, {88, 88}}).GetNode();
    return track.GetNode().Add<CustomToggleWithCircle>(&on, knob, -kKnobTravel, kKnobTravel);
}

PopupFrame AddPopupFrame(Node& parent, const PopupLook& look) {
    constexpr float kRoomForCloseButton = 150;
    Image& panel = AddSurface(parent, "panel", "theme/panel", {{0, -20}, look.size});
    // Touches on the panel land on it instead of falling through to whatever lies behind.
    panel.SetRaycastTarget(true);
    // The default panel, 920 wide, gets a ribbon of 770, which leaves 75 free on either side.
    const Box banner{{0, -16}, {look.size.x - kRoomForCloseButton, 190}, anchor::kTop};
    return {panel.GetNode(), AddRibbon(panel.GetNode(), "ribbon", banner, look.title, look.ribbon)};
}

}  // namespace od::theme
