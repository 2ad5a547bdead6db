#pragma once

#include "app/manager.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/unlocks/unlockable.hpp"
#include "engine/scene/component.hpp"
#include "features/wheel/wheel_rewards.hpp"

namespace od {

/// The reward wheel: a free spin every so many hours and, in between, a few spins for adverts. A spin pays when it
/// starts; the state moves on, and the reward is shown, when the wheel has stopped.
class WheelManager final : public Component, public IManager, public IUnlockable {
public:
    bool Locked() const override;
    bool Available() const override;
    std::optional<UnlockConditionsToBeOrd> UnlockConditions() const override;
    void Unlock() override;
    void Lock() override;

    // Both exist once the remote values have loaded.
    const WheelRewardSaveItem& CurrentFreeReward() const;
    const WheelRewardSaveItem& CurrentRvReward() const;
    /// Local time.
    DateTime NextFreeSpinDate() const;
    /// What countdowns aim at: a moment later, so that none ends before the spin is there.
    DateTime CountdownDate() const;
    WheelSpinState SpinState() const { return _spinState; }
    bool IsFreeSpinAvailable() const { return _spinState == WheelSpinState::FreeSpinAvailable; }

    /// Spends the spin on offer, grants its prize and answers the slice that won.
    int GiveReward();
    /// The spin that `WheelSpinUIStarted` announced will not happen.
    void CancelSpin();

    void OnCreate() override;
    void OnRemoteConfigLoaded() override;
    void Initialize() override;

private:
    WheelSpinState DueState() const;
    void CalculateSpinState(bool announce);
    Routine FreeSpinTimer();
    DiffInfo SpendFreeSpin();
    DiffInfo SpendRvSpin();
    void OnSpinFinished();

    WheelSpinController _spinController;
    WheelList _freeRewards;
    WheelList _rvRewards;
    WheelSpinState _spinState = WheelSpinState::None;
    RoutineHandle _freeSpinTimerRoutine;
    bool _isSpinning = false;
};

}  // namespace od
