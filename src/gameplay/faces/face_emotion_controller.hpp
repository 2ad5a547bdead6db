#pragma once

#include <optional>

#include "engine/render/sprite_renderer.hpp"
#include "gameplay/faces/emotion_library.hpp"
#include "gameplay/faces/emotion_rules.hpp"

namespace od {

/// The face of a piece. It lives as long as the piece, through every use of it.
class FaceEmotionController final : public Component {
public:
    explicit FaceEmotionController(GamePiece& piece) : _piece(piece) {}
    void OnCreate() override { _renderer = GetNode().Add<SpriteRenderer>(); }
    void OnDisable() override { _candidate.reset(); }

    void SetSize(Vec2 size) { _renderer->SetSize(size); }
    void SetFaceSpriteOrder(int order) { _renderer->SetSortingOrder(order); }
    /// Shows or hides the face.
    void SetFaceSystemStatus(bool enabled) { GetNode().SetActive(enabled); }
    void SetDefaultFace(int index);
    Sprite GetFace() const { return _renderer->GetSprite(); }
    void Blink();
    void FallingOnHead();
    /// Whatever the rules say.
    void ShowEmotion(EmotionType type, float seconds);

    /// Lets the library's rules choose the face from what happens on the board. While it is off, as it is unless
    /// someone asks, a face does not listen to the board at all.
    void SetEmotionsActive(bool active);

private:
    struct Candidate {
        EmotionType type;
        int priority;
    };

    void ShowBriefly(Sprite face, float seconds);
    Routine RestoreAfter(float seconds);
    void AskRules();
    void AddEmotion(Candidate candidate);
    Routine UpdateFaceAfterAFrame();

    GamePiece& _piece;
    Handle<SpriteRenderer> _renderer;
    int _currentFaceIndex = 0;
    RoutineHandle _restore;

    Scope _whileEmotionsActive;
    BoardSituation _board;
    /// The strongest emotion since the face was last chosen.
    std::optional<Candidate> _candidate;
    RoutineHandle _faceChangingRoutine;
};

}  // namespace od
