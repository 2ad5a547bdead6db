/*
 * Supplies the shared parts from which the popup views are put together: illustrations, confetti,
 * messages and two kinds of button. An illustration is a zero-sized node with a sunburst at the
 * back and its figures in front, in the order given. Figures that aren't fixed spring up in turn
 * through SpringIn and then keep swaying.
 */
#include "ui/screens/common/illustration.hpp"

#include "engine/particles/particle_effect.hpp"
#include "ui/framework/widgets/feedback/particle_widgets.hpp"

namespace od::theme {
namespace {

constexpr float kSpringSeconds = 0.35f;
constexpr float kPropInterval = 0.05f;
constexpr float kSunburstDiameter = 740;

void AddProp(Node& illustration, const Prop& prop, int index) {
    const auto order = static_cast<float>(index);
    const Box square{{}, Vec2::All(prop.size)};
    // Two nodes share the work: the outer one holds the position and is scaled by SpringIn, while
    // the inner one holds the rotation and sways. Both effects can then run together without
    // disturbing each other.
    Node& place = AddBox(illustration, "prop", {prop.at, {}});
    Node& figure = AddPicture(place, "picture", prop.sprite, square).GetNode().SetLocalRotation(prop.degrees);
    // A child of the figure, so the face tilts and sways along with it.
    if (prop.face) AddPicture(figure, "face", prop.face, square);
    if (prop.isFixed) return;
    // The phase grows with the index, which keeps neighbours from bobbing in step.
    figure.Add<Sway>(Sway::Settings{.offset = {0, 5}, .degrees = 2, .periodSeconds = 2.6f, .phase = order * 0.37f});
    place.Add<SpringIn>(order * kPropInterval);
}

}  // namespace

void SpringIn::OnEnable() {
    // The scale drops to zero at once because the tween waits for its delay; the node would
    // otherwise show at full size until then.
    Node& node = GetNode().SetLocalScale(0.0f);
    WhileEnabled().Tweens().Scale(node, 1.0f, kSpringSeconds).Ease(Ease::OutBack).Delay(_delaySeconds).Unscaled();
}

Node& AddIllustration(Node& parent, Vec2 at, Color glow, std::initializer_list<Prop> props) {
    Node& illustration = AddBox(parent, "illustration", {at, {}});
    illustration.SetSiblingIndex(0);  // the rays pass behind the ribbon
    AddSunburst(illustration, "sunburst", {}, kSunburstDiameter, glow);
    // Fixed figures count too, so one placed in the middle leaves a gap of 0.05 seconds in the
    // sequence.
    for (int index = 0; const Prop& prop : props) AddProp(illustration, prop, index++);
    return illustration;
}

void AddConfetti(Node& parent, Vec2 at) {
    Node& cannon = AddBox(parent, "confettiCannon", {at, {}});
    AddCanvasEffect(cannon, "confetti");
    cannon.Add<UIParticleEffect>();
}

Text& AddMessage(Node& panel, std::string name, float y, std::string term) {
    return AddText(panel, std::move(name), kBodyText, {{0, y}, {760, 130}}, std::move(term));
}

PriceButton AddGoldPriceButton(Node& parent, std::string name, const Box& box, std::string term) {
    auto& button = AddButton(parent, std::move(name), box, {.term = std::move(term), .breathes = true});
    // Relies on the button having a child named "face"; the coin and the amount hang from it.
    Node& face = *button.GetNode().Find("face");
    // Sizes follow the button's height: at 160 the coin measures 86.4 and the amount's text 64.
    AddPicture(face, "coin", "items/gold", {{}, Vec2::All(box.size.y * 0.54f)});
    return {button, AddText(face, "coinAmount", Outlined(box.size.y * 0.4f), {})};
}

CustomButtonWithText& AddNoThanksButton(Node& parent, std::string name, float y) {
    return AddTextButton(parent, std::move(name), {{0, y}, {420, 90}}, "Popup/NoThanks", Plain(48, kToffee));
}

}  // namespace od::theme
