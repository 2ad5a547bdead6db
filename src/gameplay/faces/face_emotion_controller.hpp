#pragma once

#include "engine/render/sprite_renderer.hpp"

namespace od {

class GamePiece;

/// The face of a piece. It lives as long as the piece, through every use of it.
class FaceEmotionController final : public Component {
public:
    explicit FaceEmotionController(GamePiece& /*piece*/) {}
    void OnCreate() override { _renderer = GetNode().Add<SpriteRenderer>(); }

    void SetSize(Vec2 size) { _renderer->SetSize(size); }
    void SetFaceSpriteOrder(int order) { _renderer->SetSortingOrder(order); }
    /// Shows or hides the face.
    void SetFaceSystemStatus(bool enabled) { GetNode().SetActive(enabled); }
    void SetDefaultFace(int index);
    void Blink();
    void FallingOnHead();

private:
    void ShowBriefly(Sprite face, float seconds);
    Routine RestoreAfter(float seconds);

    Handle<SpriteRenderer> _renderer;
    int _currentFaceIndex = 0;
    RoutineHandle _restore;
};

}  // namespace od
