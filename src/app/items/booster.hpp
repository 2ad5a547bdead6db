#pragma once

#include <optional>

#include "engine/core/enum_names.hpp"
#include "engine/core/math.hpp"

namespace od {

OD_ENUM(Booster, None = 0, Shuffle = 1, Hammer = 2, Rainbow = 3);
OD_ENUM(BoosterUseFrom, InGame = 0, FailPanel = 1, TutorialPanel = 2);
OD_ENUM(BoosterUseFor, Use = 0, Continue = 1, Learn = 2);

/// One request to use a booster.
struct BoosterUsageParameters {
    Booster booster = Booster::None;
    BoosterUseFrom boosterUseFrom = BoosterUseFrom::InGame;
    BoosterUseFor boosterUseFor = BoosterUseFor::Use;
    bool isInstantUsing = false;
    /// Where the pressed widget is: in the viewport on the way in, in the world once the booster manager has it.
    std::optional<Vec2> initializePosition = {};
};

}  // namespace od
