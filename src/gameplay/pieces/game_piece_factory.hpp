#pragma once

#include <string>

#include "app/signals/ui_signals.hpp"
#include "gameplay/pieces/game_piece.hpp"

namespace od {

/// Turns piece indexes into pieces of the player's set, and announces the look of the next piece.
class GamePieceFactory final : public Component {
public:
    void OnCreate() override;

    const GamePieceDataContainer& Container() const { return *_container; }
    int MaxIndex() const { return _container->MaxIndex(); }
    /// Both choose the set and announce the next piece in it; the first also stores the choice.
    void UpdateContainerById(const std::string& id);
    void UpdateContainerByIndex(int index);

    /// From the pool, with its physics off. `index` must be one of the set.
    GamePiece& CreateByIndex(int index) const;
    /// Nothing happens for an index outside the set.
    void UpdateGamePieceByIndex(GamePiece& piece, int index) const;
    void UpdatePieceAsRainbow(GamePiece& piece) const;
    /// Gives a piece, ordinary or rainbow, its look in the current set.
    void Reskin(GamePiece& piece) const;
    /// The nearest piece of the set for an index outside it.
    PieceVisuals GetItemVisualByIndex(int index) const;

    /// A factor on the size of every piece made from now on.
    float groupScaleFactor = 1;

private:
    void FireNextPieceChanged() const;

    const GamePieceDataContainer* _container = nullptr;
    int _nextPieceIndex = -1;
};

}  // namespace od
