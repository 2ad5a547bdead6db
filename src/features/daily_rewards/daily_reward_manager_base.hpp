#pragma once

#include "app/items/diff_info.hpp"
#include "app/manager.hpp"
#include "app/saves/auto_save_data.hpp"
#include "app/unlocks/unlockable.hpp"
#include "engine/core/date_time.hpp"
#include "engine/scene/component.hpp"

namespace od {

/// A calendar of rewards, brought up to date on entering the menu and at midnight.
class DailyRewardManagerBase : public Component, public IUnlockable, public IManager {
public:
    /// Today's place in the calendar, from 0.
    virtual int CurrentRewardDay() const = 0;
    /// Whether the calendar has to start again.
    virtual bool Overdue() const = 0;
    /// Starts it today.
    virtual void Reset() = 0;
    /// Does nothing while locked.
    virtual void Refresh() = 0;

    bool Locked() const final { return !*_unlocked; }
    void Unlock() final;
    void Lock() final;

    void OnCreate() override;
    void OnRemoteConfigLoaded() final;
    void Initialize() final;

protected:
    /// `unlocked` is the saved flag.
    explicit DailyRewardManagerBase(AutoRef<bool> unlocked) : _unlocked(unlocked) {}

    /// Calendar days between that date and today, in whichever direction.
    static int DaysFrom(DateTime startDate);
    static DiffInfo ClaimReason(std::string calendar, int day);

private:
    virtual void HandleRemoteLoad() = 0;

    AutoRef<bool> _unlocked;
    bool _remoteLoaded = false;
};

}  // namespace od
