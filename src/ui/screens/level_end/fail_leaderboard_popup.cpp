/*
 * Shows the player among made-up rivals and plays the climb that a better score has earned.
 * Opening lays the board out as it stood before the climb; a coroutine then takes the player up
 * one rank per step. `_rankList` holds the rows in screen order from the top: a step first changes
 * the list and the ranks, then slides the rows to their places. Layout and climb must get the same
 * step count, or the climb ends at another rank.
 */
#include "ui/screens/level_end/fail_leaderboard_popup.hpp"

#include <algorithm>

#include "app/profile/avatar_manager.hpp"
#include "app/profile/bot_manager.hpp"
#include "app/profile/profile_save_data.hpp"
#include "app/signals/level_signals.hpp"
#include "engine/core/saturating.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "gameplay/orchardrop_save_data.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "ui/framework/controls/custom_button.hpp"
#include "ui/screens/level_end/fail_leaderboard_ranking.hpp"

namespace od {
namespace {

constexpr float kClimbDelaySeconds = 1;
constexpr float kMoveSeconds = 0.175f;
/// The last steps of a climb are swaps, each twice as slow as the step before.
constexpr int kSlowSteps = 2;
constexpr float kLiftScale = 1.1f;
constexpr float kLiftSeconds = 0.5f;
constexpr float kPromptFadeSeconds = 1;

Sprite PlayerAvatar() {
    return AvatarManager::GetAvatarSprite(ProfileSaveData::isProfileCreated ? int{ProfileSaveData::playerSpriteIndex}
                                                                            : 0);
}

}  // namespace

void FailLeaderboardItem::UpdateItem(std::string name, Sprite icon, int score, int rank) {
    UpdateName(std::move(name));
    UpdateIcon(icon);
    UpdateScore(score);
    UpdateRank(rank);
}

void FailLeaderboardItem::UpdateName(std::string name) {
    _nameText->SetText(std::move(name));
}

void FailLeaderboardItem::UpdateIcon(Sprite icon) {
    _profileIcon->SetSprite(icon);
}

void FailLeaderboardItem::UpdateScore(int score) {
    _score = score;
    _scoreText->SetText(std::to_string(score));
}

void FailLeaderboardItem::UpdateRank(int rank) {
    _rank = rank;
    _rankText->SetText("#" + std::to_string(rank));
    // The player's rank is saved at each change, so closing amid a climb keeps the last rank
    // shown. Rivals must not overwrite it.
    if (!_isPlayer) return;
    FailLeaderboardSaveData::LastRank = rank;
    sdk::SaveManager::SaveClass<FailLeaderboardSaveData>();
}

void FailLeaderboardPopup::Halt() {
    FailLeaderboardSaveData::LastCalculatedRank = -1;
    sdk::SaveManager::SaveClass<FailLeaderboardSaveData>();
}

void FailLeaderboardPopup::OnCreate() {
    BuildView();
    Listen(_menuButton->OnClick, [this] { OnCloseClicked(); });
}

void FailLeaderboardPopup::On_UIOpen() {
    const bool afterFail = Properties().triggeredByFail;
    _menuButton->GetNode().SetActive(!afterFail);
    _tapToContinueText->GetNode().SetActive(afterFail);
    _tapToContinueText->SetAlpha(0);

    const int gain = afterFail ? *OrchardropSaveData::userHighScoreDifference : 0;
    const int steps = fail_leaderboard::CalculateMovingStepCount(gain);
    SetLeaderBoard(steps);
    WhileOpen().Start(UpdatePlayerRank(steps));
}

void FailLeaderboardPopup::OnCloseClicked() {
    UI_Close();
    if (Properties().triggeredByFail) LeaveAfterInterstitial<FailToHome>(InterstitialAdOrigin::finish_fail_retry);
}

void FailLeaderboardPopup::SetLeaderBoard(int steps) {
    const int finalRank = fail_leaderboard::CalculateUserRanking();
    const int startRank = SaturatingAdd(finalRank, steps);
    // Nobody can stand above rank 1, so the very best start nearer the top.
    const int playerPlace = std::min(kPlayerPlace, SaturatingAdd(finalRank - 1, std::min(steps, kSlowSteps)));
    std::iter_swap(_rankList.begin() + PlayerPlace(), _rankList.begin() + playerPlace);
    // The step index of the top row, on a scale where the player starts at `steps`. Rivals from 0
    // up to there get passed, and negative ones stay above. With 5 steps and place 2 the top row
    // has 3, and three calls of `MoveItem` bring in 2, 1 and 0.
    _calculatedStepCount = steps - playerPlace;

    for (int place = 0; place < std::ssize(_rankList); ++place) {
        // An earlier climb that was cut short may have left rows scaled or between places.
        Row(place).GetNode().SetLocalScale(1.0f).SetAnchoredPosition(PositionOf(place));
        if (place == playerPlace) continue;
        ShowRival(Row(place), SaturatingAdd(_calculatedStepCount, place),
                  SaturatingAdd(startRank, place - playerPlace));
    }
    _player->UpdateItem(ProfileSaveData::GetPlayerName(), PlayerAvatar(), OrchardropSaveData::bestScore, startRank);
}

void FailLeaderboardPopup::ShowRival(FailLeaderboardItem& row, int stepIndex, int rank) const {
    const int score = fail_leaderboard::GetAIScore(OrchardropSaveData::bestScore, stepIndex,
                                                   FailLeaderboardRemoteConfig::MaxMovementCount);
    // Drawn in its own statement, because two random calls among the arguments would have no fixed
    // order.
    std::string name = BotManager::GetRandomBotName();
    row.UpdateItem(std::move(name), AvatarManager::GetRandomAvatarSprite(), score, rank);
}

Routine FailLeaderboardPopup::UpdatePlayerRank(int steps) {
    Tweener tweens = WhileOpen().Tweens();
    co_await Seconds(kClimbDelaySeconds);
    Tween lift = tweens.Scale(_player->GetNode(), kLiftScale, kLiftSeconds).Ease(Ease::OutQuart);

    float seconds = kMoveSeconds;
    for (int stepsLeft = steps; stepsLeft > 0; --stepsLeft) {
        if (stepsLeft > kSlowSteps) {
            MoveItem(seconds);
        } else {
            // Doubled before use: after moves of 0.175 seconds the two swaps take 0.35 and 0.7.
            seconds *= 2;
            SwapItem(seconds);
        }
        co_await Seconds(seconds);
    }

    // A short climb can end before the lift does, such as one step of 0.35 seconds against 0.5,
    // and two tweens must not drive the same scale.
    lift.Kill();
    tweens.Scale(_player->GetNode(), 1.0f, kLiftSeconds).Ease(Ease::OutQuart);
    if (Properties().triggeredByFail) tweens.Fade(*_tapToContinueText, 1, kPromptFadeSeconds);
}

// The player climbs without leaving its place: the bottom row comes back above the top as a new
// rival, the rotation puts each other row one place lower, and the swap takes the player up again.
void FailLeaderboardPopup::MoveItem(float seconds) {
    FailLeaderboardItem& newcomer = *_rankList.back();
    KillTweensOf(newcomer.GetNode());
    newcomer.GetNode().SetAnchoredPosition(PositionOf(-1));
    // The old top row must be read before the rotation, after which `Row(0)` is the newcomer
    // itself.
    ShowRival(newcomer, --_calculatedStepCount, Row(0).Rank() - 1);
    std::ranges::rotate(_rankList, _rankList.end() - 1);
    SwapItem(seconds);
}

// Needs a row above the player. The two rows trade ranks, so the ranks still run without gaps from
// top to bottom.
void FailLeaderboardPopup::SwapItem(float seconds) {
    const int place = PlayerPlace();
    FailLeaderboardItem& passed = Row(place - 1);
    const int rankWon = passed.Rank();
    passed.UpdateRank(_player->Rank());
    _player->UpdateRank(rankWon);
    std::iter_swap(_rankList.begin() + place, _rankList.begin() + place - 1);
    SlideRowsToPlaces(seconds);
}

void FailLeaderboardPopup::SlideRowsToPlaces(float seconds) {
    for (int place = 0; const auto& row : _rankList) {
        WhileOpen().Tweens().AnchoredMove(row->GetNode(), PositionOf(place++), seconds).Ease(Ease::OutQuart);
    }
}

// Relies on one row being the player's; with none, the result would be the size of the list.
int FailLeaderboardPopup::PlayerPlace() const {
    const auto player = std::ranges::find_if(_rankList, [](const auto& row) { return row->IsPlayer(); });
    return static_cast<int>(player - _rankList.begin());
}

}  // namespace od
