/*
 * Builds the node trees of the pig and of both popups; amounts, limits and reactions to clicks are
 * not set here. AddPig draws one pig and AddStage puts it on the ground between two piles of gold;
 * the bank popup shows three such stages, while the break popup uses a bare pig with its broken
 * halves. Nodes added later lie in front of their earlier siblings, so the order of the calls is
 * also the order of drawing.
 */
#include "engine/animation/clip_player.hpp"
#include "engine/particles/particle_effect.hpp"
#include "features/piggy_bank/piggy_bank_popups.hpp"
#include "ui/framework/widgets/progress/progress_bars.hpp"
#include "ui/screens/common/illustration.hpp"

namespace od {
namespace {

using namespace theme;

constexpr float kFillSeconds = 0.5f;

/// The body and the face are drawn on the same square.
Node& AddPig(Node& parent, Sprite face, Vec2 at, float size) {
    const Box square{{}, Vec2::All(size)};
    Node& pig = AddBox(parent, "pig", {at, square.size});
    AddPicture(pig, "body", "piggy/body", square);
    AddPicture(pig, "face", face, square);
    return pig;
}

// Everything stands on one ground line, so that pigs of different sizes don't float. A pig of 450
// has its centre at -250 + 225 = -25 and one of 540 at 20, and both end at -250.
Node& AddStage(Node& parent, std::string name, Sprite face, float size, Sprite pile, float pileSize) {
    constexpr float kGround = -250;
    Node& stage = AddSheet(parent, std::move(name));
    Node& pig = AddPig(stage, face, {0, kGround + size / 2}, size);
    pig.Add<Sway>(Sway::Settings{.degrees = 1.5f, .scale = 0.015f});
    // A child of the pig, so it follows the pig's sway and adds its own bobbing. Its place and
    // size are fractions of the pig's: for 450 it is 90 wide and 193.5 above the centre.
    AddPicture(pig, "coin", "items/gold", {{0, size * 0.43f}, Vec2::All(size * 0.2f)})
        .GetNode()
        .Add<Sway>(Sway::Settings{.offset = {0, 10}, .periodSeconds = 1.6f});
    // One pile on each side, in front of the pig. The factor 0.4 instead of 0.5 sinks a pile a
    // tenth of its size below the ground line: one of 290 ends at -279.
    for (const float side : {-1.0f, 1.0f}) {
        AddPicture(stage, "pile", pile, {{side * 270, kGround + pileSize * 0.4f}, Vec2::All(pileSize)});
    }
    return stage;
}

}  // namespace

void PiggyBankObject::OnCreate() {
    Node& root = GetNode();
    // The order must match PiggyBankObjectState, as the images are looked up by state. Nothing is
    // hidden here; showing the right stage is left to UpdateCoins.
    _stageImages = {AddStage(root, "v1Images", "piggy/face_hungry", 450, "items/gold_pile_1", 140),
                    AddStage(root, "v2Images", "piggy/face_happy", 500, "items/gold_pile_2", 210),
                    AddStage(root, "v3Images", "piggy/face_full", 540, "items/gold_pile_3", 290)};
    // Hangs on the fullest stage, so it is seen only while that stage is.
    AddCanvasEffect(*_stageImages.back(), "twinkle");
}

void PiggyBankObjectWithAmount::OnCreate() {
    // Must come first, so that the stages lie behind the counter and the seal.
    PiggyBankObject::OnCreate();
    _amountText = AddCounter(GetNode(), "amount", "items/gold", {{10, -280}, {320, 96}}).label;
    _amountText->GetNode().SetName("amountText");
    _bestValueImage = AddPicture(GetNode(), "bestValueImage", "piggy/seal_red", {{-295, 185}, {220, 220}}).GetNode();
    _bestValueImage->SetLocalRotation(12);
    // A child of the seal, so the words tilt with it.
    AddText(*_bestValueImage, "label", Wrapped(Outlined(46)), {{0, 4}, {150, 130}}, "PiggyBank/BestValue");
}

void PiggyBankPopup::BuildView() {
    constexpr Vec2 kPigAt{0, 350};
    Node& panel = AddFrame({"PiggyBank/Piggy Bank", {940, 1560}}).panel;
    // Moved to the very back, behind whatever the frame has already put into the panel.
    AddSunburst(panel, "sunburst", kPigAt, 820).SetSiblingIndex(0);
    _piggyObject = AddBox(panel, "piggyObject", {kPigAt, {800, 560}}).Add<PiggyBankObjectWithAmount>();
    // An empty box gives the burst a place at the pig's centre; being added after the pig, it
    // plays in front.
    _addParticle = AddCanvasEffect(AddBox(panel, "addPlace", {kPigAt, {}}), "sparkle_burst");
    // Wide enough for the widest multiplier, "x999.99M", at the least size.
    Node& seal = AddPicture(panel, "multiplier", "piggy/seal_green", {{300, 525}, {210, 210}}).GetNode();
    _multiplierText = AddText(seal.SetLocalRotation(-10), "multiplierText", Outlined(76), {{0, 4}, {156, 116}});

    Image& fill = AddFilledBar(panel, "progressBar", {{0, -95}, {740, 72}}, "theme/bar_fill_gold");
    // The fill's own node carries the progress bar and is also the parent of both limit markers,
    // so they are placed relative to the fill area and not to the panel.
    _fillArea = fill.GetNode();
    _progressBar = _fillArea->Add<ImagedProgressBar>(fill, kFillSeconds, Ease::OutCubic);
    // One limit is named above the bar and one below, so that they never meet.
    _minMarker = AddBox(*_fillArea, "minMarker", {{}, {}, anchor::kLeft});
    AddPicture(*_minMarker, "pin", "theme/round_cream", {{}, {92, 92}});
    AddPicture(*_minMarker, "hammer", "items/hammer", {{0, 4}, {62, 62}});
    _minMarkerText = AddText(*_minMarker, "minMarkerText", Plain(40), {{0, -72}, {170, 52}});
    // The centre lies half the text's width of 200 in from the right end, so right-aligned text
    // finishes flush with the bar.
    _maxMarkerText = AddText(*_fillArea, "maxMarkerText", Aligned(Plain(40), TextAlign::Right),
                             {{-100, 68}, {200, 52}, anchor::kRight});
    _description = AddMessage(panel, "description", -285, {});

    _purchaseButton = AddButton<IAPPriceButton>(panel, "purchaseButton", {{0, -615}, {620, kMainButton.y}},
                                                {.term = "PiggyBank/Buy"});
    auto& rewarded = AddButton<CustomRewardedButton>(panel, "rewardedButton", {{0, -440}, kSmallButton},
                                                     {.color = ButtonColor::Blue, .icon = "icons/video"});
    _rewardedButton = rewarded;
    // The button's own label serves as the amount text, which is why the button gets no term.
    _rewardedAmountText = rewarded.Label();
    _rewardedAmountText->GetNode().SetName("rewardedAmountText");
}

void PiggyBreakPopup::BuildView() {
    constexpr Vec2 kPigAt{0, -70};
    constexpr Box kPig{{}, {640, 640}};
    constexpr float kShadeOverhang = 1000;  // still covers the window while the popup bounces in
    constexpr float kActionY = -620;
    Node& root = GetNode();

    // With no panel to stand on, the pig needs a darker ground than other popups.
    AddSheet(root, "shade", Insets::All(-kShadeOverhang)).Add<Image>().SetColor(Color::Hex(0x231A40, 0.85f));
    // Once the pig is broken, a tap anywhere takes the gold.
    auto& claim = AddSheet(root, "claimButton").Add<CustomButton>();
    // The button covers the whole window, so it gets no press animations. It is added before the
    // break button, which therefore lies above it and takes its own taps.
    claim.SetAnimations({});
    SetCloseButton(claim);

    AddSunburst(root, "sunburst", kPigAt, 1250);
    _titleText = AddRibbon(root, "title", {{0, 690}, {860, 200}}, {});
    _piggyIdleBackParticle = AddCanvasEffect(AddBox(root, "idlePlace", {kPigAt, {}}).SetLocalScale(1.9f), "twinkle");

    Node& piggy = AddBox(root, "piggy", {kPigAt, kPig.size});
    // The halves, the gold, the whole pig and the hammer share this parent. The halves are drawn
    // on the same square as the whole pig, so they can replace it without a jump.
    _piggyMiddleObject = piggy;
    AddPicture(piggy, "leftHalf", "piggy/half_left", kPig).GetNode().SetActive(false);
    AddPicture(piggy, "rightHalf", "piggy/half_right", kPig).GetNode().SetActive(false);
    AddPicture(piggy, "hoard", "items/gold_pile_3", {{0, -110}, {560, 560}}).GetNode().SetActive(false);
    Node& pig = AddPig(piggy, "piggy/face_happy", {}, kPig.size.x);
    // Inside the pig and not beside it, so the crack moves and vanishes together with the body.
    AddPicture(pig, "crack", "piggy/crack", kPig).GetNode().SetActive(false);
    // Has no size and marks the point the hammer turns about: the picture is set off from it by
    // -100 and 110, so rotating this node swings the picture in an arc. The negative scale mirrors
    // the picture alone, not the swing.
    Node& hammer = AddBox(piggy, "hammer", {{300, 170}, {}});
    AddPicture(hammer, "picture", "items/hammer", {{-100, 110}, {340, 340}}).GetNode().SetLocalScale({-1, 1});
    hammer.SetActive(false);
    _piggy = piggy.Add<ClipPlayer>("piggy_bank");

    _openPiggyParticle = AddCanvasEffect(root, "piggy_break");
    AddRewardItems(root, {0, 340});
    _breakButton = AddButton(root, "breakButton", {{0, kActionY}, kMainButton},
                             {.term = "PiggyBank/Break", .icon = "items/hammer", .breathes = true});
    // Shares its height with the break button, so the two would overlap if both were shown.
    _tapToClaim =
        AddText(root, "tapToClaim", Outlined(64), {{0, kActionY}, {800, 100}}, "PiggyBank/TapToClaim").GetNode();
    _tapToClaim->Add<Sway>(Sway::Settings{.scale = 0.04f, .periodSeconds = 1.4f});
}

}  // namespace od
