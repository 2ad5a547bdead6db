/*
 * Builds the node trees of the two event popups and the reward row; apart from the row's `Show`,
 * it gives no event data to the widgets. The `BuildView` methods keep handles to the parts that
 * change, and pictures made with an empty sprite wait for one to be set. Nodes added later are
 * drawn over their earlier siblings, so the order of the calls is part of the layout. Positions
 * count from the middle of the parent unless an anchor is given, with y pointing up.
 */
#include <array>

#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "features/progressive_event/progressive_event_fill_bars.hpp"
#include "features/progressive_event/progressive_event_popups.hpp"
#include "ui/framework/theme/theme.hpp"
#include "ui/framework/widgets/countdowns/timer_text.hpp"
#include "ui/framework/widgets/rewards/reward_item_widget.hpp"
#include "ui/screens/common/illustration.hpp"

namespace od {
namespace {

using namespace theme;

/// Where the event's fruit goes in an illustration.
struct FruitSpot {
    Vec2 at;
    float size;
    float degrees;
    const char* face;
};

// The order is also the drawing order: the large middle fruit comes last and covers the inner
// edges of the two beside it.
constexpr std::array kInBasket{
    FruitSpot{{-82, 18}, 128, 14, "faces/default_03"},
    FruitSpot{{82, 18}, 128, -14, "faces/happy"},
    FruitSpot{{0, 52}, 150, 0, "faces/excited"},
};
constexpr std::array kOnTree{
    FruitSpot{{-170, 50}, 124, 12, "faces/default_03"}, FruitSpot{{-78, 166}, 118, -8, "faces/happy"},
    FruitSpot{{-22, 28}, 138, 4, "faces/excited"},      FruitSpot{{72, 158}, 124, 10, "faces/default_01"},
    FruitSpot{{176, 66}, 116, -12, "faces/default_05"},
};

std::vector<Handle<Image>> AddFruits(Node& parent, std::span<const FruitSpot> spots) {
    std::vector<Handle<Image>> images;
    for (const FruitSpot& spot : spots) {
        const auto order = static_cast<float>(images.size());
        Node& place = AddBox(parent, "fruit", {spot.at, {}});
        // The spring sits on the outer node, the tilt and the sway on the inner one, so the two
        // effects never work on the same node. The face is a child of the fruit and turns with it.
        place.Add<SpringIn>(0.1f + order * 0.06f);
        Image& fruit = AddPicture(place, "picture", {}, {{}, Vec2::All(spot.size)});
        AddPicture(fruit.GetNode(), "face", spot.face, {{}, Vec2::All(spot.size)});
        fruit.GetNode().SetLocalRotation(spot.degrees).Add<Sway>(Sway::Settings{.degrees = 5, .phase = order * 0.37f});
        images.emplace_back(fruit);
    }
    return images;
}

}  // namespace

void ProgressiveEventRewardInstance::OnCreate() {
    Node& row = GetNode().SetSize(kSize);
    // The ladder piece is 160 high in a row of 136, so it sticks out by 12 above and below. With
    // the popup's `kRowSpacing` of 22 the rows repeat every 158, and neighbouring pieces overlap
    // by 2 to form one unbroken ladder.
    AddPicture(row, "ladder", "events/ladder", {{-272, 0}, {132, 160}});
    _indexBg = AddPicture(row, "indexBg", {}, {{-272, 0}, {96, 96}});
    _indexText = AddText(row, "indexText", Outlined(48), {{-272, 4}, {80, 66}});

    _rewardBg = AddSurface(row, "rewardBg", "theme/card", {{84, 0}, {530, kSize.y}});
    _rewardBg->SetBorderScale(0.7f);
    Node& card = _rewardBg->GetNode();
    _rewardItemWidget = AddBox(card, "rewardItemWidget", {{-160, 4}, {108, 108}}).Add<RewardItemWidget>();
    Text& amount = _rewardItemWidget->AmountText().SetStyle(Aligned(Outlined(56), TextAlign::Left));
    amount.GetNode().Place(anchor::kRight, {130, 0}, {220, 80});
    // Check and lock share one box, because `Show` activates exactly one of them.
    const Box mark{{-70, 4}, {72, 72}, anchor::kRight};
    _checkIcon = AddPicture(card, "checkIcon", "icons/check", mark).GetNode();
    _lockIcon = AddPicture(card, "lockIcon", "icons/lock", mark).GetNode();
}

// Sets each state in both directions, so a row can be shown again with another entry. The index
// counts from 0 and the label from 1: index 4 reads "5".
void ProgressiveEventRewardInstance::Show(const ProgressiveEventRewards& entry) {
    _indexText->SetText(std::to_string(entry.index + 1));
    _indexBg->SetSprite(entry.claimed ? "theme/round_green" : "theme/round_gold");
    _rewardBg->SetSprite(entry.claimed ? "theme/card_green" : "theme/card");
    // An entry may have no reward. The widget is then hidden and keeps its former data, since
    // there is nothing to read from the optional.
    _rewardItemWidget->GetNode().SetActive(entry.reward.has_value());
    if (entry.reward) {
        _rewardItemWidget->SetData(*entry.reward);
        _rewardItemWidget->SetAmountText(true);
        _rewardItemWidget->AmountText().GetNode().SetActive(true);
    }
    _checkIcon->SetActive(entry.claimed);
    _lockIcon->SetActive(!entry.claimed);
}

void ProgressiveEventChallengePopup::BuildView() {
    const auto [panel, title] =
        AddFrame({.title = "ProgressiveEvent/Title", .size = {920, 1620}, .ribbon = "theme/ribbon_purple"});
    _title = title;

    Node& illustration = AddBox(panel, "illustration", {{-200, 520}, {}});
    illustration.SetSiblingIndex(0);  // the rays pass behind the ribbon
    AddSunburst(illustration, "sunburst", {}, 440);
    _eventImage = AddPicture(illustration, "eventImage", {}, {{0, 10}, {360, 360}});
    _fruitImages = AddFruits(illustration, kInBasket);
    // Added after the fruits so that it covers their lower parts: its top edge is at 4, while the
    // fruits reach down to -46 and -23.
    AddPicture(illustration, "basket", "events/basket", {{0, -76}, {340, 160}});

    _description = AddText(panel, "description", Plain(42), {{186, 570}, {400, 190}});
    _timer = AddBox(panel, "timer", {{194, 424}, {290, 68}}).Add<TimerWidget>();
    _eventFillBar = AddBox(panel, "eventFillBar", {{0, 280}, {770, 116}}).Add<ProgressiveEventFillBar>();

    Node& well = AddSurface(panel, "well", "theme/inset", {{0, -275}, {780, 930}}).GetNode();
    Node& view = AddSheet(well, "scrollRect", Insets::All(10));
    view.Add<RectMask>();
    // The pivot at the top keeps the first edge in place, so the content grows downwards as its
    // height is set. The mask on the parent cuts off what lies outside the well.
    Node& content = view.AddChild("rewardsLayout").SetPivot(anchor::kTop).StretchAcross(1, 0, 0);
    _scrollRect = view.Add<ScrollRect>(content);
    // A child of the content, so it scrolls with the rows.
    _horizontalSeparator =
        AddStrip(content, "horizontalSeparator", "theme/bar_fill_gold", {{}, {740, 14}, anchor::kBottom}).GetNode();
}

void ProgressiveEventStartPopup::BuildView() {
    const auto [panel, title] =
        AddFrame({.title = "ProgressiveEvent/Title", .size = {920, 1440}, .ribbon = "theme/ribbon_purple"});
    _titleTerm = title;

    Node& illustration =
        AddIllustration(panel, {0, 310}, kGold, {{.sprite = "events/tree", .size = 580, .isFixed = true}});
    // Must follow the illustration, or the tree would cover the fruits.
    _fruitImages = AddFruits(illustration, kOnTree);
    _timerWidget = AddBox(panel, "timerWidget", {{0, -22}, {290, 68}}).Add<TimerWidget>();
    _description = AddMessage(panel, "description", -138, "ProgressiveEvent/Start");

    Node& prize = AddSurface(panel, "prize", "theme/card_gold", {{0, -318}, {620, 190}}).GetNode();
    AddText(prize, "caption", Outlined(56), {{-96, 6}, {350, 90}}, "ProgressiveEvent/GrandPrize");
    _prizeImage = AddPicture(prize, "prizeImage", {}, {{186, 18}, {140, 140}});
    // Overlaps the lower part of the prize picture and is added after it, so the number stays
    // readable on top.
    _amountText = AddText(prize, "amountText", Outlined(54), {{186, -40}, {200, 76}});
    _startButton =
        AddButton(panel, "startButton", {{0, -550}, kMainButton}, {.term = "ProgressiveEvent/Go", .breathes = true});
}

}  // namespace od
