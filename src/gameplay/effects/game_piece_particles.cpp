/*
 * Plays the particle effects of pieces from pools, one pool for each effect. The controller takes
 * a copy from a pool and plays it with a place, scale, colour and level; the copy returns itself
 * once its main system has stopped. An idle copy keeps what its last use set, so Play sets all of
 * it anew.
 */
#include "gameplay/effects/game_piece_particles.hpp"

#include "engine/particles/particle_effect.hpp"
#include "gameplay/board/board_layout.hpp"
#include "gameplay/pieces/game_piece.hpp"

namespace od {

void GamePieceParticle::OnCreate() {
    _mainSystem = AddWorldEffect(GetNode(), _pool.Effect(), board_order::kParticles);
    for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) {
        // A system whose colours equal those of default settings counts as having none of its own.
        if (system->Settings().colors == ParticleSettings().colors) _colorableSystems.emplace_back(system);
    }
    Listen(_mainSystem->Stopped, [this] { ReturnToPool(); });
}

void GamePieceParticle::Play(Vec2 position, float scale, std::optional<Color> color, int level) {
    GetNode().SetPosition(position).SetLocalScale(scale);
    const Node& effect = _mainSystem->GetNode();
    // Level 0 shows only the first stage and level 2 the first three. Stages above the level are
    // switched off, as an earlier use of the copy may have left them on.
    for (int stage = 0; stage < effect.ChildCount(); ++stage) effect.Child(stage).SetActive(stage <= level);
    // White replaces the colour of an earlier use when none is given.
    for (const auto& system : _colorableSystems) system->SetStartColor(color.value_or(kWhite));
    _mainSystem->Play();
}

void GamePieceParticle::ReturnToPool() {
    _pool.ReturnPiece(*this);
}

GamePieceParticle& GamePieceParticlePool::GetPiece() {
    if (_idle.empty()) return GetNode().AddChild("Particle").Add<GamePieceParticle>(*this);
    GamePieceParticle& particle = *_idle.back();
    _idle.pop_back();
    // ReturnPiece has switched the node off.
    particle.GetNode().SetActive(true);
    return particle;
}

void GamePieceParticlePool::ReturnPiece(GamePieceParticle& particle) {
    constexpr std::size_t kMaxIdle = 10;
    Node& node = particle.GetNode();
    node.SetActive(false);
    // A rainbow copy hangs under a piece until now; back under the pool it no longer depends on
    // that piece.
    node.SetParent(GetNode());
    if (_idle.size() < kMaxIdle) {
        _idle.emplace_back(particle);
    } else {
        // With ten copies idle already, a further one is destroyed, so a burst of merges does not
        // enlarge the pool for good.
        node.Destroy();
    }
}

void GamePieceParticlePoolController::OnCreate() {
    const auto addPool = [this](const char* effect) {
        return &GetNode().AddChild(effect).Add<GamePieceParticlePool>(effect);
    };
    _mergePool = addPool("piece_merge");
    _revivePool = addPool("piece_pop");
    _rainbowPool = addPool("piece_rainbow");
    _startWithPiecePool = addPool("piece_shower");
}

void GamePieceParticlePoolController::PlayMerge(Vec2 point, const GamePiece& piece, int comboCount) {
    constexpr float kScaleToPiece = 1.25f;
    _mergePool->GetPiece().Play(point, kScaleToPiece * piece.ScaleValue(), piece.GetColor(), comboCount);
}

void GamePieceParticlePoolController::PlayRevive(const GamePiece& piece) {
    _revivePool->GetPiece().Play(piece.Position(), piece.ScaleValue(), piece.GetColor());
}

void GamePieceParticlePoolController::PlaySmash(const GamePiece& piece) {
    constexpr int kLevelWithSpray = 3;
    // Smashing borrows the merge effect and passes a fixed level in place of a combo count, which
    // shows stages 0 to 3.
    PlayMerge(piece.Position(), piece, kLevelWithSpray);
}

void GamePieceParticlePoolController::PlayStartWithPiece(Vec2 point) {
    _startWithPiecePool->GetPiece().Play(point);
}

GamePieceParticle& GamePieceParticlePoolController::AttachRainbow(Node& piece) {
    constexpr float kScale = 2;
    GamePieceParticle& particle = _rainbowPool->GetPiece();
    // The parent is set before Play, because the scale that Play sets is local to it.
    particle.GetNode().SetParent(piece);
    particle.Play(piece.Position(), kScale);
    return particle;
}

}  // namespace od
