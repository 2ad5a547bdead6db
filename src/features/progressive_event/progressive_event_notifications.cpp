/*
 * Plays the two event banners, one for a completed mission and one for the unlock.
 * `PrepareNotification` must run before `PlayNotification`, as it loads the bar and, for a
 * mission, the reward's animator. The card's moves run as one tween sequence, and the end is
 * reported through `NotificationCompleted`. A mission's banner waits for two things that end
 * separately, the card and the flying reward, and `CompleteIfDone` joins them.
 */
#include "features/progressive_event/progressive_event_notifications.hpp"

#include "app/signals/app_signals.hpp"
#include "app/signals/ui_signals.hpp"
#include "features/progressive_event/progressive_event_fill_bars.hpp"
#include "ui/framework/theme/theme.hpp"

namespace od {
namespace {

// The card is 690 wide with its centre at -345, so its right side is at the slider's own x: out of
// sight to the left at 0, and spanning 10 to 700 at this value.
constexpr float kShownX = 700;
constexpr float kFillSeconds = 1;
constexpr float kPauseAfterReward = 0.5f;
constexpr float kUnlockedPause = 1.25f;

}  // namespace

void ProgressiveEventBanner::OnCreate() {
    using namespace theme;
    _slider = AddBox(GetNode().Stretch(), "slider", {{0, -246}, {}, anchor::kTopLeft});
    Node& card = AddSurface(*_slider, "card", "theme/card_purple", {{-345, 0}, {690, 204}}).GetNode();
    AddText(card, "caption", Outlined(42), {{0, 56}, {440, 60}}, _caption);
    _fillBar = AddBox(card, "fillBar", {{0, -18}, {630, 108}}).Add<ProgressiveEventInGameFillBar>();
    PutAway();
    if (auto* manager = InGameNotificationManager::Instance()) manager->Register(_id, *this);
}

Tween ProgressiveEventBanner::SlideIn() {
    _slider->SetActive(true);
    return Tweens().AnchoredMoveX(*_slider, kShownX, notificationInOutDuration).Ease(Ease::OutBack);
}

Tween ProgressiveEventBanner::SlideOut() {
    return Tweens().AnchoredMoveX(*_slider, 0, notificationInOutDuration).Ease(Ease::InBack);
}

void ProgressiveEventBanner::PutAway() {
    _sequence.Kill();
    _slider->SetAnchoredPosition({0, _slider->AnchoredPosition().y}).SetActive(false);
}

void ProgressiveEventInGameNotification::PrepareNotification(const INotificationData& data) {
    const ProgressiveEventMission& mission =
        *dynamic_cast<const ProgressiveNotificationData&>(data).progressiveEventMission;
    // The banner can be prepared again for a later mission, so the flags must start afresh.
    _animCompleted = _rewardAnimCompleted = false;
    const bool flies = mission.rewardData && mission.rewardData->AsConsumable();
    _inGameRewardAnimator = flies ? InGameRewardAnimatorProvider::Instance()->Generate(*mission.rewardData) : nullptr;
    _fillBar->SetNotificationParameters(mission.targetAmount, mission.rewardData);
}

void ProgressiveEventInGameNotification::PlayNotification(bool instant) {
    if (instant) {
        if (_inGameRewardAnimator) _inGameRewardAnimator->Play(_fillBar->RewardPosition(), true);
        return;
    }
    _interruption = Listen<GameplayProcessCleared>([this] { HaltNotification(); });
    _sequence =
        Tweens()
            .Sequence()
            .Append(SlideIn())
            .Append(Tweens().Value(0, 1, kFillSeconds, [this](float fill) { _fillBar->ChangeFillAmount(fill); }))
            .AppendCallback([this] { PlayReward(); })
            .AppendInterval(kPauseAfterReward)
            .Append(SlideOut())
            .OnComplete([this] {
                PutAway();
                _animCompleted = true;
                CompleteIfDone();
            });
}

void ProgressiveEventInGameNotification::PlayReward() {
    if (!_inGameRewardAnimator) {
        // No check for the end here: the card is still out, and its sequence does that when it
        // completes.
        _rewardAnimCompleted = true;
        return;
    }
    // Subscribed before `Play`, so that a flight which ends at once is still noticed.
    _rewardLanded = Listen(_inGameRewardAnimator->OnComplete, [this] {
        _rewardAnimCompleted = true;
        CompleteIfDone();
    });
    _inGameRewardAnimator->Play(_fillBar->RewardPosition(), false);
}

void ProgressiveEventInGameNotification::HaltNotification() {
    PutAway();
    // Stopped before `Halt`, so that a completion raised by the halt cannot report the end a
    // second time.
    _rewardLanded.Stop();
    if (_inGameRewardAnimator) _inGameRewardAnimator->Halt();
    _animCompleted = _rewardAnimCompleted = true;
    CompleteIfDone();
}

void ProgressiveEventInGameNotification::CompleteIfDone() {
    // Whichever of the two ends last gets past this line, whether the reward lands before or after
    // the card has left.
    if (!_animCompleted || !_rewardAnimCompleted) return;
    _interruption.Stop();
    NotificationCompleted.Raise();
}

void ProgressiveEventUnlockedNotification::PrepareNotification(const INotificationData& data) {
    const auto& mission = dynamic_cast<const ProgressiveNotificationDataUnlocked&>(data).progressiveEventMission;
    _fillBar->SetNotificationParameters(mission->targetAmount, mission->rewardData);
}

void ProgressiveEventUnlockedNotification::PlayNotification(bool instant) {
    // There is no reward to deliver, so an instant play just reports the end.
    if (instant) return HaltNotification();
    _interruption = Listen<AppStateChanged>([this](AppState /*previous*/, AppState state) {
        if (state != AppState::Gameplay) HaltNotification();
    });
    _sequence =
        Tweens().Sequence().Append(SlideIn()).AppendInterval(kUnlockedPause).Append(SlideOut()).OnComplete([this] {
            HaltNotification();
        });
}

// The one way out for an instant play, a finished sequence and a change of state.
void ProgressiveEventUnlockedNotification::HaltNotification() {
    PutAway();
    _interruption.Stop();
    NotificationCompleted.Raise();
}

}  // namespace od
