#include "gameplay/pieces/game_piece.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/engine.hpp"
#include "gameplay/board/board_layout.hpp"
#include "gameplay/effects/force_effectors.hpp"
#include "gameplay/effects/fruit_haptic_controller.hpp"
#include "gameplay/effects/game_piece_particles.hpp"
#include "gameplay/faces/face_emotion_controller.hpp"
#include "gameplay/orchardrop_remote_config.hpp"

namespace od {
namespace {

using Config = OrchardropRemoteConfig;

/// A picture leaves room around the collision circle for stalks and leaves.
constexpr float kPictureToCollider = 1.25f;
constexpr float kOutlineToCollider = 1.2f;
constexpr double kFreshSeconds = 2;

// In world units a second. The defaults never come near these; together, remote values that are each playable alone
// can strike the pile so hard, or throw a piece so high, that the level ends at once, or let a drop hang in the air.
/// Until it first touches anything a dropped piece falls no faster than one that fell freely from this far above the
/// top of its box, so that it strikes a high pile no harder than a low one,
constexpr float kDropHeadroom = 2;
/// and right after that it bounces back no faster than such a piece does at the default bounciness.
constexpr float kMostReboundSpeed = 5;
/// No piece rises faster than would take it a third of the box's height,
constexpr float kMostRiseSpeed = 10;
/// nor moves faster than one that falls from the box above through this one,
constexpr float kMostSpeed = 30;
/// and whatever the drag, a dropped piece gains at least this much speed a second until it falls this fast. The least
/// is the same for every drag, so that more drag never falls faster; the defaults stay well above it.
constexpr float kLeastFallGain = 9;
constexpr float kLeastFallSpeed = 6;

/// Pieces of this scale and more pass the door at `kShrinkScale`.
constexpr float kShrinkScaleCap = 0.9f;
constexpr float kShrinkScale = 0.7f;

}  // namespace

GamePiece* GamePiece::Of(const Body* body) {
    return body ? body->GetNode().Get<GamePiece>() : nullptr;
}

void GamePiece::OnCreate() {
    _body = GetNode().Add<Body>(BodyType::Dynamic, CircleShape{});
    _body->SetSimulated(false);
    Listen(_body->OnContact, [this](Body* other) { OnContact(*other); });

    GetNode().SetLayer(board_layer::kGamePiece);
    _picture = GetNode().AddChild("Picture");
    _outline = _picture->Add<SpriteRenderer>("board/piece_outline", Vec2(), board_order::kPieceOutline);
    _sprite = _picture->Add<SpriteRenderer>();
    _face = _picture->AddChild("Face").Add<FaceEmotionController>(*this);
}

void GamePiece::OnTakeFromPool() {
    Node& node = GetNode();
    node.SetLayer(board_layer::kGamePiece);
    node.SetLocalRotation(0);
    _picture->SetLocalScale(1.0f);
    _body->SetAngularVelocity(0);
    _body->SetGravityScale(1);
    SetSortingOrder(board_order::kPiece);
    SetOutline(false);
    OnFirstCollision.RemoveAllListeners();
    _isTriggered = false;
    _isFirstCollision = true;
    _isStageUnlockerPiece = false;
    _freshUntil = 0;
}

void GamePiece::OnReturnPool() {
    ++_life;
    Tweens().KillAll();
    DisablePhysics();
    SetAsNormalPiece();
    _isTriggered = true;
    _canPlaySideWallHaptic = false;
    if (auto* haptics = FruitHapticController::Instance()) haptics->ClearEntriesForPiece(GetNode().Id());
}

bool GamePiece::IsFlyingGamePiece() const {
    return GetNode().Layer() == board_layer::kFlyingGamePiece;
}

Sprite GamePiece::GetSprite() const {
    return _sprite->GetSprite();
}

float GamePiece::Radius() const {
    return std::get<CircleShape>(_body->GetShape()).radius * _targetScale;
}

void GamePiece::UpdateData(const GamePieceDataContainer& set, int index, float groupScaleFactor) {
    const GamePieceData& data = set.pieces.at(index);
    _dataIndex = _ordinaryIndex = index;
    _gradient = Gradient::Between(data.color, data.color);
    SetAsNormalPiece();
    ApplyLook(set, data.sprite, groupScaleFactor, set.isFaceEnabled);
}

void GamePiece::UpdateAsRainbow(const GamePieceDataContainer& set, float groupScaleFactor) {
    _dataIndex = set.rainbowData.index;
    _gradient = set.rainbowData.color;
    ApplyLook(set, set.rainbowData.sprite, groupScaleFactor, false);
    if (std::exchange(_isRainbow, true)) return;
    _rainbowParticle = GamePieceParticlePoolController::Instance()->AttachRainbow(GetNode());
}

void GamePiece::SetAsNormalPiece() {
    _isRainbow = false;
    if (const auto particle = std::exchange(_rainbowParticle, nullptr)) particle->ReturnToPool();
}

void GamePiece::ApplyLook(const GamePieceDataContainer& set, Sprite sprite, float groupScaleFactor, bool hasFace) {
    const Vec2 collider = Vec2::All(2 * set.colliderRadius);
    _body->SetShape(CircleShape{set.colliderRadius});
    _sprite->SetSprite(sprite);
    _sprite->SetSize(collider * kPictureToCollider);
    _outline->SetSize(collider * kOutlineToCollider);
    _face->SetSize(collider * kPictureToCollider);
    _face->SetFaceSystemStatus(hasFace);
    if (hasFace) _face->SetDefaultFace(_dataIndex);
    _scaleFactor = set.scale * groupScaleFactor;
    _freshUntil = 0;
    UpdateScaling();
}

float GamePiece::StageScale() const {
    return _scaleFactor * Use<GamePieceHelper>().stage.GetScale(_dataIndex);
}

void GamePiece::UpdateScaling() {
    _body->SetMass(Use<GamePieceHelper>().stage.GetMass(_dataIndex));
    _targetScale = StageScale();
    GetNode().SetLocalScale(_targetScale);
}

void GamePiece::EnablePhysics() {
    _body->SetSimulated(true);
    _body->SetVelocity({});
}

void GamePiece::DisablePhysics() {
    _body->SetSimulated(false);
    _body->SetVelocity({});
}

void GamePiece::ApplyForce() {
    if (Config::ImpulseForce > 0) {
        _body->AddImpulse({0, -Config::ImpulseForce * (Config::ForceIgnoreMass ? _body->Mass() : 1)});
    }
    _body->SetGravityScale(Config::DropGravityScale);
}

void GamePiece::KeepToBoardSpeeds(Drop drop, float dropTop, float secondsFalling) {
    if (!_body->IsSimulated()) return;
    const Vec2 velocity = _body->Velocity();
    const float fallen = std::max(dropTop - Position().y, 0.0f);
    const float most =
        drop == Drop::Falling ? std::sqrt(2 * -board_layout::kGravity.y * (kDropHeadroom + fallen)) : kMostSpeed;
    Vec2 kept = velocity.Length() > most ? velocity.Normalized() * most : velocity;
    kept.y = std::min(kept.y, drop == Drop::Landing ? kMostReboundSpeed : kMostRiseSpeed);
    if (drop == Drop::Falling) {
        // The step's drag takes its share before the piece moves.
        const float least = std::min(kLeastFallGain * secondsFalling, kLeastFallSpeed);
        kept.y = std::min(kept.y, -least * (1 + Config::Drag * Time::kFixedStep));
    }
    if (kept != velocity) _body->SetVelocity(kept);
}

void GamePiece::Force2Up() {
    VerticalForceEffector::ApplyForce(*_body);
}

void GamePiece::SetPhysicalAttributes(PhysicsMaterial material, float angularDrag, float drag) {
    _body->SetMaterial(material);
    _body->SetDamping(drag, angularDrag);
}

void GamePiece::OnContact(Body& other) {
    using namespace board_layer;
    GamePiece* otherPiece = Of(&other);
    if (std::exchange(_isFirstCollision, false)) {
        if (otherPiece && other.Layer() == _body->Layer() && !IsCreatedFromMerge()) otherPiece->_face->FallingOnHead();
        OnFirstCollision.Raise();
    }
    if (_isTriggered) return;

    _body->SetGravityScale(1);
    const bool endsFlight = other.Layer() == kGamePiece || other.Layer() == kSideWall || other.Layer() == kGround;
    if (endsFlight) GetNode().SetLayer(kGamePiece);
    if (!otherPiece || other.Layer() != _body->Layer()) {
        OnWallContact(other);
        return;
    }

    if (otherPiece->_isTriggered || (_isRainbow && otherPiece->_isRainbow)) return;
    if (_dataIndex != otherPiece->_dataIndex && !_isRainbow) {
        RequestHitHaptic(other);
        return;
    }
    _isTriggered = otherPiece->_isTriggered = true;
    _isRainbow ? OnGamePieceMergeAttempt.Raise(otherPiece, this) : OnGamePieceMergeAttempt.Raise(this, otherPiece);
}

void GamePiece::OnWallContact(const Body& wall) {
    using namespace board_layer;
    if (wall.Layer() == kSideWall || wall.Layer() == kChuteWall) {
        // A piece dropped along a wall brushes it at once, which is no hit.
        if (std::exchange(_canPlaySideWallHaptic, true)) RequestHitHaptic(wall);
    } else if (wall.Layer() == kGround || wall.Layer() == kDoor) {
        RequestHitHaptic(wall);
    }
}

void GamePiece::RequestHitHaptic(const Body& other) const {
    if (auto* haptics = FruitHapticController::Instance()) {
        haptics->RequestHitHaptic(GetNode().Id(), other.GetNode().Id(), Velocity().LengthSquared());
    }
}

void GamePiece::SetOutline(bool shown) {
    _outline->SetEnabled(shown);
}

void GamePiece::SetInHand(bool inHand) {
    const int layer = inHand ? board_layer::kScenery : board_layer::kGamePiece;
    _picture->SetLayer(layer);
    _face->GetNode().SetLayer(layer);
}

void GamePiece::SetSortingOrder(int order) {
    _sprite->SetSortingOrder(order);
    _face->SetFaceSpriteOrder(order + 1);
}

void GamePiece::Blink() {
    _face->Blink();
}

void GamePiece::Brace(float seconds) {
    _face->ShowEmotion(EmotionType::Anxious, seconds);
}

void GamePiece::PlayAppearance() {
    constexpr float kStartScale = 0.55f, kSeconds = 0.22f, kOvershoot = 2.6f;
    _appearance.Kill();
    _picture->SetLocalScale(kStartScale);
    _appearance = Tweens().Scale(*_picture, 1.0f, kSeconds).Ease(Ease::OutBack, kOvershoot).Unscaled();
}

void GamePiece::SetCreatedFromMerge(int comboCount) {
    _comboCount = comboCount;
    _freshUntil = Time::RealElapsed() + kFreshSeconds;
}

void GamePiece::SpawnFromMerge(Action onSpawned) {
    constexpr float kGrowSeconds = 0.2f;
    if (Config::MergedPieceAnimationEnabled) {
        GetNode().SetLocalScale(0.0f);
        TweenScale(_targetScale, kGrowSeconds, Ease::OutBack);
        Tweens().DelayedCall(kGrowSeconds, std::move(onSpawned));
    } else {
        PlayAppearance();
        onSpawned();
    }
}

void GamePiece::TweenScale(float scale, float seconds, Ease ease) {
    _scaleTween.Kill();
    _scaleTween = Tweens().Scale(GetNode(), scale, seconds).Ease(ease);
}

void GamePiece::SetAsFlyingPiece() {
    GetNode().SetLayer(board_layer::kFlyingGamePiece);
}

float GamePiece::PlayUnlockAnimation(Vec2 center, Vec2 target, bool scaleBack) {
    constexpr float kMoveSeconds = 0.4f, kWaitSeconds = 0.35f, kHiddenSeconds = 0.85f;
    constexpr float kShowOffFactor = 1.25f, kKeyScale = 0.3f, kGrowBackSeconds = 1.75f * kMoveSeconds;
    Node& node = GetNode();
    Tweener tweens = Tweens();
    _isStageUnlockerPiece = true;
    _scaleTween.Kill();
    _unlockSequence.Kill();
    SetSortingOrder(board_order::kUnlockingPiece);
    node.SetLocalRotation(std::remainder(node.LocalRotation(), 360.0f));

    _unlockSequence = tweens.Sequence();
    _unlockSequence.Append(tweens.Move(node, center, kMoveSeconds).Ease(Ease::OutQuad))
        .Join(tweens.Scale(node, _targetScale * kShowOffFactor, kMoveSeconds).Ease(Ease::OutBack))
        .Join(tweens.Rotate(node, 0, kMoveSeconds))
        .AppendInterval(kWaitSeconds)
        .Append(tweens.Scale(node, kKeyScale, kMoveSeconds).Ease(Ease::InBack))
        .Join(tweens.Move(node, target, kMoveSeconds).Ease(Ease::InQuad));
    const float secondsToLock = _unlockSequence.Duration();
    if (scaleBack) {
        _unlockSequence.AppendInterval(kHiddenSeconds)
            .Append(tweens.Scale(node, _targetScale, kGrowBackSeconds).Ease(Ease::OutBack));
    }
    _unlockSequence.OnKill([this] { SetSortingOrder(board_order::kPiece); });
    return secondsToLock;
}

void GamePiece::ShrinkBeforeStageUnlock() {
    constexpr float kSeconds = 0.15f;
    if (_isStageUnlockerPiece) return;
    if (_targetScale >= kShrinkScaleCap) {
        TweenScale(kShrinkScale, kSeconds, Ease::InSine);
    } else if (StageScale() <= kShrinkScaleCap) {
        _targetScale = StageScale();
        TweenScale(_targetScale, kSeconds, Ease::InSine);
    }
}

void GamePiece::GrowAfterStageUnlock() {
    constexpr float kSeconds = 0.3f;
    _isStageUnlockerPiece = false;
    _unlockSequence.Kill();  // it would grow back to the size of the stage before
    _body->SetMass(Use<GamePieceHelper>().stage.GetMass(_dataIndex));
    _targetScale = StageScale();
    TweenScale(_targetScale, kSeconds, Ease::OutSine);
}

}  // namespace od
