/*
 * Builds the tab bar under the menu's pages and keeps it in step with two signals: the scroll
 * position moves the highlight, and the selected index lays the tabs out anew. A tap changes
 * nothing here by itself; it sends a signal with the tab's index, and the look follows once the
 * selected index is announced. Tabs and highlight are placed by shares of the bar's width, so they
 * fit a bar of any width.
 */
#include "ui/screens/menu/navigation_panel.hpp"

#include "app/signals/menu_signals.hpp"
#include "ui/framework/theme/theme.hpp"
#include "ui/screens/common/banner_room.hpp"
#include "ui/screens/menu/main_menu_pages.hpp"
#include "ui/screens/menu/menu_animations.hpp"

namespace od {
namespace {

using namespace theme;

constexpr int kSelectedWidthScale = 2;
/// The share of the bar that a tab has while it is not selected.
constexpr float kBaseWidth = 1.0f / (kSelectedWidthScale + kMenuCount - 1);
// The selected tab and the others together fill the bar exactly: with three tabs the shares are
// 0.5, 0.25 and 0.25.
constexpr float kSelectedWidth = kSelectedWidthScale * kBaseWidth;
constexpr float kIconLift = 80;
constexpr float kMiddleIconScale = 1.5f;
constexpr float kOuterIconScale = 1.3f;
constexpr float kSelectSeconds = 0.3f;
/// How far the bar reaches down, so that no gap opens under it above a banner or when its entrance overshoots.
constexpr float kOverhang = kBannerHeight + 200;

}  // namespace

void NavigationMenuItem::OnCreate() {
    Node& root = GetNode();
    _iconRoot = AddBox(root, "iconRoot", {});
    AddPicture(*_iconRoot, "icon", _meta.icon, {{0, -6}, {124, 124}});
    _titleText = AddText(root, "titleText", Outlined(52), {{0, -46}, {420, 70}}, _meta.title).GetNode();
    // The last tab ends at the bar's edge, so it needs no divider on its right.
    if (_index < kMenuCount - 1) {
        AddPicture(root, "rightBorder", "menu/tab_divider", {{0, -8}, {10, 120}, anchor::kRight});
    }
    auto& button = root.Add<CustomButton>();
    button.SetAnimations({});
    Listen(button.OnClick, [this] { Send<NavigationMenuItemClickedSignal>(_index); });
}

void NavigationMenuItem::ShowSelection(int selectedIndex, bool instant) {
    const bool isSelected = _index == selectedIndex;
    // Tabs to the right of the selected one move over by the extra width it takes. With three tabs
    // and the middle one selected, the left edges are 0, 0.25 and 0.75.
    const float left = static_cast<float>(_index + (_index > selectedIndex ? kSelectedWidthScale - 1 : 0)) * kBaseWidth;
    const Vec2 span{left, left + (isSelected ? kSelectedWidth : kBaseWidth)};
    const float selectedScale = _index == kStartMenu ? kMiddleIconScale : kOuterIconScale;
    const auto getSpan = [](const Node& node) { return Vec2(node.AnchorMin().x, node.AnchorMax().x); };
    const auto setSpan = [](Node& node, Vec2 ends) { node.SetAnchors({ends.x, 0}, {ends.y, 1}); };

    _titleText->SetActive(isSelected);
    // A change may come while the last one is still running; two sequences would then pull the
    // same anchors and icon in different directions.
    _change.Kill();
    Tweener tweens = Tweens();
    _change = tweens.Sequence()
                  .Unscaled()
                  .Append(tweens.Property(GetNode(), getSpan, setSpan, span, kSelectSeconds))
                  .Join(tweens.LocalMoveY(*_iconRoot, isSelected ? kIconLift : 0, kSelectSeconds))
                  .Join(tweens.Scale(*_iconRoot, isSelected ? selectedScale : 1, kSelectSeconds));
    // The sequence is built either way, and an instant change jumps to its end, so both ways
    // finish in the same state.
    if (instant) _change.Kill(true);
}

void NavigationPanel::OnCreate() {
    Node& sheet = AddSheet(GetNode(), "bottomPanel");
    Node& bar = sheet.AddChild("bar").SetPivot(anchor::kBottom).StretchAcross(0, 0, kHeight);
    FollowMenuBannerRoom(*this, [&bar](float room) { bar.SetAnchoredPosition({0, room}); });
    // The negative inset stretches the ground below the bar's lower edge by the overhang.
    AddSheet(bar, "ground", {0, 0, 0, -kOverhang}).Add<Image>("menu/tab_bar", ImageMode::Sliced).SetRaycastTarget(true);
    _scrollHighlight = AddSheet(bar, "scrollHighlight");
    AddSheet(*_scrollHighlight, "card", {4, -22, 4, -kOverhang}).Add<Image>("menu/tab_selected", ImageMode::Sliced);

    for (const NavigationMenuItemMeta& meta : {NavigationMenuItemMeta{"storeTab", "icons/store", "Menu/StoreTab"},
                                               {"homeTab", "icons/orchard", "Menu/HomeTab"},
                                               {"settingsTab", "icons/gear", "Settings/Title"}}) {
        // Taken before the tab is added, so it equals the tab's place in the list. The order of
        // the entries above must therefore match the order of the pages.
        const int index = static_cast<int>(_navigationMenuItems.size());
        _navigationMenuItems.emplace_back(AddSheet(bar, meta.name).Add<NavigationMenuItem>(meta, index));
    }
    // The start page is laid out directly, so the bar looks right before the first signal arrives.
    PlaceHighlight(ScrollPositionOf(kStartMenu));
    SelectedIndexChanged(kStartMenu, true);
    Listen<MainMenuScrollValueChangedSignal>([this](float position) { PlaceHighlight(position); });
    Listen<MainMenuSelectedIndexChangedSignal>([this](int index) { SelectedIndexChanged(index, false); });

    // The bar is the frontmost part of the menu, so what darkens the whole menu lies here.
    AddSheet(GetNode(), "menuDarkenOverlay").Add<MenuDarkenOverlay>();

    const MenuPanels panels{{{sheet, {0, -1}}}};
    _entrance = SetAnimIn<MenuInAnimation>(panels);
    SetAnimOut<MenuOutAnimation>(panels);
    _entrance->PutAway();
}

void NavigationPanel::On_UIClose() {
    _entrance->PutAway();
}

void NavigationPanel::PlaceHighlight(float scrollPosition) {
    // Goes from 0 at the first page to the last place where the highlight still fits. With three
    // tabs, scroll positions 0, 0.5 and 1 give left edges 0, 0.25 and 0.5, which are the left
    // edges of the tabs when selected.
    const float left = scrollPosition * (1 - kSelectedWidth);
    _scrollHighlight->SetAnchors({left, 0}, {left + kSelectedWidth, 1});
}

void NavigationPanel::SelectedIndexChanged(int index, bool instant) {
    for (const auto& item : _navigationMenuItems) item->ShowSelection(index, instant);
}

}  // namespace od
