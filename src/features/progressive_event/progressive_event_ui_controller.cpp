/*
 * Plays in the menu what a level added to the event. The animation controller hears the game data
 * signal and announces it; its turn then runs through the target animator, the filling of the bar
 * and the rewards, one callback starting the next. Each branch has to end in the `done` callback,
 * because that is what leads to `AnimationCompleted` and ends the turn. Whether the event is
 * completed is asked of the manager anew at each step, since it decides if there is a next reward
 * to show.
 */
#include "features/progressive_event/progressive_event_ui_controller.hpp"

#include <algorithm>

#include "app/app_manager.hpp"
#include "app/localization/localization_helper.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "features/chests/chest_manager.hpp"
#include "features/progressive_event/progressive_event_animators.hpp"
#include "features/progressive_event/progressive_event_fill_bars.hpp"
#include "features/progressive_event/progressive_event_manager.hpp"

namespace od {
namespace {

ProgressiveEventManager& Manager() {
    return AppManager::Instance()->Get<ProgressiveEventManager>();
}

DiffInfo Claimed() {
    return {DiffReason::progressive_event, DiffReasonAction::progressive_event_claimed};
}

}  // namespace

void ProgressiveEventUIController::OnCreate() {
    Node& root = GetNode();
    // The bar has to exist first, as both animators are built on it.
    _bar = root.Add<ProgressiveEventFillBarController>().FillBar();
    _targetAnimator = root.AddChild("targetAnimator").Add<ProgressiveEventTargetAnimator>(*_bar);
    _rewardAnimator = root.AddChild("rewardAnimator").Add<ProgressiveEventRewardAnimator>(*_bar);
    root.Add<ProgressiveEventAnimationController>(*this);
}

void ProgressiveEventUIController::Animate(ProgressiveEventMissionType missionType, int amount, Missions missions,
                                           Action animationCompleted) {
    // The callback runs after this call has returned, so it captures the missions and the action
    // by copy.
    _targetAnimator->Animate(missionType, amount, [=, this] { PlayRewardAnimations(missions, animationCompleted); });
}

void ProgressiveEventUIController::PlayRewardAnimations(const Missions& missions, Action animationCompleted) {
    // An empty action becomes one that does nothing, so the steps below can call `done` without a
    // check.
    const Action done = animationCompleted ? std::move(animationCompleted) : [] {};
    if (missions.empty()) {
        _bar->AnimateSingleFill(std::nullopt, done);
    } else if (missions.size() == 1) {
        _bar->AnimateSingleFill(missions.front(), [=, this] { ShowSingleReward(missions.front(), done); });
    } else {
        _bar->AnimateMultipleFill(missions, [=, this] { ShowSeveralRewards(missions, done); });
    }
}

void ProgressiveEventUIController::PlayRewardFromTargetAnimation(bool continueWithCenter, Action onComplete) {
    _rewardAnimator->AnimateFromTarget(Manager().CurrentRewardData(), continueWithCenter, std::move(onComplete));
}

void ProgressiveEventUIController::PlayRewardFromCenterAnimation(Action onComplete) {
    _rewardAnimator->AnimateFromCenter(Manager().CurrentRewardData(), std::move(onComplete));
}

void ProgressiveEventUIController::SetFinalState() {
    _bar->FetchAndUpdateAllUIElements();
}

// Shows the reward of the one completed mission, then the next one. A mission without a reward
// goes straight to the refill. A chest is opened first, and the next reward comes from the centre
// after it is claimed; a consumable flies from the bar.
void ProgressiveEventUIController::ShowSingleReward(const ProgressiveEventMission& mission, const Action& done) {
    _bar->HideReward();
    if (!mission.rewardData) return RefillBar(done);
    if (const auto chest = mission.Chest()) {
        return OpenChest(*chest, [this, done] {
            // A completed event has no next reward to bring from the centre, so it ends here.
            if (Manager().IsEventCompleted()) return done();
            PlayRewardFromCenterAnimation([this, done] { RefillBar(done); });
        });
    }
    // `mission` is a reference that may be gone when the animation ends, hence the copy of its
    // reward. Only a reward without a chest gets here, and it is taken to be a consumable.
    PlayRewardFromTargetAnimation(!Manager().IsEventCompleted(), [this, done, reward = *mission.rewardData] {
        Send<ConsumableEarnedGiven>({*reward.AsConsumable()}, Claimed());
        RefillBar(done);
    });
}

// Starts the bar again for the mission that is now current. The fill is reset and the new reward
// set before the reward is shown, so the old one does not reappear; then the bar fills to the
// progress carried over.
void ProgressiveEventUIController::RefillBar(const Action& done) {
    if (Manager().IsEventCompleted()) return done();
    _bar->ResetBarFill();
    _bar->UpdateReward(Manager().CurrentRewardData());
    _bar->ShowReward();
    _bar->AnimateSingleFill(std::nullopt, done);
}

// Sorts the rewards of several missions so that only one chest opens by itself. With chest A,
// coins and chest B, A opens at once; after its claim the coins go out in one `RewardGiven`, B is
// passed to `OfferChests`, and `done` runs.
void ProgressiveEventUIController::ShowSeveralRewards(const Missions& missions, const Action& done) {
    if (Manager().IsEventCompleted()) _bar->HideReward();

    std::optional<ChestType> firstChest;
    Missions laterChests;
    std::vector<ConsumableRewardSignalMeta> consumables;
    for (const ProgressiveEventMission& mission : missions) {
        if (!mission.rewardData) continue;
        if (const auto* consumable = mission.rewardData->AsConsumable()) {
            consumables.push_back({*consumable});
        } else if (!firstChest) {
            firstChest = mission.Chest();
        } else {
            laterChests.push_back(mission);
        }
    }

    // Holds copies, because with a chest it runs only after the claim, when the local lists are
    // gone.
    const auto showTheRest = [consumables, laterChests, done] {
        const std::string title = LocalizationHelper::GetProgressiveEventName(Manager().CurrentEventInfo().eventName);
        if (!consumables.empty()) Send<RewardGiven>(title, consumables, Claimed());
        OfferChests(laterChests);
        done();
    };
    if (!firstChest) return showTheRest();
    OpenChest(*firstChest, showTheRest);
}

void ProgressiveEventUIController::OpenChest(ChestType chest, const Action& onClaimed) {
    // Ends an earlier wait, so at most one claim is listened for.
    _chestClaimed.Stop();
    // A remote ladder may name a type that no chest was made for, and then nothing would ever be claimed.
    const auto& saved = AppManager::Instance()->Get<ChestManager>().SavedChests();
    if (std::ranges::find(saved, chest, &SavedChest::Type) == saved.end()) return onClaimed();

    // The oldest chest of the type opens, which need not be the event's own.
    _chestClaimed = Listen<ChestClaimed>([=, this](ChestType claimed, const DiffInfo&) {
        // Claims of other chest types pass by, and the wait goes on.
        if (claimed != chest) return;
        const Action next = onClaimed;  // stopping ends this listener's captures
        _chestClaimed.Stop();
        next();
    });
    // Sent only once the listener is in place, so that even a claim made during the send is
    // noticed.
    Send<OpenChestInstant>(chest);
}

void ProgressiveEventAnimationController::OnCreate() {
    Listen<CurrentProgressiveEventGameDataGiven>([this](const GameplayProgressiveEventData& data,
                                                        const std::vector<ProgressiveEventMission>& missions,
                                                        const DiffInfo& diff) {
        // A level that added nothing takes no turn in the menu.
        if (data.amount != 0) Announce(diff, ProgressiveEventBarMenuProgressData(data, missions));
    });
    Listen<ProgressiveEventRewardPopupClosed>(
        [this] { _controller->AnimationAfterPopup(Guard([this] { AnimationCompleted(); })); });
}

void ProgressiveEventAnimationController::Animate(const MenuData& data) {
    // The cast to a reference throws `std::bad_cast` on other data; this class announces only this
    // type.
    const auto& added = dynamic_cast<const ProgressiveEventBarMenuProgressData&>(data);
    _controller->Animate(added.missionType, added.amount, added.missions, Guard([this] { AnimationCompleted(); }));
}

// Skips the animation: the bar jumps to its final state and every completed mission is handed to
// `OfferChests`, including the first chest that `Animate` would have opened.
void ProgressiveEventAnimationController::InstantAnimate(const MenuData& data) {
    _controller->SetFinalState();
    OfferChests(dynamic_cast<const ProgressiveEventBarMenuProgressData&>(data).missions);
    AnimationCompleted();
}

// Both ways of animating end here, as does the one after the popup. The base class finishes the
// turn before the manager checks availability and the signal goes out.
void ProgressiveEventAnimationController::AnimationCompleted() {
    MenuRewardsControllerBase::AnimationCompleted();
    Manager().ControlAvailability();
    Send<ProgressiveEventRewardGiven>();
}

}  // namespace od
