/*
 * Builds the nodes of the daily reward popup and lays them out from one set of sizes, so that
 * cards, rows, month bar and panel fit together. BuildView makes the frame and puts both
 * containers in it, handing them their managers; the OnCreate of a container then adds its fixed
 * parts. The changing parts come from AddRow, AddCard and AddMilestone, and
 * DailyRewardInstance::Init gives a card its chest, label and state. ScrollToRow and FitPanel
 * adjust the result to the number of rows and to whether the month is shown.
 */
#include <algorithm>

#include "engine/ui/scroll_rect.hpp"
#include "features/daily_rewards/daily_reward_popup.hpp"
#include "features/daily_rewards/monthly_daily_reward_manager.hpp"
#include "features/daily_rewards/weekly_daily_reward_manager.hpp"
#include "ui/framework/theme/theme.hpp"
#include "ui/framework/widgets/feedback/animated_widgets.hpp"
#include "ui/framework/widgets/images/image_with_shadow_widget.hpp"

namespace od {
namespace {

using namespace theme;

constexpr Vec2 kCard{264, 296};
constexpr float kCardSpacing = 14;
constexpr int kVisibleRows = 3;
// Three cards and the two gaps between them: 3 * (264 + 14) - 14 = 820. The subtraction drops the
// gap after the last card. The height below works the same way: 3 * (296 + 14) - 14 = 916.
constexpr float kRowWidth = WeeklyDailyRewardContainer::RowLimit * (kCard.x + kCardSpacing) - kCardSpacing;
constexpr float kGridHeight = kVisibleRows * (kCard.y + kCardSpacing) - kCardSpacing;
constexpr float kHintHeight = 80;
constexpr Vec2 kWeekly{kRowWidth, kGridHeight + kHintHeight};
constexpr Vec2 kMonthly{kRowWidth, 240};
constexpr Vec2 kMonthlyBar{730, 48};
constexpr float kMonthlyBarY = -68;
/// Without the monthly calendar.
constexpr Vec2 kPanel{960, kWeekly.y + 200};
constexpr float kClaimedBackgroundAlpha = 0.7f;
constexpr Insets kShadowMargins{0, 0, -5, -10};

// Returns the disc and not the tick inside it, so switching the returned node off hides both. The
// tick scales with the box: on a 116 wide disc it is 69.6 wide and 4.64 off centre.
Node& AddTick(Node& parent, std::string name, const Box& box) {
    Node& disc = AddPicture(parent, std::move(name), "theme/round_green", box).GetNode();
    AddPicture(disc, "tick", "icons/check", {{0, box.size.y * 0.04f}, box.size * 0.6f});
    return disc;
}

}  // namespace

// Builds the parts for every state at once; Init only switches them on and off and swaps sprites.
// Init reads the handles filled here, so it has to come after this.
void DailyRewardInstance::OnCreate() {
    Node& card = GetNode();
    _bgImage = card.Add<Image>("theme/card", ImageMode::Sliced);
    CustomButton::OnCreate();

    const Vec2 chestAt{0, -16};
    Node& window = AddSheet(card, "sunWindow", {12, 12, 12, 20});
    // The rays are wider than a normal card (330 against 264), and the mask cuts them off at the
    // window inside the card's border.
    window.Add<RectMask>();
    _sunPop = AddBox(window, "sunPop", {chestAt, Vec2::All(_isBig ? 640 : 330)});
    _sunPop->Add<JapaneseSunPop>(SunPopSettings{.color = kWhite});
    // True only for a card that fills a whole row, which is a last day alone in its row. A big
    // card that shares its row is at most 542 wide and gets no side pictures.
    if (card.Size().x >= kRowWidth) {
        AddPicture(card, "gold", "items/gold_pile_3", {{-235, -26}, {220, 220}});
        AddPicture(card, "boosters", "items/rainbow_pile_2", {{235, -26}, {200, 200}});
    }
    _rewardImage = AddBox(card, "rewardImage", {chestAt + Vec2(0, _isBig ? -14 : 0), Vec2::All(_isBig ? 204 : 190)})
                       .Add<ImageWithShadowWidget>();
    _fadeoutImage = AddSheet(card, "fadeoutImage", Insets::Symmetric(6, 6));
    _fadeoutImage->Add<Image>("theme/rounded", ImageMode::Sliced).SetColor(kCream.WithAlpha(0.55f));
    _dayLocalization = AddText(card, "dayText", Outlined(44), {{0, -44}, {kCard.x - 30, 60}, anchor::kTop});
    _checkMark = AddTick(card, "checkMark", {chestAt + Vec2(0, -14), {116, 116}});
    _claimTag = AddButtonFace(card, "claimTag", {{0, 46}, {200, 80}, anchor::kBottom}, {.term = "DailyReward/Claim"});
    _claimTag->Add<Sway>(Sway::Settings{.scale = 0.05f, .periodSeconds = 1.2f});
}

// Sets each part that depends on the state, so it can be called again on the same card. The tick
// and the fade belong to Claimed, the rays and the claim tag to Current; Future and None show none
// of the four.
void DailyRewardInstance::Init(int day, ChestType chestType, DailyRewardState state) {
    SetBackground(state);
    _rewardImage->Set(SpriteDatabase::Chest().GetSprite(chestType));
    _rewardImage->SetShadowRectMargins(kShadowMargins);
    _dayLocalization->SetTerm("DailyReward/Day", {{"DAY", day}});
    for (const auto& mark : {_checkMark, _fadeoutImage}) mark->SetActive(state == DailyRewardState::Claimed);
    for (const auto& mark : {_sunPop, _claimTag}) mark->SetActive(state == DailyRewardState::Current);
}

// None returns early and leaves both sprite and alpha as they were. The other states set the alpha
// too, so a card that leaves Claimed becomes opaque again.
void DailyRewardInstance::SetBackground(DailyRewardState state) {
    switch (state) {
        case DailyRewardState::Future: _bgImage->SetSprite(_isBig ? "theme/card_purple" : "theme/card_blue"); break;
        case DailyRewardState::Current: _bgImage->SetSprite("theme/card_gold"); break;
        case DailyRewardState::Claimed: _bgImage->SetSprite("theme/card_green"); break;
        case DailyRewardState::None: return;
    }
    _bgImage->SetAlpha(state == DailyRewardState::Claimed ? kClaimedBackgroundAlpha : 1);
}

void WeeklyDailyRewardContainer::OnCreate() {
    AddText(GetNode(), "hintText", Plain(40), {{0, -kHintHeight / 2}, {kRowWidth, kHintHeight}, anchor::kTop},
            "DailyReward/Hint");
    // It only needs to scroll for a remote calendar of more than nine days.
    _grid = AddScrollList(GetNode(), "grid", {{0, kGridHeight / 2}, {kRowWidth + 24, kGridHeight}, anchor::kBottom},
                          kCardSpacing);
}

Node& WeeklyDailyRewardContainer::AddRow() {
    return AddBox(_grid->Content(), "dailyRewardRow", {{}, {kRowWidth, kCard.y}});
}

// Places the card after those already in the row, so cards must be added from left to right and
// the row must hold nothing else. The last day takes all the width that is left: as first card
// 820, as second 820 - 278 = 542, as third 820 - 556 = 264, the normal width.
DailyRewardInstance& WeeklyDailyRewardContainer::AddCard(Node& row, int day, bool isLast) {
    const float left = static_cast<float>(row.ChildCount()) * (kCard.x + kCardSpacing);
    const float width = isLast ? kRowWidth - left : kCard.x;
    return AddBox(row, fmt::format("day{}", day), {{left + width / 2, 0}, {width, kCard.y}, anchor::kLeft})
        .Add<DailyRewardInstance>(isLast);
}

// Leaves one row above the given one where it can, but never scrolls past the last full view or
// above the top. With 5 rows, row 3 gives min(2, 2) = 2 and an offset of 2 * 310 = 620; row 0
// gives -1, raised to 0. Fewer than 3 rows make the second term negative, which the outer max also
// raises to 0.
void WeeklyDailyRewardContainer::ScrollToRow(int row, int rowCount) {
    const int topRow = std::max(std::min(row - 1, rowCount - kVisibleRows), 0);
    _grid->Content().SetAnchoredPosition({0, static_cast<float>(topRow) * (kCard.y + kCardSpacing)});
    _grid->SetEnabled(rowCount > kVisibleRows);
}

void MonthlyDailyRewardContainer::OnCreate() {
    GetNode().Add<Image>("theme/inset", ImageMode::Sliced);
    _monthlyFillBar = AddFilledBar(GetNode(), "monthlyFillBar", {{0, kMonthlyBarY}, kMonthlyBar});
    // As wide as the bar and centred like it, so that a milestone's x, measured from the left
    // edge, is also its place along the bar.
    _milestones = AddBox(GetNode(), "milestones", {{}, {kMonthlyBar.x, kMonthly.y}});
}

// The place is the day's share of the bar: day 15 of 30 lies at 730 * 15 / 30 = 365, the middle.
// Claimable is tested before claimed and wins if both are set; with neither, the milestone shows a
// plain chest on a blue disc. No tap is handled here: the returned button is for the caller to
// connect.
CustomButton& MonthlyDailyRewardContainer::AddMilestone(int day, bool isClaimable, bool isClaimed) {
    const float x = kMonthlyBar.x * static_cast<float>(day) / MonthlyDailyRewardManager::kDayCount;
    Node& node = AddBox(*_milestones, fmt::format("milestone{}", day), {{x, 0}, {140, 220}, anchor::kLeft});
    const Box chestBox{{0, 36}, {132, 132}};
    if (isClaimable) AddSunburst(node, "sunburst", chestBox.at, 230, kWhite);
    Image& chest = AddPicture(node, "chest", SpriteDatabase::Chest().GetSprite(ChestType::Large).sprite, chestBox);
    const Sprite disc = isClaimable ? "theme/round_gold" : isClaimed ? "theme/round_green" : "theme/round_blue";
    Node& tag = AddPicture(node, "tag", disc, {{0, kMonthlyBarY}, {80, 80}}).GetNode();
    AddText(tag, "label", Outlined(38), {{0, 4}, {70, 56}}).SetText(std::to_string(day));
    if (isClaimable) {
        chest.GetNode().Add<Sway>(Sway::Settings{.degrees = 5, .scale = 0.05f, .periodSeconds = 1});
        Node& badge = AddPicture(node, "marker", "theme/badge", {{52, 78}, {50, 50}}).GetNode();
        AddPicture(badge, "sign", "icons/exclamation", {{}, {30, 30}});
    } else if (isClaimed) {
        chest.SetAlpha(0.45f);
        AddTick(node, "checkMark", {{0, 28}, {76, 76}});
    }
    return node.Add<CustomButton>();
}

// The weekly box hangs from the panel's bottom and the monthly one from its top, so a change of
// the panel's height moves them apart or together without a new layout.
void DailyRewardPopup::BuildView(WeeklyDailyRewardManager& weekly, MonthlyDailyRewardManager& monthly) {
    _panel = AddFrame({.title = "DailyReward/Title", .size = kPanel}).panel;
    const Box weeklyBox{{0, 76 + kWeekly.y / 2}, kWeekly, anchor::kBottom};
    const Box monthlyBox{{0, -126 - kMonthly.y / 2}, kMonthly, anchor::kTop};
    _weeklyDailyRewardContainer =
        AddBox(*_panel, "weeklyDailyRewardContainer", weeklyBox).Add<WeeklyDailyRewardContainer>(weekly);
    _monthlyDailyRewardContainer =
        AddBox(*_panel, "monthlyDailyRewardContainer", monthlyBox).Add<MonthlyDailyRewardContainer>(monthly);
}

// Reads the active flag of the monthly container's node, so that flag must be set first, and the
// containers must exist. The height is 996 + 200 = 1196 without the month and 240 + 10 more, 1446,
// with it. Starting from kPanel each time keeps repeated calls from adding up.
void DailyRewardPopup::FitPanel() {
    const bool hasMonthly = _monthlyDailyRewardContainer->GetNode().IsActiveSelf();
    _panel->SetSize(kPanel + Vec2(0, hasMonthly ? kMonthly.y + 10 : 0));
}

}  // namespace od
