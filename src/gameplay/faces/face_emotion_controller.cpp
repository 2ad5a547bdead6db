#include "gameplay/faces/face_emotion_controller.hpp"

#include "engine/scene/engine.hpp"
#include "gameplay/faces/emotion_library.hpp"

namespace od {
namespace {

constexpr float kBlinkSeconds = 0.2f;
constexpr float kHitSeconds = 0.35f;

}  // namespace

void FaceEmotionController::SetDefaultFace(int index) {
    _currentFaceIndex = index;
    _renderer->SetSprite(Use<EmotionLibrary>().GetDefaultFace(index));
}

void FaceEmotionController::Blink() {
    ShowBriefly(Use<EmotionLibrary>().GetDefaultBlinkFace(_currentFaceIndex), kBlinkSeconds);
}

void FaceEmotionController::FallingOnHead() {
    ShowBriefly(Use<EmotionLibrary>().GetFallingOnHeadVisual(), kHitSeconds);
}

void FaceEmotionController::ShowBriefly(Sprite face, float seconds) {
    if (!IsRunning()) return;
    _renderer->SetSprite(face);
    Restart(_restore, RestoreAfter(seconds));
}

Routine FaceEmotionController::RestoreAfter(float seconds) {
    co_await Seconds(seconds);
    SetDefaultFace(_currentFaceIndex);
}

}  // namespace od
