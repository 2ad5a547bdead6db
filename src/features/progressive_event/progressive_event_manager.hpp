#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/manager.hpp"
#include "app/unlocks/unlockable.hpp"
#include "engine/scene/component.hpp"
#include "features/progressive_event/progressive_event_info.hpp"
#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

struct ProgressiveEventRemoteConfig {
    OD_REMOTE_KEY_CHECKED(std::string, ProgressiveEventUnlockConditionsJson, UnlockConditionsToBeOrd::Check,
                          R"({"or":[{"and":[{"type":"100","count":8}]}]})");
    /// Switching it off lets a running event go on.
    OD_REMOTE_KEY(bool, ProgressiveEventAvailable, true);
    /// Takes the place of assets/data/progressive_event/ProgressiveEventEndless.json.
    OD_REMOTE_KEY(std::string, ProgressiveEndlessEventListJson);
};

/// Has the menu open the chests that these missions have earned, each in its turn.
void OfferChests(std::span<const ProgressiveEventMission> missions);

/// A collection goal that lasts some days: one kind of fruit fills a ladder of missions, each with a reward. There is
/// always a current event, also while the feature is locked; it is final once remote values have loaded.
class ProgressiveEventManager final : public Component, public IManager, public IUnlockable {
public:
    bool IsAnyEventActive() const;
    bool IsEventCompleted() const;
    /// Whether the last addition completed a mission.
    bool IsAnyMissionCompletedAfterGame() const { return _isAnyMissionCompleted; }

    const ProgressiveEventInfo& CurrentEventInfo() const { return _current; }
    const ProgressiveEventMission& CurrentMission() const;
    ProgressiveEventMissionType CurrentMissionType() const { return _current.missionType; }
    /// A special event's own picture; none in the rotation.
    Sprite EventImage() const { return _eventImage; }
    int CurrentAmount() const;
    int TargetAmount() const { return CurrentMission().targetAmount; }
    const std::optional<AnyRewardData>& CurrentRewardData() const { return CurrentMission().rewardData; }
    int RewardAmount() const { return CurrentRewardData() ? (*CurrentRewardData())->amount : 0; }
    /// 0 to 1.
    float GetCurrentProgressPercentage() const;
    const std::vector<ProgressiveEventRewards>& GetCurrentRewards() const { return _rewards; }
    /// Empty while locked.
    const std::string& GetNameOfEvent() const;
    /// Local time.
    DateTime GetEndTime() const;

    /// At a level's end; the menu's bar shows the outcome.
    void AddAmountAndCheckProgress(const GameplayProgressiveEventData& data);
    /// During a level; each completed mission gets a banner, and its chest waits for the menu.
    void AddInGameProgressAndCheck(int amount);
    /// Resets and locks a feature that is switched off, unless its event is still being played.
    void ControlAvailability();

    bool Locked() const override;
    bool Available() const override { return ProgressiveEventRemoteConfig::ProgressiveEventAvailable; }
    std::optional<UnlockConditionsToBeOrd> UnlockConditions() const override;
    void Unlock() override;
    void Lock() override;

    void OnCreate() override;
    void OnRemoteConfigLoaded() override;
    void Initialize() override;

private:
    using Missions = std::vector<ProgressiveEventMission>;

    void SetEventInfo();
    void SetEndlessEventInfo(DateTime now);
    void UpdateNecessarySaveData();
    void StartNextEvent(DateRange window, bool isSpecial);
    void AnnounceUnlock() const;
    void ResetSave();
    void SetRewards(std::vector<ProgressiveEventRewards> rewards);
    /// Climbs the ladder, and answers the missions that this completed.
    Missions Climb(int amount);
    void MarkNextRewardClaimed();
    void GiveReward(const Missions& completed) const;

    ProgressiveEndlessEventInfoList _endless;
    /// In order of precedence.
    std::vector<ProgressiveEventSpecial> _specials;
    ProgressiveEventInfo _current;
    Sprite _eventImage;
    /// What analytics knows the current event's rewards by.
    std::string _reasonName;
    std::vector<ProgressiveEventRewards> _rewards;
    bool _isAnyMissionCompleted = false;
};

}  // namespace od
