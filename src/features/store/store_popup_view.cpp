/*
 * Builds the look of the store front, its popups and the closed stall, and assigns the handles
 * that their logic uses. The store front draws wall and awning beyond its own top edge, so whoever
 * places it has to leave room for the currency row there. The popups' BuildView methods run at the
 * start of OnCreate, before any listener is attached.
 */
#include "engine/particles/particle_effect.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "features/store/store_front.hpp"
#include "features/store/store_popup.hpp"
#include "ui/framework/theme/theme.hpp"
#include "ui/framework/transitions/screen_transitions.hpp"

namespace od {
namespace {

using namespace theme;

/// The awning starts this far above the stall, so that the currency row lies on it.
constexpr float kCurrencyRowHeight = 150;
constexpr float kAwningHeight = 290;
/// Deep enough for the wall to reach behind the menu's navigation bar.
constexpr float kWallOverhang = 400;
/// Lets the last card scroll clear of a level's banner advert.
constexpr float kRoomForBanner = 170;

void AddPlankWall(Node& stall) {
    constexpr int kPlanks = 6;
    // Negative insets push the wall out past the stall, 150 above and 400 below.
    Node& wall = AddSheet(stall, "wall", {.top = -kCurrencyRowHeight, .bottom = -kWallOverhang});
    // As a raycast target the wall catches touches that miss the cards, so they do not reach what
    // lies behind the store.
    wall.Add<GradientImage>(Gradient::Between(Color::Hex(0x7A4724), Color::Hex(0xB97A43))).SetRaycastTarget(true);
    const auto addStripe = [&wall](int seam, float offset, Color color) {
        // The cast keeps this from being an integer division, which would put every seam at 0; the
        // first belongs at 1/6 of the width.
        const float x = static_cast<float>(seam) / kPlanks;
        Node& stripe = wall.AddChild("seam").SetAnchors({x, 0}, {x, 1}).SetSizeDelta({6, 0});
        stripe.SetAnchoredPosition({offset, 0}).Add<Image>().SetColor(color);
    };
    // Six planks have five seams between them; the wall's outer edges get none.
    for (int seam = 1; seam < kPlanks; ++seam) {
        addStripe(seam, 0, kCocoa.WithAlpha(0.45f));
        // Sits 6 to the right of the dark stripe, which is just the stripes' width, so the two
        // touch and read as a groove with a lit edge.
        addStripe(seam, 6, kCream.WithAlpha(0.1f));
    }
}

}  // namespace

void StoreFront::BuildView() {
    Node& stall = GetNode();
    AddPlankWall(stall);
    _scrollRect = AddScrollList(stall, "scrollRect", {}, 44, {.top = 136, .bottom = kRoomForBanner});
    // The list begins 40 below the stall's top, behind the awning, so that cards slide under the
    // cloth as they scroll. The top padding of 136 makes the first card start at 176, below the
    // awning's edge at 140.
    _scrollRect->GetNode().Stretch({.top = 40});

    // The centre lies at 150 - 145 = 5 above the stall's top edge, so the awning spans from 150
    // above that edge to 140 below it.
    Node& awning = stall.AddChild("awning").StretchAcross(1, kCurrencyRowHeight - kAwningHeight / 2, kAwningHeight);
    auto& cloth = awning.Add<Image>("store/awning", ImageMode::TiledAcross);
    // Keeps taps on the cloth from reaching cards that have scrolled beneath it.
    cloth.SetRaycastTarget(true);
    Node& sign = AddSurface(stall, "sign", "theme/plank", {{0, -76}, {440, 140}, anchor::kTop}).GetNode();
    AddText(sign, "title", kTitleText, {{0, 6}, {360, 116}}, "Store/Title");
}

void StorePopup::BuildView() {
    constexpr float kFadeSeconds = 0.2f;
    SetAnimIn<SimpleFadeTransition>(TransitionDirection::In, kFadeSeconds);
    // Lowered by the same height that the wall and awning reach upwards, so that they end at the
    // popup's top edge.
    _front = AddSheet(GetNode(), "storeFront", {.top = kCurrencyRowHeight}).Add<StoreFront>();
    CustomButton& close = AddCloseButton(GetNode());
    close.GetNode().SetAnchoredPosition({-92, -86});
    SetCloseButton(close);
}

// Called after the store front has been hidden. The page is a plain component and not a popup, so
// it borrows a popup's frame through AddPopupFrame.
void StorePage::ShowClosedStall() {
    Node& panel = AddPopupFrame(GetNode(), {.title = "Store/Title", .size = {860, 860}}).panel;
    AddPicture(panel, "picture", "mascot/sleepy", {{0, 60}, {440, 440}});
    AddText(panel, "closedText", kBodyText, {{0, -250}, {700, 150}}, "Store/Closed");
}

void PurchaseCompletedPopup::BuildView() {
    // The frame itself offers no way to close, which leaves the continue button. Its handler sends
    // PurchaseCompletedPopupClosed, and another way out would skip that signal.
    Node& panel = AddFrame({.title = "Store/PurchaseCompleted",
                            .size = {880, 1020},
                            .ribbon = "theme/ribbon_green",
                            .closing = Closing::Never})
                      .panel;
    AddHero(panel, "hero", "mascot/cheer", {{0, 130}, {460, 460}});
    AddCanvasEffect(AddBox(panel, "sparkles", {{0, 130}, {}}), "twinkle");
    AddText(panel, "descriptionText", Plain(50), {{0, -175}, {740, 90}}, "Store/PurchaseCompletedDescription");
    _continueButton =
        AddButton(panel, "continueButton", {{0, -340}, kMainButton}, {.term = "Store/Continue", .breathes = true});
}

void StoreNeedGoldPopup::BuildView() {
    Node& panel = AddFrame({.title = "Store/NeedGold", .size = {880, 1000}}).panel;
    AddHero(panel, "hero", "items/gold_pile_4", {{0, 120}, {400, 400}});
    // The handle is kept because OnPropertiesSet fills in the term's AMOUNT each time the
    // properties are set.
    _descriptionText =
        AddText(panel, "descriptionText", Plain(50), {{0, -165}, {740, 90}}, "Store/NeedGoldDescription");
    _storeButton = AddButton(panel, "storeButton", {{0, -330}, kMainButton},
                             {.term = "Store/GoToStore", .icon = "icons/store", .breathes = true});
}

}  // namespace od
