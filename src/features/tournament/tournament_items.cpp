/*
 * Builds the visible parts of the tournament: rows with a car on a road, podium places, prizes and
 * the controller that fills the podium. Rows and podium places share a base that writes rank, name
 * and score into texts which the subclass creates in OnCreate, so nothing may be filled before
 * that. Standings flow in through Initialize or UpdateItem, and sprites are set again each time
 * because an item can pass from a rival to the player and back. The podium controller may hold new
 * standings back until the signal that the animation has completed.
 */
#include "features/tournament/tournament_items.hpp"

#include <algorithm>

#include "app/localization/amount_text.hpp"
#include "app/profile/avatar_manager.hpp"
#include "app/profile/profile_save_data.hpp"
#include "features/tournament/tournament_remote_configs.hpp"
#include "ui/framework/theme/theme.hpp"
#include "ui/framework/widgets/rewards/reward_item_widget.hpp"
#include "ui/framework/widgets/ui_extensions.hpp"

namespace od {
namespace {

using namespace theme;

// The car's x runs from -129 to -129 + 300 = 171 within the road's box.
constexpr float kRoadStart = -129;
constexpr float kRoadLength = 300;
constexpr float kCarY = -1;

constexpr Vec2 kWinnerPunch{0.1f, 0.1f};
constexpr float kWinnerPunchSeconds = 0.3f;
constexpr int kWinnerPunchVibrato = 5;

Sprite AvatarOf(const TournamentStanding& standing) {
    // The player's picture is taken from the profile, so a newly chosen avatar shows even if the
    // standing holds an older index. The index is held to the avatars there are, of which there
    // must be at least one.
    const int index = standing.isPlayer ? *ProfileSaveData::playerSpriteIndex : standing.spriteIndex;
    return AvatarManager::GetAvatarSprite(std::clamp(index, 0, AvatarManager::GetAvatarSpriteCount() - 1));
}

Image& AddAvatar(Node& parent, Vec2 at, float size) {
    Image& avatar = AddPicture(parent, "avatar", {}, {at, Vec2::All(size - 6)});
    // The frame is a child of the picture, so switching the avatar off takes the frame with it. It
    // reaches 3 units past the picture on each side.
    AddPicture(avatar.GetNode(), "frame", "avatars/frame", {{}, Vec2::All(size)});
    return avatar;
}

bool HasPlayerOnPodium(std::span<const TournamentStanding> players) {
    // Taking more elements than the span holds is undefined, hence the smaller of the two counts.
    return std::ranges::any_of(players.first(std::min(players.size(), kPodiumPlaces)), &TournamentStanding::isPlayer);
}

}  // namespace

namespace {

// The target id in the settings counts fruits from Cherry as 0, so Cherry's enum value is taken
// off before the two are compared.
constexpr int kWatermelonIndex =
    static_cast<int>(ProgressItemType::Watermelon) - static_cast<int>(ProgressItemType::Cherry);

}  // namespace

Sprite TournamentTargetSprite() {
    return UIHelper::GetChosenPieceSprite(TournamentRemoteConfigs::TournamentFruitTargetId);
}

bool IsWatermelonRace() {
    return TournamentRemoteConfigs::TournamentFruitTargetId == kWatermelonIndex;
}

std::array<Node*, kPodiumPlaces> AddPodium(Node& parent) {
    AddSunburst(parent, "sunburst", {0, 110}, 560);
    AddPicture(parent, "podium", "tournament/podium", {{0, -85}, {640, 240}});
    // Returned in order of place, which callers use as an index, though second stands to the left
    // of first. The boxes have no size and serve as points to which the items' own offsets are
    // added.
    return {&AddBox(parent, "first", {{0, 22}, {}}), &AddBox(parent, "second", {{-208, -18}, {}}),
            &AddBox(parent, "third", {{208, -44}, {}})};
}

void TournamentUIItem::Initialize(const TournamentStanding& standing, int rank) {
    SetRank(rank);
    SetScore(standing.point);
    _nameText->SetText(standing.name);
}

void TournamentUIItem::Reset() {
    // Needs the three texts, so a subclass may call it only once its OnCreate has made them.
    for (const auto& label : {_rankText, _nameText, _scoreText}) label->SetText("");
}

void TournamentUIItem::SetRank(int rank) {
    _rankText->SetText(std::to_string(rank));
}

void TournamentUIItem::SetScore(int score) {
    _scoreText->SetText(ShortAmount(score));
}

void TournamentUILineItem::OnCreate() {
    Node& line = GetNode().SetSize(kSize);
    _bg = AddSurface(line, "bg", "theme/card", {{}, kSize});
    _bg->SetBorderScale(0.7f);
    _rankText = AddText(line, "rankText", Outlined(48), {{-277, 4}, {60, 70}});
    _avatar = AddAvatar(line, {-204, 4}, 88);
    _nameText = AddText(line, "nameText", Aligned(Wrapped(Plain(34), false), TextAlign::Left), {{22, 38}, {332, 46}});

    // Track and car share this box, so moving it shifts the road without a change to the car's
    // range.
    Node& road = AddBox(line, "road", {{10, -10}, {}});
    AddPicture(road, "track", "tournament/road", {{20, -8}, {372, 64}});
    _car = AddPicture(road, "car", {}, {{kRoadStart, kCarY}, {84, 64}});

    _target = AddPicture(line, "target", {}, {{259, 16}, {70, 70}});
    _scoreText = AddText(line, "scoreText", Outlined(44), {{259, -24}, {96, 60}});
}

void TournamentUILineItem::Initialize(const TournamentStanding& standing, int rank) {
    // Leaves the car where it is; UpdateItem also moves it.
    TournamentUIItem::Initialize(standing, rank);
    _bg->SetSprite(standing.isPlayer ? "theme/card_gold" : "theme/card");
    _car->SetSprite(standing.isPlayer ? "tournament/cart_player" : "tournament/cart_rival");
    _avatar->SetSprite(AvatarOf(standing));
    _target->SetSprite(TournamentTargetSprite());
}

void TournamentUILineItem::UpdateItem(const TournamentStanding& standing, int rank, float roadPercentage) {
    Initialize(standing, rank);
    // A share of 0.5 puts the car at -129 + 150 = 21. Shares outside 0 to 1 stop at the ends of
    // the road.
    _car->GetNode().SetAnchoredPosition({kRoadStart + Clamp01(roadPercentage) * kRoadLength, kCarY});
}

void TournamentUIWinnerItem::OnCreate() {
    Node& item = GetNode();
    _highlight = AddSunburst(item, "highlight", {0, 74}, 300, kGreen);
    _avatar = AddAvatar(item, {0, 74}, 140);
    AddPicture(item, "prizeIcon", _prizeIcon, {{62, 26}, {72, 72}});
    _rankText = AddText(item, "rankText", Outlined(48), {{-62, 126}, {56, 66}});
    _scoreText = AddText(item, "scoreText", Outlined(44), {{0, 172}, {170, 60}});
    _nameText = AddText(item, "nameText", Outlined(34), {{0, -42}, {196, 52}});
    // Stays last, because it writes to the texts, avatar and highlight made above. The place is
    // blank until a standing arrives.
    Reset();
}

void TournamentUIWinnerItem::Initialize(const TournamentStanding& standing, int rank) {
    TournamentUIItem::Initialize(standing, rank);
    _avatar->SetSprite(AvatarOf(standing));
    // Undoes the hiding by Reset, which the controller calls before it fills the places.
    _avatar->GetNode().SetActive(true);
    SetHighlight(standing.isPlayer);
    if (!standing.isPlayer) return;
    // Ends the former punch before a new one starts, so that two do not scale the same node at
    // once.
    _punch.Kill(true);
    _punch = Tweens().PunchScale(GetNode(), kWinnerPunch, kWinnerPunchSeconds, kWinnerPunchVibrato);
}

void TournamentUIWinnerItem::Reset() {
    TournamentUIItem::Reset();
    _avatar->GetNode().SetActive(false);
    SetHighlight(false);
}

void TournamentUIWinnerItem::SetHighlight(bool on) {
    _highlight->SetActive(on);
}

void TournamentPrizeUI::OnCreate() {
    _rewardItemWidget = AddBox(GetNode(), "rewardItemWidget", {{0, 96}, {150, 150}}).Add<RewardItemWidget>();
    _bg = AddStrip(GetNode(), "nameTag", "theme/pill", {{0, -42}, {200, 54}});
    _nameText = AddText(_bg->GetNode(), "nameText", Wrapped(Plain(32), false), {{0, 2}, {196, 50}});
}

void TournamentPrizeUI::Show(const std::optional<ConsumableRewardData>& reward, const TournamentStanding* holder) {
    // Reward and holder are independent: a prize can be shown before anyone holds it, and a holder
    // can be shown without a prize.
    _rewardItemWidget->GetNode().SetActive(reward.has_value());
    if (reward) {
        _rewardItemWidget->SetData(*reward);
        _rewardItemWidget->SetAmountText(true);
    }
    _bg->GetNode().SetActive(holder != nullptr);
    if (!holder) return;
    _bg->SetSprite(holder->isPlayer ? "theme/button_green" : "theme/pill");
    _nameText->SetText(holder->name);
}

void TournamentPopupWinnersController::OnCreate() {
    constexpr std::array kMedals{"icons/medal_gold", "icons/medal_silver", "icons/medal_bronze"};
    const auto steps = AddPodium(GetNode());
    for (std::size_t place = 0; place < kPodiumPlaces; ++place) {
        // Medals and steps are both ordered by place, so one index joins them.
        _items[place] = steps[place]->Add<TournamentUIWinnerItem>(kMedals[place]);
    }
}

void TournamentPopupWinnersController::Initialize(std::vector<TournamentStanding> players) {
    // Kept as a member because the listener below may need the standings long after this call has
    // returned.
    _players = std::move(players);
    // Drops a wait left from an earlier call, so its signal cannot fill the podium a second time.
    _climbEnded.Stop();
    const bool isWinner = _players.size() < kPodiumPlaces || HasPlayerOnPodium(_players);
    // A player who goes from fifth to third waits for the animation, and the old podium stays up
    // meanwhile. A move from third to second is shown at once, as is a podium without the player
    // when at least three take part.
    if (!isWinner || _playerWasWinner) return SetItems(_players);
    // Set before the podium changes, so another call during the wait shows its standings at once.
    _playerWasWinner = true;
    _climbEnded = Listen<TournamentUIAnimationCompleted>([this] {
        _climbEnded.Stop();
        SetItems(_players);
    });
}

void TournamentPopupWinnersController::SetItems(std::span<const TournamentStanding> players) {
    // Clears every place first, so with fewer than three standings the remaining steps stay blank.
    Reset();
    for (std::size_t place = 0; place < std::min(players.size(), kPodiumPlaces); ++place) {
        _items[place]->Initialize(players[place], static_cast<int>(place) + 1);
    }
    // Records what is really on display, replacing the early value set by Initialize; the next
    // call compares against it.
    _playerWasWinner = HasPlayerOnPodium(players);
}

void TournamentPopupWinnersController::Reset() {
    for (const auto& item : _items) item->Reset();
}

}  // namespace od
