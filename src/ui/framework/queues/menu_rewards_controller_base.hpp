#pragma once

#include <string>

#include "app/items/diff_info.hpp"
#include "app/rewards/menu_data.hpp"
#include "app/signals/ui_signals.hpp"
#include "engine/core/type_name.hpp"
#include "engine/scene/component.hpp"

namespace od {

/// What a controller animates; with the reason of the grant it decides when a reward plays.
enum class MenuRewardKind {
    Other,
    LevelChestProgress,
    StarChestProgress,
    TournamentRank,
    Gold,
    Health,
    PiggyBank,
    ProgressiveEvent,
    SkipItTicket,
};

/// Animates one kind of reward in the menu, from the node of the element that shows it. It announces each reward to
/// the sequencer, which has it played in its turn and waits for `AnimationCompleted`.
class MenuRewardsControllerBase : public Component {
public:
    /// Names its input block.
    std::string Id() const { return TypeName(typeid(*this)); }
    virtual MenuRewardKind Kind() const = 0;
    /// Whether the menu is locked from the grant to the end of the animation.
    virtual bool IsBlockingUI() const { return false; }

    /// Animates while its node is active, and else shows the outcome at once. An error is logged and completes it.
    virtual void Show(const MenuData& data);

protected:
    /// Sends `EnqueueReward`; `data` is shown when its turn comes.
    template <std::derived_from<MenuData> TData>
    void Announce(const DiffInfo& diff, TData data) {
        Send<EnqueueReward>(this, diff, Guard([this, data = std::move(data)] { Show(data); }));
    }

    // Both must lead to `AnimationCompleted`.
    virtual void Animate(const MenuData& data) = 0;
    virtual void InstantAnimate(const MenuData& data) = 0;
    /// An override refreshes its element first.
    virtual void AnimationCompleted();
};

}  // namespace od
