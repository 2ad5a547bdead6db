#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "sdk/core/save/save_class.hpp"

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
    OD_JSON_FIELDS(index, position);
};

/// The board being played, the scores and a few lifetime counters. It announces no change, so it is written when the
/// game is paused, loses focus or quits.
struct OrchardropSaveData {
    // Stored, but not used by the merge game.
    static inline bool IsLevelRepeatingActive = false;
    static inline int CurrentLevelIndex = -1;
    static inline int RandomLevelIndex = 0;

    /// The score of the current board.
    static inline int lastScore = 0;
    /// How many stages the current board has opened.
    static inline int lastStage = 0;
    static inline int bestScore = 0;
    /// The best score before the current board beat it, and by how much it has.
    static inline int lastSavedScore = 0;
    static inline int userHighScoreDifference = 0;

    /// The pieces in play, from the origin of their box.
    static inline std::vector<PieceSaveData> currentLevel;
    static inline PieceSaveData currentInputPiece;
    /// The announced slot of the spawn pool, not a piece index; -1 for none.
    static inline int nextPieceIndex = -1;
    static inline int reachedMaxPieceIndex = -1;
    static inline int bestMaxPieceIndex = -1;
    static inline bool levelFail = false;
    /// Seconds played on the current board.
    static inline int levelTime = 0;
    static inline bool isWatermelonMerged = false;
    /// Pieces made on the current board by index; the last entry counts merges of the two largest.
    static inline std::vector<int> createdFruits;

    static inline int watermelonCount = 0;
    static inline int mergedWatermelonCount = 0;
    static inline int totalPlayTime = 0;

    OD_SAVE_CLASS("Orchardrop.Game.OrchardropSaveData", Local, IsLevelRepeatingActive, CurrentLevelIndex,
                  RandomLevelIndex, lastScore, lastStage, bestScore, currentLevel, lastSavedScore,
                  userHighScoreDifference, currentInputPiece, nextPieceIndex, reachedMaxPieceIndex, bestMaxPieceIndex,
                  levelFail, levelTime, isWatermelonMerged, createdFruits, watermelonCount, mergedWatermelonCount,
                  totalPlayTime);

    static void IncreaseWatermelonCount();
    static void IncreaseMergedWatermelonCount();
    /// By one second.
    static void IncreaseTotalPlayTime();
    /// Clears the counters of the current board.
    static void ResetLevelDependedData();
};

}  // namespace od
