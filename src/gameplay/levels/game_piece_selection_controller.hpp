#pragma once

#include "gameplay/pieces/game_piece.hpp"

namespace od {

class Camera;

/// Lets the player pick a piece while a booster waits for its target: the piece under the finger is outlined, and
/// lifting the finger picks it. It reads the pointer itself, whatever interface lies over the board.
class GamePieceSelectionController final : public Component {
public:
    explicit GamePieceSelectionController(Camera& camera);

    /// It also goes off by itself once a piece is picked.
    void SetSelectionActive(bool active);
    bool IsSelectionActive() const { return _isActive; }

    static inline Event<GamePiece*> OnGamePieceSelected;

    void OnCreate() override;
    void OnUpdate() override;

private:
    GamePiece* PieceAt(Vec2 viewportPoint) const;
    void Select(GamePiece* piece);

    Handle<Camera> _camera;
    PieceRef _selected;
    bool _isActive = false;
    /// The press that switched selection on must not also pick a piece.
    bool _hasFreshPress = false;
    std::int64_t _activationFrame = 0;
};

}  // namespace od
