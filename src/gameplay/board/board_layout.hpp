#pragma once

#include "engine/scene/node.hpp"

namespace od {

/// The node layers of the board.
namespace board_layer {
inline constexpr int kScenery = 0;
inline constexpr int kGamePiece = 6;
inline constexpr int kSideWall = 7;
inline constexpr int kGround = 8;
/// Pieces on their way to the next stage. Touching a piece, a side wall or the ground ends the flight.
inline constexpr int kFlyingGamePiece = 9;
inline constexpr int kDoor = 10;
/// The unseen walls that keep pieces in the column above and between the boxes.
inline constexpr int kChuteWall = 11;
/// Particles and pop-up texts, which stay lit with the pieces while the board is dimmed.
inline constexpr int kEffects = 12;
/// What flies between the interface and the board. The level's camera leaves it out.
inline constexpr int kOverInterface = 13;
inline constexpr LayerMask kUnderInterface = ~LayerBit(kOverInterface);
}  // namespace board_layer

/// What is drawn over what on the board.
namespace board_order {
inline constexpr int kBoxBack = -15;
inline constexpr int kBoxShade = -14;
inline constexpr int kBoxTrim = -13;
inline constexpr int kAimLine = -5;
inline constexpr int kDoor = -4;
inline constexpr int kBoxFrame = -3;
inline constexpr int kLock = -2;
inline constexpr int kPieceOutline = -1;
/// A face is one above its piece.
inline constexpr int kPiece = 0;
inline constexpr int kFinishLine = 3;
inline constexpr int kDropper = 4;
inline constexpr int kUnlockingPiece = 10;
inline constexpr int kParticles = 15;
inline constexpr int kComboText = 20;
}  // namespace board_order

/// The measures of a box in world units, from its origin. The art under `assets/art/board/` is drawn to them.
namespace board_layout {
inline constexpr float kArtPixelsPerUnit = 160;
/// From wall to wall, and from the floor to above the spawn point.
inline constexpr Rect kLevelRect{{-3, -4}, {6, 8}};
inline constexpr float kSpawnOffset = 1.05f;
inline constexpr float kFailLineOffset = 1.9f;
/// How far an aimed piece keeps from the walls.
inline constexpr float kWallSideOffset = 0.02f;
/// What the staged and the U-shaped box take off the width for aiming.
inline constexpr Insets kAimInsets = Insets::Symmetric(0.075f, 0);
/// The part of the level rectangle that has a back and sides.
inline constexpr Rect kBoxRect{kLevelRect.min, {6, 6.25f}};
/// What the camera keeps clear of the HUD: the box with its lock and the dropper.
inline constexpr Rect kFramedRect = Rect::Between({-3.55f, -4.95f}, {3.55f, 4.38f});
/// How high the walls reach.
inline constexpr float kChuteTop = 25;
inline constexpr Vec2 kGravity{0, -18};
}  // namespace board_layout

struct BoardHelper {
    /// The height of the middle of the box being played.
    static inline float BoxPositionY = 0;
};

}  // namespace od
