#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/scene/node.hpp"

namespace od {

OD_ENUM(GameType, Standard = 0);
/// The kind of level: one endless box, or a column of stages.
OD_ENUM(GameBaseType, Orchardrop = 0, StagedOD = 1);
OD_ENUM(LevelStatus, None = 0, Started = 1, FinishSuccess = 2, FinishFail = 3, Cleared = 4);

/// One play of a level. It is prepared behind the menu, and may be paused and started again any number of times.
class LevelBase : public Component {
public:
    virtual void PrepareLevel() = 0;
    virtual void StartLevel() = 0;
    /// True for a success.
    virtual void FinishLevel(bool result) = 0;
    virtual void PauseLevel() = 0;
    virtual void SaveLevel() = 0;
    /// Lets a failed level go on.
    virtual void ResetForKeepPlayingLevel() = 0;

    Event<> OnLevelPrepared;
    Event<> OnLevelStarted;
    Event<bool> OnLevelFinished;
};

struct LevelControllerProperties {
    GameType gameType = GameType::Standard;
    /// The kind of level that the controller serves.
    GameBaseType levelType = GameBaseType::Orchardrop;
    bool isRetry = false;
};

/// Makes a fresh level of its kind for every play, under its own node, and relays that level's events.
class LevelControllerBase : public Component {
public:
    explicit LevelControllerBase(GameBaseType levelType) : properties{.levelType = levelType} {}

    /// Once, when the remote configuration is final.
    virtual void Initialize() {}
    /// In place of the active level; the new one is not prepared yet.
    LevelBase& CreateLevel();
    /// Destroys the active level at once.
    void ClearActiveLevel();

    LevelControllerProperties properties;
    Event<LevelBase*> OnLevelPrepared;
    Event<LevelBase*> OnLevelStarted;
    Event<LevelBase*, bool> OnLevelFinished;

protected:
    /// Adds a level to `node`, with the data it is to be prepared from.
    virtual LevelBase& AddLevel(Node& node) = 0;

private:
    Handle<LevelBase> _activeLevel;
    Scope _relays;
};

}  // namespace od
