#pragma once

#include "app/manager.hpp"
#include "app/rewards/gameplay_data.hpp"
#include "engine/scene/component.hpp"

namespace od {

class ProgressiveEventManager final : public Component, public IManager {
public:
    bool IsAnyEventActive() const { return false; }
    ProgressiveEventMissionType CurrentMissionType() const { return ProgressiveEventMissionType::None; }

    // Progress made while no event runs is dropped.
    void AddInGameProgressAndCheck(int /*amount*/) {}
    void AddAmountAndCheckProgress(const GameplayProgressiveEventData& /*data*/) {}
};

}  // namespace od
