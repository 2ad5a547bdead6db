/*
 * Adds up the time a level has been open to a drop and, once that reaches the current aim time,
 * picks an x and sends a snap and a drop there. Matching rates evenly spaced places, treating
 * pieces as circles and the fall as straight down. Places and waits come from one seeded
 * generator, so an added or reordered draw changes the rest of a run.
 */
#include "players/scripted_player.hpp"

#include <limits>

#include "engine/render/camera.hpp"
#include "gameplay/board/board_layout.hpp"
#include "gameplay/levels/merge_level.hpp"
#include "gameplay/pieces/game_piece.hpp"

namespace od::players {
namespace {

using board_layout::kLevelRect;

/// Sometimes over a second: the endless level checks for a fail only when no drop comes for that long.
constexpr float kQuickestAim = 0.3f, kSlowestAim = 1.3f;
constexpr int kPlacesTried = 24;
/// How far a finger misses, in world units.
constexpr float kAimError = 0.08f;

/// How good a drop at `x` looks, by what the piece would meet first and how high up.
float RateDrop(const MergeLevel& level, float x) {
    // Other ratings are about minus a height, so a match wins as long as heights stay small next
    // to 100.
    constexpr float kMatchBonus = 100, kNextUpBonus = 1.5f, kBuryingPenalty = 1;
    const GamePiece& held = *level.CurrentPiece();
    float height = level.StagePosition().y + kLevelRect.min.y + held.Radius();
    const GamePiece* met = nullptr;
    for (const GamePiece* piece : level.GamePiecesInUse()) {
        const float reach = piece->Radius() + held.Radius();
        const float across = piece->Position().x - x;
        if (std::abs(across) >= reach) continue;
        // The centres are `reach` apart at contact: with a reach of 1 and 0.6 across, the held
        // centre stops 0.8 above the other.
        const float touchHeight = piece->Position().y + std::sqrt(reach * reach - across * across);
        if (touchHeight > height) {
            height = touchHeight;
            met = piece;
        }
    }
    if (!met) return -height;
    const int step = met->DataIndex() - held.DataIndex();
    if (step == 0) return kMatchBonus - std::abs(met->Position().x - x);
    return -height + (step == 1 ? kNextUpBonus : 0) - (step < 0 ? kBuryingPenalty : 0);
}

}  // namespace

void ScriptedPlayer::Play(const MergeLevel& level) {
    const bool mayDrop = level.CanDrop() && !level.IsFailed() && level.CurrentGameState() != GameState::BoardClearing;
    // One frame closed to drops starts the count again, so only unbroken time adds up.
    _secondsLooked = mayDrop ? _secondsLooked + Time::Delta() : 0;
    if (_secondsLooked < _secondsToAim) return;

    const float viewportX = level.LevelCamera().WorldToViewport({ChooseX(level), 0}).x;
    Send<SnapGameItem>(viewportX);
    Send<DropItem>(viewportX);
    ++_dropCount;
    _secondsLooked = 0;
    _secondsToAim = _random.Range(kQuickestAim, kSlowestAim);
}

float ScriptedPlayer::ChooseX(const MergeLevel& level) {
    const float reach = kLevelRect.size.x / 2 - level.CurrentPiece()->Radius();
    if (_strategy == Strategy::Random) return _random.Range(-reach, reach);

    float bestX = 0;
    // Ratings are mostly negative, so `min()`, the smallest positive float, would not do.
    float bestRating = std::numeric_limits<float>::lowest();
    for (int place = 0; place <= kPlacesTried; ++place) {
        const float x = Lerp(-reach, reach, static_cast<float>(place) / kPlacesTried);
        // Ties keep the leftmost place, so an empty board, where all rate alike, gives `-reach`.
        if (const float rating = RateDrop(level, x); rating > bestRating) {
            bestRating = rating;
            bestX = x;
        }
    }
    return bestX + _random.Range(-kAimError, kAimError);
}

}  // namespace od::players
