#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/rewards/gameplay_data.hpp"

namespace od {

/// What the board asks of the features above it: `Use<BoardFeatures>()`. Each feature plugs in its own answers.
struct BoardFeatures {
    /// The piece set that the player chose; empty for none.
    std::function<std::string()> currentSkinId = [] { return std::string(); };
    std::function<void(const std::string&)> storeSkinId = [](const std::string&) {};
    /// The piece index whose creation counts for the tournament, while one runs or the feature is still locked.
    std::function<std::optional<int>()> tournamentFruitIndex = [] { return std::optional<int>(); };
    /// What the progressive event collects; `None` while it is locked.
    std::function<ProgressiveEventMissionType()> missionType = [] { return ProgressiveEventMissionType::None; };
};

}  // namespace od
