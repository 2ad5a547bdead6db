#pragma once

#include <optional>
#include <vector>

#include "gameplay/orchardrop_save_data.hpp"

namespace od {

/// A board as it is restored.
struct LevelSaveData {
    PieceSaveData pieceToDrop;
    std::vector<PieceSaveData> currentLevelPieces;
    /// The announced slot of the spawn pool.
    int nextPieceIndex = -1;
    int reachedMaxPieceIndex = 0;
    int startPiecesOwed = 0;
};

/// A board as it is saved.
struct LevelSnapshot {
    PieceSaveData pieceToDrop;
    /// From the origin of their box, in any order.
    std::vector<PieceSaveData> pieces;
    /// The announced slot of the spawn pool, -1 for none.
    int nextPieceIndex = -1;
    int reachedMaxPieceIndex = 0;
    bool isLevelFail = false;
    /// By index, since the last snapshot.
    std::vector<int> createdPieces;
    int playTime = 0;
    /// Bought and not yet fallen in.
    int startPiecesOwed = 0;
};

/// Carries the board to and from `OrchardropSaveData`.
namespace LevelSaveHandler {

void SaveCurrentLevel(LevelSnapshot snapshot);
/// Nothing when the saved board is empty and owed no pieces, or has failed; otherwise the score and stage go back to
/// that board's.
std::optional<LevelSaveData> LoadCurrentLevel();
void SaveWatermelonMerge(bool isMerged);
void SaveBestMaxIndex(int index);

}  // namespace LevelSaveHandler
}  // namespace od
