#pragma once

#include <optional>

#include "gameplay/levels/level_base.hpp"

namespace od {

/// Hosts one level at a time, made by one of the level controllers under its node.
class MultipleLevelManager final : public Component {
public:
    void InitializeControllers();
    /// Clears the current level and prepares a new one. Throws unless exactly one controller serves the kind.
    LevelBase& PrepareLevel(GameBaseType levelType, bool isRetry);
    void StartLevel();
    /// Pauses the level, which stays prepared behind the menu.
    void ReturnToMenu();
    void ClearActiveLevel();
    void UpdateRetryStatus(bool isRetry);

    /// Null while there is none.
    LevelBase* CurrentLevel() const { return _currentLevel.Get(); }
    /// Those of the controller that was chosen last.
    std::optional<LevelControllerProperties> CurrentProperties() const;

    Event<LevelStatus> OnLevelStatusChanged;

private:
    LevelControllerBase& ControllerFor(GameBaseType levelType) const;

    Handle<LevelControllerBase> _levelController;
    Handle<LevelBase> _currentLevel;
    Scope _whileStarted;
};

}  // namespace od
