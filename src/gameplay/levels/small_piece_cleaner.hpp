#pragma once

#include <vector>

#include "engine/scene/scope.hpp"

namespace od {

class GamePiece;

/// Pops the smallest pieces off a frozen board, one by one.
class SmallPieceCleaner final : public Scope {
public:
    /// Pieces up to this index always go.
    void SetMinIndex(int minIndex) { _minIndex = minIndex; }
    bool IsClearing() const { return _isClearing; }

    /// Sorts `pieces` by index and takes pieces out of it until `OnSmallPiecesCleared`, which may be raised before this
    /// returns. False while a clearing is under way.
    bool ClearSmallPieces(std::vector<GamePiece*>& pieces);
    /// The pieces of these that `ClearSmallPieces` would take.
    std::vector<GamePiece*> PiecesToClear(std::vector<GamePiece*> pieces) const;

    Event<> OnSmallPiecesCleared;

private:
    /// Whether the first of `pieces`, sorted by index, goes after `removed` have.
    bool TakesSmallest(const std::vector<GamePiece*>& pieces, int removed) const;
    Routine ClearingRoutine(std::vector<GamePiece*>* pieces);

    int _minIndex = 3;
    bool _isClearing = false;
};

}  // namespace od
