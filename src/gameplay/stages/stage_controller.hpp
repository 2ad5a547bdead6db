#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "gameplay/stages/stage_area.hpp"

namespace od {

/// Knows which stage is played, builds each box as it is reached, and runs unlock processes one at a time.
class StageController final : public Component {
public:
    /// How far each box lies below the one before.
    static constexpr float kStageYOffset = 17;

    /// `lockIndexes` has the lock piece of every stage. Play starts in the first whose lock lies above `savedMaxIndex`.
    StageController(std::vector<int> lockIndexes, int savedMaxIndex);
    void OnCreate() override;

    int StageCount() const { return static_cast<int>(_lockIndexes.size()); }
    int CurrentStageIndex() const { return _currentStageIndex; }
    /// The last stage has no lock.
    bool IsLastStage() const { return _currentStageIndex == StageCount() - 1; }
    int LockItemIndex() const { return _lockIndexes[_currentStageIndex]; }
    StageArea& CurrentStageArea() const { return *_currentArea; }

    bool OpensStage(int mergedPieceIndex) const { return !IsLastStage() && mergedPieceIndex == LockItemIndex(); }
    /// Runs `process` at the end of a frame, after those before it. It is dropped when one for the current stage is
    /// queued or running.
    void AddStageUnlockProcess(std::function<Routine()> process);
    void IncreaseStage();
    /// Takes down the boxes above the current one.
    void RemovePassedStages();

private:
    struct UnlockProcess {
        int stageIndex = 0;
        std::function<Routine()> run;
    };

    void CreateStageArea(Vec2 position);
    Routine QueueLoop();

    std::vector<int> _lockIndexes;
    int _currentStageIndex = 0;
    Handle<StageArea> _currentArea;
    /// The running process stays at the front until it ends.
    std::deque<UnlockProcess> _processes;
    RoutineHandle _queueLoop;
};

}  // namespace od
