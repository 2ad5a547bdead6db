/*
 * Shows the event's progress as a bar between a target icon and a reward icon: in the menu, inside
 * a button with a countdown, and in the game. The menu bar and its button read the event manager
 * and refresh when remote values load, the lock changes or the next event starts; the in-game bar
 * gets its target, reward and fill from its caller. The menu bar keeps what it displays in _shown,
 * and its fill animations start from there, since the manager may already be ahead of what the
 * player has seen.
 */
#include "features/progressive_event/progressive_event_fill_bars.hpp"

#include <fmt/format.h>

#include <cmath>

#include "app/app_manager.hpp"
#include "app/common/app_log.hpp"
#include "app/localization/amount_text.hpp"
#include "app/signals/feature_signals.hpp"
#include "engine/ui/canvas.hpp"
#include "features/progressive_event/progressive_event_manager.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/remote_config/remote_config_manager.hpp"
#include "ui/framework/theme/theme.hpp"
#include "ui/framework/widgets/countdowns/timer_text.hpp"
#include "ui/framework/widgets/images/image_with_shadow_widget.hpp"
#include "ui/framework/widgets/rewards/reward_item_widget.hpp"
#include "ui/framework/widgets/ui_extensions.hpp"

namespace od {
namespace {

using namespace theme;

constexpr float kIncreaseSeconds = 0.5f;

ProgressiveEventManager& Manager() {
    return AppManager::Instance()->Get<ProgressiveEventManager>();
}

/// Calls back once remote values are final, and whenever the event is locked or unlocked.
void FollowLock(Scope& listener, const Action& onLoaded, const Action& onLockChanged) {
    // Without remote config there is no loading to wait for, but lock changes are still followed.
    if (auto* remote = sdk::MarketingSDK::RemoteConfig()) listener.Listen(remote->OnLoadingCompleted, onLoaded);
    // The signal is sent for other features too, so it is filtered by address. The callback is
    // copied because the listener outlives this call.
    listener.Listen<LockChanged>([onLockChanged](IUnlockable* feature) {
        if (feature == &Manager()) onLockChanged();
    });
}

}  // namespace

void ProgressiveEventBarBase::OnCreate() {
    Node& root = GetNode();
    // Everything is derived from the root's size, which must be set beforehand. At a height of 116
    // the bar stops 87 short of each edge while the icons reach 116 inwards, so its ends are
    // tucked under them.
    const auto [width, height] = root.Size();
    const Vec2 icon = Vec2::All(height);
    _fillBar = AddProgressBar(root, "fillBar", {{}, {width - height * 1.5f, height * 0.62f}});
    _fillBar->Label().GetNode().SetName("progressText");

    _target = AddBox(root, "target", {{height / 2, 0}, icon, anchor::kLeft});
    _reward = AddBox(root, "reward", {{-height / 2, 0}, icon, anchor::kRight});
    for (const auto& end : {_target, _reward}) AddPicture(*end, "disc", "theme/round_cream", {{0, -2}, icon * 1.12f});
    _targetImage = AddBox(*_target, "targetImage", {{0, 3}, icon * 0.76f}).Add<ImageWithShadowWidget>();
    _rewardItemWidget = AddBox(*_reward, "rewardItemWidget", {{0, 3}, icon * 0.8f}).Add<RewardItemWidget>();
}

void ProgressiveEventBarBase::UpdateReward(const std::optional<AnyRewardData>& reward) {
    // Hides only the widget; the disc behind it belongs to _reward and stays. Without a reward the
    // widget keeps its former data.
    _rewardItemWidget->GetNode().SetActive(reward.has_value());
    if (!reward) return AppLog::Warning("RewardData can not be null");
    _rewardItemWidget->SetData(*reward);
}

void ProgressiveEventBarBase::ShowMissionType() {
    _targetImage->Set(UIHelper::GetMissionSprite(Manager().CurrentMissionType()));
}

void ProgressiveEventBarBase::ShowAmounts(int current, int target) {
    _fillBar->Label().SetText(fmt::format("{}/{}", ShortAmount(current), ShortAmount(target)));
}

void ProgressiveEventFillBar::OnCreate() {
    ProgressiveEventBarBase::OnCreate();
    const auto [width, height] = GetNode().Size();
    _locked = AddSheet(GetNode(), "locked");
    AddPicture(*_locked, "disc", "theme/round_cream", {{height / 2, -2}, Vec2::All(height * 1.12f), anchor::kLeft});
    AddPicture(*_locked, "lock", "icons/lock", {{height / 2, 3}, Vec2::All(height * 0.66f), anchor::kLeft});
    AddPicture(*_locked, "gift", "items/gift", {{-height * 0.6f, 3}, Vec2::All(height), anchor::kRight});
    AddText(*_locked, "lockText", Outlined(36), {{}, {width - height * 2.3f, height * 0.6f}});
    _locked->SetActive(false);

    // The lock look comes first and the values after it; the same redraw serves both signals.
    const auto redraw = [this] {
        UpdateLockLook();
        FetchAndUpdateAllUIElements();
    };
    FollowLock(*this, redraw, redraw);
    Listen<NextProgressiveEventStarted>([this] { FetchAndUpdateAllUIElements(); });
}

void ProgressiveEventFillBar::UpdateLockLook() {
    const bool isLocked = Manager().Locked();
    _locked->SetActive(isLocked);
    _locked->GetInChildren<Text>()->SetTerm("ProgressiveEvent/Locked");
    _target->SetActive(!isLocked);
    _reward->SetActive(!isLocked);
    // The empty track stays visible behind the lock; only the numbers and the two ends go.
    _fillBar->Label().GetNode().SetActive(!isLocked);
}

void ProgressiveEventFillBar::FetchAndUpdateAllUIElements() {
    const ProgressiveEventManager& event = Manager();
    // A locked event has no progress to show, so nothing of its mission is read.
    if (event.Locked()) return ResetBarFill();
    Show({event.CurrentAmount(), event.GetCurrentProgressPercentage()}, event.TargetAmount());
    UpdateReward(event.CurrentRewardData());
    // Once the event is completed there is nothing more to earn, so the whole end goes, disc
    // included.
    _reward->SetActive(!event.IsEventCompleted());
    ShowMissionType();
}

void ProgressiveEventFillBar::Show(Reading reading, int target) {
    // Running tweens pass through here as well, so _shown is right even in the middle of an
    // animation.
    _shown = reading;
    _fillBar->SetFill(reading.fill);
    ShowAmounts(reading.amount, target);
}

Tween ProgressiveEventFillBar::FillStep(Reading from, Reading to, int target, std::optional<AnyRewardData> reward) {
    const auto advance = [=, this](float t) {
        // Counts in double, which holds every int exactly, where float would lose units above
        // about 16.7 million. From 3 to 7 of 10, halfway shows 5/10.
        const int amount = RoundToInt(std::lerp<double>(from.amount, to.amount, t));
        Show({amount, Lerp(from.fill, to.fill, t)}, target);
    };
    // The reward changes when the step starts and not when it is created, so in a sequence each
    // mission's reward appears with its own fill.
    return Tweens().Value(0, 1, kIncreaseSeconds, advance).OnStart([this, reward] { UpdateReward(reward); });
}

void ProgressiveEventFillBar::AnimateSingleFill(const std::optional<ProgressiveEventMission>& completed,
                                                Action onComplete) {
    const ProgressiveEventManager& event = Manager();
    const ProgressiveEventMission& mission = completed ? *completed : event.CurrentMission();
    // A completed mission is filled to its own target, as the manager may already be at the next
    // one; otherwise the bar goes to the current standing.
    const Reading to = completed ? Reading{mission.targetAmount, 1}
                                 : Reading{event.CurrentAmount(), event.GetCurrentProgressPercentage()};
    // Completes the running fill, so its callback still runs and _shown reaches its end value.
    // This must happen before _shown is read as the new start.
    _fill.Kill(true);
    _fill = FillStep(_shown, to, mission.targetAmount, mission.rewardData).OnComplete(std::move(onComplete));
}

void ProgressiveEventFillBar::AnimateMultipleFill(const std::vector<ProgressiveEventMission>& completed,
                                                  Action onComplete) {
    _fill.Kill(true);
    _fill = Tweens().Sequence().OnComplete(std::move(onComplete));
    // A full bar belongs to a mission already finished, so the next fill starts from empty.
    Reading from = _shown.fill < 1 ? _shown : Reading();
    // One step for each mission. With 4/10 shown, completed targets of 10 and 20 and a standing of
    // 5/25, the bar goes from 4 to 10, from 0 to 20 and from 0 to 5, in 1.5 s altogether.
    for (const ProgressiveEventMission& mission : completed) {
        _fill.Append(FillStep(from, {mission.targetAmount, 1}, mission.targetAmount, mission.rewardData));
        from = {};
    }
    // After the last mission there is no rest to show, and the bar stays full.
    if (const ProgressiveEventManager& event = Manager(); !event.IsEventCompleted()) {
        const Reading rest{event.CurrentAmount(), event.GetCurrentProgressPercentage()};
        _fill.Append(FillStep(from, rest, event.TargetAmount(), event.CurrentRewardData()));
    }
}

void ProgressiveEventFillBar::HideReward() {
    _reward->SetActive(false);
}

void ProgressiveEventFillBar::ShowReward() {
    _reward->SetActive(true);
}

void ProgressiveEventFillBar::ResetBarFill() {
    // Cleared together with the fill, so that a later animation doesn't start from old progress.
    // The label is left alone, as it is hidden while the event is locked.
    _shown = {};
    _fillBar->SetFill(0);
}

void ProgressiveEventFillBarController::OnCreate() {
    Node& button = AddSheet(GetNode(), "eventBarButton");
    _canvas = button.Add<CanvasLayer>();
    _customButton = button.Add<CustomButton>(CustomButtonType::ProgressiveEvent);
    // No taps until UpdateLockStatus has found the event unlocked.
    _customButton->SetInteractable(false);
    // Room for an end days away in every language: "998d 23h".
    _eventTimer = AddBox(button, "eventTimer", {{-166, -54}, {260, 54}}).Add<TimerWidget>();
    _fillBar = AddBox(button, "eventFillBar", {{0, 6}, {GetNode().Size().x, 116}}).Add<ProgressiveEventFillBar>();
    // The timer was added before the bar and overlaps its lower edge, so it has to be brought
    // forward.
    _eventTimer->GetNode().MoveToFront();

    const auto update = [this] { UpdateLockStatus(); };
    FollowLock(*this, update, update);
    Listen<NextProgressiveEventStarted>([this] { ResetCountdown(); });
    // Time has gone by while the app was away, so the countdown is set again from the end time.
    Listen(sdk::MarketingSDK::OnApplicationPreFocus, [this](bool focused) {
        if (focused) ResetCountdown();
    });
    // Progress may have changed during a level, so both the countdown and the bar are read again
    // on entering the menu.
    Listen<AppStateChanged>([this](AppState /*previous*/, AppState state) {
        if (state != AppState::Menu) return;
        ResetCountdown();
        _fillBar->FetchAndUpdateAllUIElements();
    });
}

void ProgressiveEventFillBarController::UpdateLockStatus() {
    const ProgressiveEventManager& event = Manager();
    // A locked event can still be visible, then without a timer and without reacting to taps. Only
    // the layer is switched, and the node stays active.
    _canvas->visible = event.Available() || event.IsAnyEventActive();
    _eventTimer->GetNode().SetActive(!event.Locked());
    _customButton->SetInteractable(!event.Locked());
    ResetCountdown();
}

void ProgressiveEventFillBarController::ResetCountdown() {
    if (!Manager().Locked()) _eventTimer->SetWaitUntil(Manager().GetEndTime());
}

void ProgressiveEventInGameFillBar::SetNotificationParameters(int target, const std::optional<AnyRewardData>& reward) {
    // Must be set before ChangeFillAmount, which writes it into the label.
    _targetAmount = target;
    ChangeFillAmount(0);
    UpdateReward(reward);
    ShowMissionType();
}

void ProgressiveEventInGameFillBar::ChangeFillAmount(float fraction) {
    _fillBar->SetFill(fraction);
    // Rounds down, so the target isn't reached on the label too soon: 0.99 of 10 shows 9/10, not
    // 10/10.
    ShowAmounts(RoundToInt(std::trunc(static_cast<float>(_targetAmount) * fraction)), _targetAmount);
}

Vec2 ProgressiveEventInGameFillBar::RewardPosition() const {
    return GetRewardItemWidget().GetNode().Position();
}

}  // namespace od
