#pragma once

#include <string>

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

/// Animates one kind of reward in the menu. It sends `EnqueueReward` with itself when there is something to show, and
/// `MenuRewardAnimationCompleted` once for each such reward when it has been played.
class MenuRewardsControllerBase : public Component {
public:
    /// Names its input block.
    std::string Id() const { return TypeName(typeid(*this)); }
    virtual MenuRewardKind Kind() const = 0;
    /// Whether the menu is locked from the grant to the end of the animation.
    virtual bool IsBlockingUI() const { return false; }
};

}  // namespace od
