#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/scene/node.hpp"

namespace od {

class GamePiece;
class GamePieceParticlePool;
class ParticleSystem;

/// One pooled copy of an effect. It goes back to its pool by itself when its last particle has gone.
///
/// The effect's direct children are its stages, shown up to the level it is played at. Those of its systems that name
/// no colour of their own take the colour it is played with.
class GamePieceParticle final : public Component {
public:
    explicit GamePieceParticle(GamePieceParticlePool& pool) : _pool(pool) {}
    void OnCreate() override;

    void Play(Vec2 position, float scale = 1, std::optional<Color> color = {}, int level = 0);
    /// Cuts it short.
    void ReturnToPool();

private:
    GamePieceParticlePool& _pool;
    Handle<ParticleSystem> _mainSystem;
    std::vector<Handle<ParticleSystem>> _colorableSystems;
};

/// Makes copies of one effect of `assets/data/particles/` under its node, and keeps a few idle ones.
class GamePieceParticlePool final : public Component {
public:
    explicit GamePieceParticlePool(std::string effect) : _effect(std::move(effect)) {}

    const std::string& Effect() const { return _effect; }
    GamePieceParticle& GetPiece();
    void ReturnPiece(GamePieceParticle& particle);

private:
    std::string _effect;
    std::vector<Handle<GamePieceParticle>> _idle;
};

/// The effects that go with pieces.
class GamePieceParticlePoolController final : public Component, public Singleton<GamePieceParticlePoolController> {
public:
    void OnCreate() override;

    /// A burst in the piece's colour and to its size, richer for a longer combo.
    void PlayMerge(Vec2 point, const GamePiece& piece, int comboCount);
    /// The puff of a piece that is cleared away.
    void PlayRevive(const GamePiece& piece);
    /// The juice of a piece under the hammer.
    void PlaySmash(const GamePiece& piece);
    void PlayStartWithPiece(Vec2 point);
    /// It follows `piece` until it is returned to its pool.
    GamePieceParticle& AttachRainbow(Node& piece);

private:
    Handle<GamePieceParticlePool> _mergePool;
    Handle<GamePieceParticlePool> _revivePool;
    Handle<GamePieceParticlePool> _rainbowPool;
    Handle<GamePieceParticlePool> _startWithPiecePool;
};

}  // namespace od
