#pragma once

#include <vector>

#include "app/saves/auto_save_data.hpp"
#include "engine/core/math.hpp"

namespace od {

/// A position as it is stored.
struct Point {
    float x = 0;
    float y = 0;
    float z = 0;
    OD_JSON_FIELDS(x, y, z);

    static Point From(Vec2 position) { return {position.x, position.y, 0}; }
    Vec2 ToVec2() const { return {x, y}; }
};

struct PieceSaveData {
    int index = 0;
    Point position;
    /// Made by a merge that was under way: it comes back as the merge makes it, not as a piece at rest.
    bool merging = false;
    OD_JSON_FIELDS(index, position, merging);
};

/// The board being played, the scores and a few lifetime counters. Each change is written at the end of its frame; the
/// board itself changes only with a snapshot, so what is stored is always one whole board, and it is saved in every
/// frame that changes a score.
struct OrchardropSaveData : AAutoSaveData<OrchardropSaveData> {
    // Stored, but not used by the merge game.
    static inline Auto<bool> IsLevelRepeatingActive = false;
    static inline Auto<int> CurrentLevelIndex = -1;
    static inline Auto<int> RandomLevelIndex = 0;

    /// The score of the current board.
    static inline Auto<int> lastScore = 0;
    /// How many stages the current board has opened.
    static inline Auto<int> lastStage = 0;
    static inline Auto<int> bestScore = 0;
    /// The best score before the current board beat it, and by how much it has.
    static inline Auto<int> lastSavedScore = 0;
    static inline Auto<int> userHighScoreDifference = 0;

    /// -1. A save of an older version has here the score and stage of its board, which it kept only as it last came
    /// to rest, and the score and stage go back to them with it.
    static inline Auto<int> settledScore = -1;
    static inline Auto<int> settledStage = -1;
    /// The pieces in play, from the origin of their box.
    static inline Auto<std::vector<PieceSaveData>> currentLevel;
    static inline Auto<PieceSaveData> currentInputPiece;
    /// The announced slot of the spawn pool, not a piece index; -1 for none.
    static inline Auto<int> nextPieceIndex = -1;
    static inline Auto<int> reachedMaxPieceIndex = -1;
    static inline Auto<int> bestMaxPieceIndex = -1;
    static inline Auto<bool> levelFail = false;
    /// Seconds played on the current board.
    static inline Auto<int> levelTime = 0;
    static inline Auto<bool> isWatermelonMerged = false;
    /// Pieces made on the current board by index; the last entry counts merges of the two largest.
    static inline Auto<std::vector<int>> createdFruits;
    /// Pieces of a bought start that are still to fall onto the current board.
    static inline Auto<int> startPiecesOwed = 0;

    static inline Auto<int> watermelonCount = 0;
    static inline Auto<int> mergedWatermelonCount = 0;
    /// Seconds played in all; it ticks every second, so it is written with the other fields' changes.
    static inline Later<int> totalPlayTime = 0;

    OD_SAVE_CLASS("Orchardrop.Game.OrchardropSaveData", Local, IsLevelRepeatingActive, CurrentLevelIndex,
                  RandomLevelIndex, lastScore, lastStage, bestScore, currentLevel, lastSavedScore,
                  userHighScoreDifference, currentInputPiece, nextPieceIndex, reachedMaxPieceIndex, bestMaxPieceIndex,
                  levelFail, levelTime, isWatermelonMerged, createdFruits, watermelonCount, mergedWatermelonCount,
                  totalPlayTime, settledScore, settledStage, startPiecesOwed);

    static void IncreaseWatermelonCount();
    static void IncreaseMergedWatermelonCount();
    /// By one second.
    static void IncreaseTotalPlayTime();
    /// Clears the counters of the current board.
    static void ResetLevelDependedData();
    /// The current board has beaten the best score that stood before it, and the best is its score.
    static bool IsNewBestScore();
};

}  // namespace od
