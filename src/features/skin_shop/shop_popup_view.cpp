/*
 * Lays out the skin shop: the popup's frame, the preview circle, and the selection panel with its
 * pages and tiles. Most of it is built once and afterwards only switched or filled through the
 * kept handles; the preview pieces are made anew for each set. Later siblings are drawn on top,
 * which decides what an indicator covers.
 */
#include "engine/scene/engine.hpp"
#include "features/skin_shop/shop_popup.hpp"
#include "features/skin_shop/shop_selection_panel.hpp"
#include "gameplay/pieces/game_piece_data.hpp"
#include "ui/framework/theme/theme.hpp"
#include "ui/screens/rewards/skip_it_widget.hpp"

namespace od {
namespace {

using namespace theme;

constexpr float kPreviewRadius = 212;
/// The smallest and the largest piece of the preview.
constexpr float kSmallestPreview = 104;
constexpr float kLargestPreview = 150;
constexpr Vec2 kTile{256, 212};
// Leaves gaps of 12 across and 8 down between the tiles. Three columns take 792 and two rows 432,
// which fits the panel's 840 by 480 less its margins of 8.
constexpr Vec2 kTileStep{268, 220};
constexpr int kColumns = 3;

}  // namespace

void ShopPopup::BuildView() {
    Node& panel = AddFrame({.title = "SkinShop/Title", .size = {980, 1580}, .ribbon = "theme/ribbon_blue"}).panel;
    panel.SetAnchoredPosition({0, -50});
    _previewPanel = AddBox(panel, "previewPanel", {{0, 378}, {840, 580}}).Add<ShopPreviewPanel>();
    _selectionPanel = AddBox(panel, "selectionPanel", {{0, -168}, {840, 480}}).Add<ShopSelectionPanel>();

    constexpr Vec2 kButton{404, 150};
    // Two buttons of 404 and the gap of 24 take 832 of the 840.
    Node& buttons = AddRow(panel, "buttons", {{0, -636}, {840, kButton.y}}, 24);
    _skipItWidget = AddSkipItWidget(buttons, "skipItWidget", {{}, kButton}, "SkinShop/UnlockRandom");
    _resumeButton = AddButton(buttons, "resumeButton", {{}, kButton}, {.term = "SkinShop/Resume"});
}

void ShopPreviewPanel::OnCreate() {
    Node& node = GetNode();
    node.Add<Image>("theme/card_blue", ImageMode::Sliced);
    Node& stage = AddSheet(node, "stage", {9, 9, 9, 19});
    // Cuts the sunburst, which is larger than the stage, at the card's edge.
    stage.Add<RectMask>();
    AddSunburst(stage, "sunburst", {}, 940, kWhite);
    AddPicture(stage, "plate", "theme/round_cream", {{}, {276, 276}});
    _nameText = AddText(stage, "nameText", Plain(50), {{0, 8}, {204, 160}});
    // The pieces have a sheet of their own, so clearing them leaves the plate and the name in
    // place.
    _circle = AddSheet(stage, "circle");
}

// Replaces the pieces by those of another set, spread evenly around the circle from the top and
// growing along the way. With 4 pieces, `way` is 0, 0.25, 0.5 and 0.75, and the sizes are 104,
// 115.5, 127 and 138.5. As `way` stays below 1, the last piece neither lands on the first nor
// quite reaches `kLargestPreview`.
void ShopPreviewPanel::ChangePreviews(const std::string& setId) {
    constexpr float kPopSeconds = 0.25f;
    const GamePieceDataContainer& set = Use<GamePieceFactoryData>().GetContainer(setId);
    _nameText->SetTerm("SkinShop/Sets/" + set.name);
    _circle->DestroyChildren();
    for (int index = 0; const Sprite sprite : set.GetSpritesAlloc()) {
        const float way = static_cast<float>(index++) / static_cast<float>(set.PieceCount());
        const Box box{Vec2(0, kPreviewRadius).Rotated(-360 * way),
                      Vec2::All(Lerp(kSmallestPreview, kLargestPreview, way))};
        // Starts at scale 0, so a piece stays invisible until its delay is over. The delays stay
        // below 0.25 seconds, and the whole circle stands within half a second.
        Node& piece = AddPicture(*_circle, "previewImage", sprite, box).GetNode().SetLocalScale(0);
        Tweens().Scale(piece, 1, kPopSeconds).Ease(Ease::OutBack).Delay(way * kPopSeconds).Unscaled();
    }
}

void ShopSelectionPanel::BuildView() {
    GetNode().Add<Image>("theme/inset", ImageMode::Sliced);
    Node& window = AddSheet(GetNode(), "pages", Insets::All(8));
    // Both pages share this window, and the mask hides whatever part of a page lies outside it.
    window.Add<RectMask>();
    _activePage = AddSheet(window, "page1").Add<ShopSkinPage>();
    _inactivePage = AddSheet(window, "page2").Add<ShopSkinPage>();

    const auto addArrow = [this](std::string name, float x, Sprite icon) -> CustomButton& {
        return AddRoundButton(GetNode(), std::move(name), {{x, -66}, {108, 108}, anchor::kBottom}, ButtonColor::Gold,
                              icon);
    };
    _pageIndicatorRoot = AddRow(GetNode(), "pageIndicatorRoot", {{0, -66}, {400, 48}, anchor::kBottom}, 18);
    // The arrows stand one tile step left and right of the middle, below the outer columns, with
    // the page dots between them.
    _previousButton = addArrow("previousButton", -kTileStep.x, "icons/back");
    _nextButton = addArrow("nextButton", kTileStep.x, "icons/forward");
}

void ShopSelectionPanel::AddPageIndicator() {
    Image& dot = AddPicture(*_pageIndicatorRoot, "pageIndicator", "theme/circle", {{}, {36, 36}});
    dot.SetColor(kWood.WithAlpha(0.45f));
    // Only the green fill is kept. It is larger than the dot, 48 against 36, so it covers the dot
    // when active, and the dim dot remains when it is not.
    _pageIndicators.emplace_back(AddPicture(dot.GetNode(), "fillIcon", "theme/round_green", {{}, {48, 48}}).GetNode());
}

void ShopSkinPage::BuildView() {
    for (int i = 0; i < static_cast<int>(kContainersPerPage); ++i) {
        // Fills the upper row from the left, then the lower one: tile 0 is at (-268, 110) and tile
        // 4 at (0, -110). There are only two rows, so a page can hold six; a seventh tile would
        // land on the fourth.
        const Vec2 at = Vec2(i % kColumns - 1, i < kColumns ? 0.5f : -0.5f) * kTileStep;
        _skinButtons.emplace_back(
            AddBox(GetNode(), "skinButton" + std::to_string(i), {at, kTile}).Add<ShopSkinSelectionButton>());
    }
}

void ShopSkinSelectionButton::BuildView() {
    Node& tile = GetNode();
    tile.Add<Image>("theme/card", ImageMode::Sliced);
    // Added before the icon, so the green card lies behind the piece. The tick is its child and
    // appears and goes with it.
    _selectedIndicator = AddSurface(tile, "selectedIndicator", "theme/card_green", {{}, kTile}).GetNode();
    _icon = AddPicture(tile, "icon", {}, {{0, 8}, {190, 190}});
    Node& tick = AddPicture(*_selectedIndicator, "tick", "theme/round_green", {{-32, -30}, {66, 66}, anchor::kTopRight})
                     .GetNode();
    AddPicture(tick, "check", "icons/check", {{0, 2}, {42, 42}});

    // Added after the icon and as large as the tile, so an active lock hides which piece is behind
    // it.
    _lockedIndicator = AddSurface(tile, "lockedIndicator", "theme/card_purple", {{}, kTile}).GetNode();
    // Comes before the glow and the padlock, so the highlight of the random draw turns the card
    // gold while the padlock stays visible.
    _randomSelectedIndicator = AddSurface(*_lockedIndicator, "randomSelectedIndicator", "theme/card_gold", {{}, kTile});
    AddPicture(*_lockedIndicator, "glow", "theme/glow", {{0, 6}, {220, 220}});
    AddPicture(*_lockedIndicator, "padlock", "icons/lock", {{0, 6}, {120, 120}});
}

}  // namespace od
