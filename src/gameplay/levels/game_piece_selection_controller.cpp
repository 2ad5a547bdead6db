/*
 * Turns the pointer into one picked piece. Booster events switch the mode on and off; while it is
 * on, each update waits for a fresh press, moves the outline to the piece under the finger, and on
 * release announces the outlined piece to listeners.
 */
#include "gameplay/levels/game_piece_selection_controller.hpp"

#include "app/haptics/haptic_helper.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "gameplay/board/board_layout.hpp"
#include "gameplay/boosters/booster_manager.hpp"

namespace od {

GamePieceSelectionController::GamePieceSelectionController(Camera& camera) : _camera(camera) {}

void GamePieceSelectionController::OnCreate() {
    Listen(BoosterManager::OnBoosterInitialized, [this](Booster booster, const BoosterSpecs& /*specs*/) {
        // The rainbow changes the piece in hand, so there is no target to pick.
        if (booster != Booster::Rainbow) SetSelectionActive(true);
    });
    Listen(BoosterManager::OnBoosterDispose, [this] { SetSelectionActive(false); });
}

void GamePieceSelectionController::SetSelectionActive(bool active) {
    _isActive = active;
    _hasFreshPress = false;
    _activationFrame = Time::Frame();
    Select(nullptr);
}

void GamePieceSelectionController::OnUpdate() {
    if (!_isActive) return;
    const Input& input = Use<Input>();
    if (input.WasPointerPressed() && Time::Frame() != _activationFrame) _hasFreshPress = true;
    if (!_hasFreshPress) return;

    if (input.WasPointerCancelled()) {
        // With nothing selected, a release after a cancelled touch picks nothing.
        Select(nullptr);
    } else if (input.WasPointerPressed() || input.IsPointerHeld()) {
        Select(PieceAt(input.PointerPosition()));
    }
    if (GamePiece* picked = _selected.Get(); picked && input.WasPointerReleased()) {
        // Switching off clears the outline and `_selected`, so `picked` holds the piece for the
        // event. Done first, it cannot undo a listener that switches selection on again.
        SetSelectionActive(false);
        OnGamePieceSelected.Raise(picked);
    }
}

GamePiece* GamePieceSelectionController::PieceAt(Vec2 viewportPoint) const {
    const Vec2 point = _camera->ViewportToWorld(viewportPoint);
    return GamePiece::Of(Use<Physics>().BodyAt(point, LayerBit(board_layer::kGamePiece)));
}

void GamePieceSelectionController::Select(GamePiece* piece) {
    GamePiece* previous = _selected.Get();
    // This runs every frame of a hold; leaving here gives one haptic tick per newly touched piece.
    if (piece == previous) return;
    if (previous) previous->SetOutline(false);
    _selected = piece;
    if (!piece) return;
    piece->SetOutline(true);
    HapticHelper::Play(HapticType::Selection);
}

}  // namespace od
