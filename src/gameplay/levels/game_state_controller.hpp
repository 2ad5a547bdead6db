#pragma once

#include "gameplay/gameplay_signals.hpp"

namespace od {

/// Holds the board's state and announces its changes.
class GameStateController {
public:
    GameState CurrentGameState() const { return _state; }

    /// Only a forced change ends `StageChanging`.
    void ChangeGameState(GameState state, bool forceUpdate = false) {
        if (state == _state || (_state == GameState::StageChanging && !forceUpdate)) return;
        _state = state;
        Send<GameStateChanged>(state);
    }

private:
    GameState _state = GameState::Idle;
};

}  // namespace od
