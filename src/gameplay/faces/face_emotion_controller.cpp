/*
 * Shows a piece's face in two ways. Brief faces, such as a blink or a hit, are set at once and a
 * timed routine brings the default face back. Lasting emotions come from the rules: board signals
 * update the stored situation, every rule is asked, the strongest answer is kept as a candidate,
 * and a routine applies it one frame later.
 */
#include "gameplay/faces/face_emotion_controller.hpp"

#include "engine/scene/engine.hpp"

namespace od {
namespace {

constexpr float kBlinkSeconds = 0.2f;
constexpr float kHitSeconds = 0.35f;
// Lower numbers win, so neutral yields to any emotion with a priority below 99.
constexpr int kNeutralPriority = 99;

}  // namespace

void FaceEmotionController::SetDefaultFace(int index) {
    // Kept so that blinking and restoring can find the matching face later.
    _currentFaceIndex = index;
    _renderer->SetSprite(Use<EmotionLibrary>().GetDefaultFace(index));
}

void FaceEmotionController::Blink() {
    if (_restore.IsActive()) return;  // it would cut a stronger face short
    ShowBriefly(Use<EmotionLibrary>().GetDefaultBlinkFace(_currentFaceIndex), kBlinkSeconds);
}

void FaceEmotionController::FallingOnHead() {
    ShowBriefly(Use<EmotionLibrary>().GetFallingOnHeadVisual(), kHitSeconds);
}

void FaceEmotionController::ShowEmotion(EmotionType type, float seconds) {
    if (const FaceEmotion* emotion = Use<EmotionLibrary>().GetEmotion(type)) ShowBriefly(emotion->face, seconds);
}

void FaceEmotionController::ShowBriefly(Sprite face, float seconds) {
    if (!IsRunning()) return;
    _renderer->SetSprite(face);
    // Restarting drops the earlier countdown, so a new brief face gets its full time.
    Restart(_restore, RestoreAfter(seconds));
}

Routine FaceEmotionController::RestoreAfter(float seconds) {
    co_await Seconds(seconds);
    SetDefaultFace(_currentFaceIndex);
}

void FaceEmotionController::SetEmotionsActive(bool active) {
    // The old listeners go first, so that switching on twice does not ask the rules twice for each
    // signal.
    _whileEmotionsActive.Clear();
    _faceChangingRoutine.Stop();
    _candidate.reset();
    if (!active) return;
    _whileEmotionsActive.Listen<GameStateChanged>([this](GameState state) {
        _board.state = state;
        AskRules();
    });
    _whileEmotionsActive.Listen<GamePiecesInGameAreaChanged>([this](const std::vector<GamePiece*>& pieces) {
        _board.pieces.assign(pieces.begin(), pieces.end());
        AskRules();
    });
}

void FaceEmotionController::AskRules() {
    using Verdict = EmotionRule::Verdict;
    if (!IsRunning()) return;
    bool shouldUpdate = false;
    for (const auto& [type, emotion] : Use<EmotionLibrary>().Emotions()) {
        const Verdict verdict = emotion.rule ? emotion.rule->Control(_piece, _board) : Verdict::Silent;
        if (verdict == Verdict::Met) AddEmotion({type, emotion.priority});
        if (verdict == Verdict::NotMet) AddEmotion({EmotionType::Neutral, kNeutralPriority});
        shouldUpdate |= verdict != Verdict::Silent;
    }
    // Several signals within a frame restart the wait while their candidates add up, so the face
    // changes once.
    if (shouldUpdate) Restart(_faceChangingRoutine, UpdateFaceAfterAFrame());
}

void FaceEmotionController::AddEmotion(Candidate candidate) {
    // On equal priority the earlier candidate stays.
    if (!_candidate || candidate.priority < _candidate->priority) _candidate = candidate;
}

Routine FaceEmotionController::UpdateFaceAfterAFrame() {
    co_await NextFrame();
    // Taking the candidate out lets the next round start without the old winner.
    const std::optional<Candidate> chosen = std::exchange(_candidate, std::nullopt);
    if (!chosen) co_return;
    if (chosen->type == EmotionType::Neutral) {
        SetDefaultFace(_piece.DataIndex());
    } else {
        // Any type but Neutral got here from the library's own map, so the lookup finds it.
        _renderer->SetSprite(Use<EmotionLibrary>().GetEmotion(chosen->type)->face);
    }
}

}  // namespace od
