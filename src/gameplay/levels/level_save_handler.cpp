/*
 * Copies a board snapshot into the saved fields and builds a board from them again. Each save also
 * marks the score and stage that belong to that board, and a load rolls the running values back to
 * those marks.
 */
#include "gameplay/levels/level_save_handler.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/saturating.hpp"

namespace od::LevelSaveHandler {

using Saved = OrchardropSaveData;

void SaveCurrentLevel(LevelSnapshot snapshot) {
    // From the bottom up, then left to right, whatever order the pieces came in.
    std::ranges::stable_sort(snapshot.pieces, {},
                             [](const PieceSaveData& piece) { return std::pair(piece.position.y, piece.position.x); });
    Saved::currentInputPiece = snapshot.pieceToDrop;
    Saved::currentLevel = std::move(snapshot.pieces);
    Saved::nextPieceIndex = snapshot.nextPieceIndex;
    Saved::reachedMaxPieceIndex = snapshot.reachedMaxPieceIndex;
    Saved::levelFail = snapshot.isLevelFail;
    Saved::levelTime = snapshot.playTime;
    Saved::startPiecesOwed = snapshot.startPiecesOwed;
    Saved::settledScore = *Saved::lastScore;
    Saved::settledStage = *Saved::lastStage;

    // The counts add to running totals, so one snapshot saved twice would count twice. Totals {5,
    // 2} and new counts {1, 0, 3} grow to {5, 2, 0} and become {6, 2, 3}.
    std::vector<int>& created = Saved::createdFruits.Edit();
    created.resize(std::max(created.size(), snapshot.createdPieces.size()));
    std::transform(snapshot.createdPieces.begin(), snapshot.createdPieces.end(), created.begin(), created.begin(),
                   SaturatingAdd);
}

std::optional<LevelSaveData> LoadCurrentLevel() {
    if ((Saved::currentLevel->empty() && Saved::startPiecesOwed <= 0) || Saved::levelFail) return std::nullopt;
    // The score and stage are saved as they change, the board only when it rests.
    if (Saved::settledScore >= 0) Saved::lastScore = *Saved::settledScore;
    // A negative mark leaves the running value alone.
    if (Saved::settledStage >= 0) Saved::lastStage = *Saved::settledStage;
    return LevelSaveData{*Saved::currentInputPiece, *Saved::currentLevel, Saved::nextPieceIndex,
                         Saved::reachedMaxPieceIndex, Saved::startPiecesOwed};
}

void SaveWatermelonMerge(bool isMerged) {
    Saved::isWatermelonMerged = isMerged;
}

void SaveBestMaxIndex(int index) {
    Saved::bestMaxPieceIndex = index;
}

}  // namespace od::LevelSaveHandler
