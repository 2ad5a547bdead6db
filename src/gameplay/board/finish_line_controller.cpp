/*
 * Judges the pile by its highest piece centre, fades the warning line to match and signals whether
 * small pieces may be cleared. Initialize must first give it the heights of the box being played,
 * since the thresholds are measured from the middle of that box.
 */
#include "gameplay/board/finish_line_controller.hpp"

#include <limits>

#include "gameplay/board/board_art.hpp"
#include "gameplay/gameplay_signals.hpp"
#include "gameplay/orchardrop_remote_config.hpp"
#include "gameplay/pieces/game_piece.hpp"

namespace od {
namespace {

constexpr Color kFirstColor = Color::Hex(0xFFC531);
constexpr Color kSecondColor = Color::Hex(0xFF4438);
/// How far above the middle of the box the highest piece's centre brings each colour.
constexpr float kYellowOffset = 1.3f;
constexpr float kRedOffset = 2.1f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void FinishLineController::OnCreate() {
    _line = AddBoardArt(GetNode(), "board/fail_line", {}, board_order::kFinishLine);
    _line->SetColor(kFirstColor.WithAlpha(0));
}

void FinishLineController::Initialize(float lineY, float boxPositionY) {
    GetNode().SetPosition({GetNode().Position().x, lineY});
    _boxPositionY = boxPositionY;
}

void FinishLineController::FinishLineControl(const std::vector<GamePiece*>& pieces) {
    if (!OrchardropRemoteConfig::IsFailLineEnabled) return;
    // With no pieces this stays below both thresholds, so the line fades out and false is sent.
    float top = std::numeric_limits<float>::lowest();
    for (const GamePiece* piece : pieces) top = std::max(top, piece->Position().y);
    // A centre at or above the line itself changes nothing: the last look and the last signal
    // stand.
    if (top >= GetNode().Position().y) return;

    const bool isShown = top >= _boxPositionY + kYellowOffset;
    // With the middle of the box at 0, a top of 1.5 gives yellow and 2.1 gives red; at 1.0 the
    // colour is yellow with no alpha.
    const Color color = top >= _boxPositionY + kRedOffset ? kSecondColor : kFirstColor;
    _fade.Kill();
    _fade = Tweens().Tint(*_line, color.WithAlpha(isShown ? 1 : 0), kFadeSeconds);
    Send<EnableClearSmallPieces>(isShown);
}

}  // namespace od
