#pragma once

#include "engine/physics/body.hpp"
#include "engine/tween/tween.hpp"
#include "gameplay/pieces/game_piece_data.hpp"
#include "gameplay/stages/stage_unlock_param.hpp"

namespace od {

class FaceEmotionController;
class GamePieceParticle;
class SpriteRenderer;

/// The rules by which pieces are sized and weighed now: `Use<GamePieceHelper>()`.
struct GamePieceHelper {
    StageUnlockParam stage;
};

/// One fruit on the board: a circular body with a sprite and a face. Pieces come from `GamePiecePool` and are used
/// again and again, so whoever remembers one across frames keeps a `PieceRef`.
class GamePiece final : public Component {
public:
    /// Null for no body, or one that is not a piece's.
    static GamePiece* Of(const Body* body);

    int DataIndex() const { return _dataIndex; }
    /// For a rainbow piece the index it had before, otherwise its own.
    int OrdinaryIndex() const { return _ordinaryIndex; }
    bool IsRainbow() const { return _isRainbow; }
    /// It has merged or is back in the pool.
    bool IsTriggered() const { return _isTriggered; }
    bool IsFlyingGamePiece() const;
    /// Made by a merge within the last two seconds, and that merge's combo count.
    bool IsCreatedFromMerge() const { return Time::RealElapsed() < _freshUntil; }
    int ComboCountAtCreation() const { return IsCreatedFromMerge() ? _comboCount : 0; }
    Color GetColor() const { return _gradient.Evaluate(0); }
    const Gradient& GetGradient() const { return _gradient; }
    Sprite GetSprite() const;

    Body& GetBody() const { return *_body; }
    bool IsSimulated() const { return _body->IsSimulated(); }
    Vec2 Position() const { return _body->Position(); }
    Vec2 Velocity() const { return _body->Velocity(); }
    /// The scale it has when no animation runs, and the radius that goes with it.
    float ScaleValue() const { return _targetScale; }
    float Radius() const;

    /// Makes it the set's ordinary piece of that index, or the set's rainbow piece.
    void UpdateData(const GamePieceDataContainer& set, int index, float groupScaleFactor);
    void UpdateAsRainbow(const GamePieceDataContainer& set, float groupScaleFactor);
    /// Takes its size and mass from the current stage.
    void UpdateScaling();

    // Both also bring it to a stop.
    void EnablePhysics();
    void DisablePhysics();
    /// The push and the gravity of a drop.
    void ApplyForce();
    /// Where a dropped piece is in its fall.
    enum class Drop { None, Falling, Landing };
    /// Before each step: holds it to the speeds that the board can take, whatever the remote physics add up to.
    /// `dropTop` is the height of the top of the box into which it was dropped, and `secondsFalling` the steps since
    /// the drop in seconds.
    void KeepToBoardSpeeds(Drop drop, float dropTop, float secondsFalling = 0);
    /// The hop after a merge.
    void Force2Up();
    void SetPhysicalAttributes(PhysicsMaterial material, float angularDrag, float drag);

    /// Has the level take it off the board.
    void Break() { OnGamePieceBreak.Raise(this); }
    void SetOutline(bool shown);
    /// A piece that waits to be dropped is no target, so it is dimmed with the rest of the board.
    void SetInHand(bool inHand);
    void Blink();
    /// Looks frightened for that long.
    void Brace(float seconds);
    /// Pops its picture in; the body has its full size from the start.
    void PlayAppearance();
    void SetCreatedFromMerge(int comboCount);
    /// `onSpawned` runs at once, unless the remote configuration has merged pieces grow first.
    void SpawnFromMerge(Action onSpawned);

    // The passage to the next stage.

    void SetAsFlyingPiece();
    /// Shows off at `center`, then dives into the lock at `target`. Answers the seconds until it is there.
    float PlayUnlockAnimation(Vec2 center, Vec2 target, bool scaleBack);
    void ShrinkBeforeStageUnlock();
    void GrowAfterStageUnlock();

    void OnCreate() override;
    void OnTakeFromPool();
    void OnReturnPool();

    /// Its first contact since it left the pool.
    Event<> OnFirstCollision;
    /// Source and target. The source has the index that merges; a rainbow piece is always the target.
    static inline Event<GamePiece*, GamePiece*> OnGamePieceMergeAttempt;
    static inline Event<GamePiece*> OnGamePieceBreak;

private:
    friend class PieceRef;

    void ApplyLook(const GamePieceDataContainer& set, Sprite sprite, float groupScaleFactor, bool hasFace);
    void SetAsNormalPiece();
    float StageScale() const;
    void TweenScale(float scale, float seconds, Ease ease);
    void SetSortingOrder(int order);
    void OnContact(Body& other);
    void OnWallContact(const Body& wall);
    void RequestHitHaptic(const Body& other) const;

    Handle<Body> _body;
    Handle<Node> _picture;
    Handle<SpriteRenderer> _sprite;
    Handle<SpriteRenderer> _outline;
    Handle<FaceEmotionController> _face;
    Handle<GamePieceParticle> _rainbowParticle;
    Tween _scaleTween;
    Tween _appearance;
    Tween _unlockSequence;

    int _dataIndex = 0;
    int _ordinaryIndex = 0;
    Gradient _gradient;
    /// The set's and the factory's share of its scale.
    float _scaleFactor = 1;
    float _targetScale = 1;
    int _comboCount = 0;
    double _freshUntil = 0;
    /// Counts its returns to the pool.
    int _life = 0;
    bool _isRainbow = false;
    bool _isTriggered = true;
    bool _isFirstCollision = true;
    bool _isStageUnlockerPiece = false;
    bool _canPlaySideWallHaptic = false;
};

/// Refers to a piece until it goes back to the pool.
class PieceRef {
public:
    PieceRef(GamePiece* piece = nullptr) : _piece(piece), _life(piece ? piece->_life : 0) {}

    GamePiece* Get() const { return _piece && _piece->_life == _life ? _piece.Get() : nullptr; }

private:
    Handle<GamePiece> _piece;
    int _life;
};

}  // namespace od
