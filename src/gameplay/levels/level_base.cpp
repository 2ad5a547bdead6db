/*
 * Swaps the active level for a fresh one and passes its events on with the level attached.
 */
#include "gameplay/levels/level_base.hpp"

namespace od {

LevelBase& LevelControllerBase::CreateLevel() {
    ClearActiveLevel();
    LevelBase* level = &AddLevel(GetNode().AddChild("Level"));
    _activeLevel = level;
    _relays.Listen(level->OnLevelPrepared, [this, level] { OnLevelPrepared.Raise(level); });
    _relays.Listen(level->OnLevelStarted, [this, level] { OnLevelStarted.Raise(level); });
    _relays.Listen(level->OnLevelFinished, [this, level](bool result) { OnLevelFinished.Raise(level, result); });
    return *level;
}

void LevelControllerBase::ClearActiveLevel() {
    // The relays go first, so nothing that the old level raises while it is destroyed reaches the
    // controller's listeners.
    _relays.Clear();
    if (_activeLevel) _activeLevel->GetNode().DestroyNow();
}

}  // namespace od
