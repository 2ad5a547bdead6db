/*
 * Lays out the leaderboard popup: a framed panel with an illustration above a clipped list, whose
 * rows build their own pictures and texts. BuildView fills `_rankList` from the top down and keeps
 * the player's row in `_player` as well, while PositionOf turns a place into a position within the
 * list. Ranks, names, scores and icons start out empty here and come in later through the rows'
 * update methods.
 */
#include "ui/screens/common/illustration.hpp"
#include "ui/screens/level_end/fail_leaderboard_popup.hpp"

namespace od {
namespace {

using namespace theme;

constexpr int kVisibleRows = 6;
// Rows are 124 high, so a gap of 6 stays between neighbours.
constexpr float kRowSpacing = 130;
constexpr Vec2 kRowSize{790, 124};

}  // namespace

void FailLeaderboardItem::OnCreate() {
    Node& row = GetNode();
    row.Add<Image>(_isPlayer ? "theme/card_gold" : "theme/card", ImageMode::Sliced).SetBorderScale(0.8f);
    const TextStyle style = Wrapped(Plain(44), false);
    _rankText =
        AddText(row, "rankText", _isPlayer ? Outlined(44) : Wrapped(Plain(42, kToffee), false), {{-288, 4}, {160, 70}});
    _profileIcon = AddPicture(row, "profileIcon", {}, {{-142, 4}, {92, 92}});
    AddPicture(_profileIcon->GetNode(), "frame", "avatars/frame", {{}, {98, 98}});
    _nameText = AddText(row, "nameText", Aligned(style, TextAlign::Left), {{61, 4}, {274, 70}});
    _scoreText = AddText(row, "scoreText", Aligned(style, TextAlign::Right), {{283, 4}, {150, 70}});
}

void FailLeaderboardPopup::BuildView() {
    Node& panel = AddFrame({.title = "Leaderboard/Title", .size = {960, 1500}, .ribbon = "theme/ribbon_blue"}).panel;
    panel.Get<Graphic>()->SetRaycastTarget(false);  // a tap anywhere goes on
    AddIllustration(panel, {0, 455}, kGold,
                    {{"pieces/fruit/03_lemon", {-305, -75}, 140, 12, "faces/excited"},
                     {"pieces/fruit/02_blueberry", {305, -78}, 135, -12, "faces/happy"},
                     {"mascot/cheer", {-110, 0}, 320},
                     {"items/trophy", {135, -15}, 260, -6}});

    constexpr float kListHeight = kVisibleRows * kRowSpacing;
    Node& well = AddSurface(panel, "well", "theme/inset", {{0, -120}, {830, kListHeight + 36}}).GetNode();
    Node& list = AddBox(well, "list", {{}, {830, kListHeight}});
    list.Add<RectMask>();
    // One row more waits below the window, from where it can move to the top unseen.
    for (int place = 0; place <= kVisibleRows; ++place) {
        const bool isPlayer = place == kPlayerPlace;
        Node& row = AddBox(list, isPlayer ? "playerRow" : "rivalRow", {PositionOf(place), kRowSize, anchor::kTop});
        _rankList.emplace_back(row.Add<FailLeaderboardItem>(isPlayer));
    }
    // `_rankList` keeps its order by place; moving the node to the front changes what is drawn on
    // top, so the player's row passes over a rival.
    _player = _rankList[kPlayerPlace];
    _player->GetNode().MoveToFront();

    // Sits almost exactly where the menu button is, so the two overlap if both are shown.
    _tapToContinueText =
        AddText(panel, "tapToContinueText", kHeadingText, {{0, -610}, {700, 90}}, "Popup/TapToContinue");
    _menuButton =
        AddButton(panel, "menuButton", {{0, -612}, kSmallButton}, {.term = "Popup/Home", .icon = "icons/home"});
}

Vec2 FailLeaderboardPopup::PositionOf(int place) {
    // Positions count downwards from the top edge: place 0 is centred at -65, and place 6 at -845,
    // just outside the list's height of 780.
    return {0, -kRowSpacing * (static_cast<float>(place) + 0.5f)};
}

}  // namespace od
