#pragma once

#include <optional>
#include <vector>

namespace od {

/// Draws the pieces to drop from a pool of indexes, always one ahead so that the next can be shown. The slot of the
/// announced piece goes into the save class with the board's snapshot, and comes back with it.
class SpawnSystem {
public:
    /// `pool` must not be empty.
    explicit SpawnSystem(std::vector<int> pool);

    /// Answers the piece that was announced and announces another. With `maxIndex`, the pool first grows towards it.
    int GetNextPieceIndex(std::optional<int> maxIndex);
    /// The announced piece still comes; the ones after it are drawn from `pool`.
    void UpdateSpawnPool(std::vector<int> pool);
    /// Draws and announces a piece.
    void AdjustNextPiece();
    /// Announces a restored board's slot. `maxIndex` gives the pool the growth that it had when the slot was saved.
    void SetNextPieceFromSave(int slot, std::optional<int> maxIndex);
    static void ResetNextPieceFromSave();
    /// -1 while none is announced.
    int NextSlot() const { return _nextSlot.value_or(-1); }
    /// The piece that `GetNextPieceIndex` will answer, if one is announced.
    std::optional<int> PeekNextPieceIndex() const;

private:
    bool IsSlot(int slot) const { return slot >= 0 && slot < std::ssize(_spawnPool); }
    void Grow(int maxIndex);
    void Announce(int slot);

    std::vector<int> _spawnPool;
    std::optional<int> _nextSlot;
    /// The piece that was announced from a pool since replaced.
    std::optional<int> _keptOverIndex;
};

}  // namespace od
