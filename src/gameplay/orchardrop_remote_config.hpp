#pragma once

#include <string>
#include <vector>

#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

/// The tuning of the merge game.
struct OrchardropRemoteConfig {
    static constexpr int kDefaultInitialMaxIndex = 3;
    static constexpr float kDefaultDrag = 0.3f;
    static constexpr float kDefaultDropGravityScale = 1;
    static constexpr int kDefaultStartWithPieceCount = 30;
    static std::vector<int> DefaultStartWithPieceIds() { return {0, 1, 2, 3}; }
    // Past these a dropped piece would never land, or would strike the pile so hard that it flies above the fail line
    // and ends the level at its first drops; or the box would fill for ever. Found by playing levels of 40 drops.
    static constexpr float kMostDrag = 20;
    static constexpr float kMostAngularDrag = 1000;
    static constexpr float kMostFriction = 100;
    static constexpr float kLeastGravityScale = 0.01f;
    static constexpr float kMostGravityScale = 20;
    static constexpr float kMostImpulseForce = 50;
    static constexpr int kMostStartPieces = 500;
    /// An endless level that spawns more kinds than this from its first drop fills its box in a few dozen drops.
    static constexpr int kMostInitialMaxIndex = 6;

    OD_REMOTE_KEY(bool, IsStagedLevelActive, true);
    OD_REMOTE_KEY(bool, IsUShapeEnabled, false);
    OD_REMOTE_KEY(bool, IsFailLineEnabled, true);
    OD_REMOTE_KEY(bool, IsNextPieceVisible, true);
    OD_REMOTE_KEY(bool, CanStageUnlockPieceBeDestroy, false);
    OD_REMOTE_KEY(bool, MergedPieceAnimationEnabled, false);
    /// 0 switches dark mode on at the first start.
    OD_REMOTE_KEY(int, GameplayBackgroundType, 0);
    /// The piece set of a player who has chosen none.
    OD_REMOTE_KEY(std::string, NewGamePieceDataType, "5016ebe9-f961-47d2-a1de-cd6a62cba8cb");
    /// How many kinds an endless level spawns at first.
    OD_REMOTE_KEY_WITHIN(int, InitialMaxIndex, 1, kMostInitialMaxIndex, kDefaultInitialMaxIndex);
    /// The smallest piece whose first appearance is announced.
    OD_REMOTE_KEY_WITHIN(int, NewPieceUnlockIndex, 0, sdk::kNoMost, 6);
    /// How much farther than the finger a dragged piece moves.
    OD_REMOTE_KEY(float, InputMoveSpeed, 2);

    /// A clearing takes this many pieces whatever their size, but always leaves `ClearSmallPiecesMinCount`.
    OD_REMOTE_KEY_WITHIN(float, ClearSmallPiecesObjectCount, 0, sdk::kNoMost, 10);
    OD_REMOTE_KEY_WITHIN(int, ClearSmallPiecesMinCount, 0, sdk::kNoMost, 2);

    OD_REMOTE_KEY_WITHIN(float, AngularDrag, 0, kMostAngularDrag, 4.5f);
    /// Past about 5 a dropped piece falls at the board's least speed, and more drag slows only the pile.
    OD_REMOTE_KEY_WITHIN(float, Drag, 0, kMostDrag, kDefaultDrag);
    OD_REMOTE_KEY_WITHIN(float, Friction, 0, kMostFriction, 0.1f);
    OD_REMOTE_KEY_WITHIN(float, Bounciness, 0, 1, 0.25f);
    /// Downwards, at a drop; with `ForceIgnoreMass` every piece starts equally fast. No drop starts faster than about
    /// 10.5, the fastest fall that the board allows at the spawn point, so with it the key acts up to there.
    OD_REMOTE_KEY_WITHIN(float, ImpulseForce, 0, kMostImpulseForce, 0);
    OD_REMOTE_KEY(bool, ForceIgnoreMass, true);
    /// From the drop to the first contact.
    OD_REMOTE_KEY_WITHIN(float, DropGravityScale, kLeastGravityScale, kMostGravityScale, kDefaultDropGravityScale);

    // Accepted but not read: sizes and masses come from the stage parameters.
    OD_REMOTE_KEY(float, MinimumMass, 1);
    OD_REMOTE_KEY(float, MaximumMass, 8);
    OD_REMOTE_KEY(int, MassEase, 0);
    OD_REMOTE_KEY(float, MinimumSize, 0.15f);
    OD_REMOTE_KEY(float, MaximumSize, 1.1f);
    OD_REMOTE_KEY(int, SizeEase, 1001);

    OD_REMOTE_KEY(bool, IsPieceUnlockRewardedEnabled, true);
    /// The pieces whose unlock brings a rewarded offer.
    OD_REMOTE_KEY(std::vector<int>, PieceUnlockRewardedTriggerOrder, 6, 7, 8, 9, 10, 11);
    OD_REMOTE_KEY_WITHIN(int, StartWithPieceRewardedCount, 0, kMostStartPieces, kDefaultStartWithPieceCount);
    OD_REMOTE_KEY(std::vector<int>, StartWithPieceRewardedIds, DefaultStartWithPieceIds());
    OD_REMOTE_KEY_WITHIN(int, StartingGold, 0, sdk::kNoMost, 100);
    /// By the highest piece reached: below 7, below 10, and from 10 on.
    OD_REMOTE_KEY(std::vector<int>, GoldEarningsPerLevel, 5, 10, 15);
    OD_REMOTE_KEY_WITHIN(int, KeepPlayingGoldPrice, 0, sdk::kNoMost, 100);

    /// Logs each value with which the board could not be played, and puts its default back.
    static void ReplaceUnusableValues(int pieceCount);
};

}  // namespace od
