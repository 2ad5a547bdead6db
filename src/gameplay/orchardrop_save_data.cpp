#include "gameplay/orchardrop_save_data.hpp"

#include "engine/core/saturating.hpp"
#include "engine/scene/engine.hpp"
#include "gameplay/gameplay_signals.hpp"
#include "gameplay/pieces/game_piece_data.hpp"

namespace od {

void OrchardropSaveData::IncreaseWatermelonCount() {
    watermelonCount = SaturatingAdd(watermelonCount, 1);
    Send<WatermelonReached>(watermelonCount);
}

void OrchardropSaveData::IncreaseMergedWatermelonCount() {
    mergedWatermelonCount = SaturatingAdd(mergedWatermelonCount, 1);
    Send<TwoWatermelonsMerged>(mergedWatermelonCount);
}

void OrchardropSaveData::IncreaseTotalPlayTime() {
    constexpr int kSecondsBetweenReports = 10;
    totalPlayTime = SaturatingAdd(totalPlayTime, 1);
    if (totalPlayTime % kSecondsBetweenReports == 0) Send<PlayTimeReached>(totalPlayTime);
}

void OrchardropSaveData::ResetLevelDependedData() {
    levelTime = 0;
    createdFruits = Use<GamePieceFactoryData>().NewPieceCounters();
    isWatermelonMerged = false;
}

bool OrchardropSaveData::IsNewBestScore() {
    // A score brought back from an older save can lie below the best that the same board set before a crash.
    return userHighScoreDifference > 0 && lastScore >= bestScore;
}

}  // namespace od
