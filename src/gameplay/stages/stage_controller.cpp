/*
 * Tracks the stage in play, adds a box for it and runs queued unlock processes in turn. Passed
 * boxes stay until `RemovePassedStages`. The saved `lastStage` picks the visuals and may be ahead
 * of `_currentStageIndex`, which picks the lock.
 */
#include "gameplay/stages/stage_controller.hpp"

#include <algorithm>

#include "engine/core/saturating.hpp"
#include "engine/scene/engine.hpp"
#include "gameplay/orchardrop_save_data.hpp"

namespace od {

// With locks 7, 9, 10 and a saved 9, the loop passes 7 and 9 and stops at index 2, the last stage.
// `lockIndexes` needs at least one entry.
StageController::StageController(std::vector<int> lockIndexes, int savedMaxIndex)
    : _lockIndexes(std::move(lockIndexes)) {
    while (!IsLastStage() && savedMaxIndex >= LockItemIndex()) ++_currentStageIndex;
}

void StageController::OnCreate() {
    // A board saved between the lock piece's merge and the door's opening comes back a stage further on.
    OrchardropSaveData::lastStage = std::max(*OrchardropSaveData::lastStage, _currentStageIndex);
    CreateStageArea({});
}

void StageController::CreateStageArea(Vec2 position) {
    const StageVisuals& visuals = Use<StageVisualSets>().ForStage(OrchardropSaveData::lastStage);
    _currentArea = GetNode().AddChild("Stage").SetLocalPosition(position).Add<StageArea>(visuals);
    if (IsLastStage()) _currentArea->Lock().Disable();
}

void StageController::AddStageUnlockProcess(std::function<Routine()> process) {
    if (std::ranges::find(_processes, _currentStageIndex, &UnlockProcess::stageIndex) != _processes.end()) return;
    _processes.push_back({_currentStageIndex, std::move(process)});
    if (!_queueLoop.IsActive()) Restart(_queueLoop, QueueLoop());
}

Routine StageController::QueueLoop() {
    while (!_processes.empty()) {
        co_await EndOfFrame();
        co_await _processes.front().run();
        // Removed only now: the routine may still use what its function captured, and
        // `AddStageUnlockProcess` must still find the stage taken.
        _processes.pop_front();
    }
}

void StageController::IncreaseStage() {
    OrchardropSaveData::lastStage = SaturatingAdd(OrchardropSaveData::lastStage, 1);
    // Raised before the box is built, which asks `IsLastStage` whether to disable the lock.
    ++_currentStageIndex;
    CreateStageArea(_currentArea->GetNode().LocalPosition() - Vec2(0, kStageYOffset));
}

void StageController::RemovePassedStages() {
    for (const auto& area : GetNode().Children()) {
        if (area.get() != &_currentArea->GetNode()) area->Destroy();
    }
}

}  // namespace od
