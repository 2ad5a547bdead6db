/*
 * Builds a padlock with a piece in its window, hidden until `Lock` shows it and hidden again by
 * `Unlock` with shards, haptic and sound. `Disable` sets a flag that makes both return at once.
 */
#include "gameplay/stages/lock_controller.hpp"

#include "app/audio/audio_enum.hpp"
#include "app/haptics/haptic_helper.hpp"
#include "engine/particles/particle_effect.hpp"
#include "gameplay/board/board_art.hpp"

namespace od {
namespace {

constexpr Vec2 kWindowCenter{0.5f, 88 / 224.0f};
constexpr Vec2 kItemSize = Vec2::All(0.78f);

}  // namespace

void LockController::OnCreate() {
    // The pictures hang on a child, so hiding them leaves this component's own node active.
    _lockObject = GetNode().AddChild("Padlock", false);
    AddBoardArt(*_lockObject, _lockSprite, {}, board_order::kLock, kWindowCenter);
    Node& item = _lockObject->AddChild("Item");
    _item = item.Add<SpriteRenderer>(Sprite(), kItemSize, board_order::kLock);
    _itemFace = item.Add<SpriteRenderer>(Sprite(), kItemSize, board_order::kLock);
}

void LockController::Lock(const PieceVisuals& piece) {
    if (_isDisabled) return;
    _lockObject->SetActive(true);
    _item->SetSprite(piece.sprite);
    _itemFace->SetSprite(piece.faceSprite);
}

void LockController::Unlock() {
    if (_isDisabled) return;
    // Added to the outer node, because the padlock's own is switched off below and would take the
    // shards with it.
    ParticleSystem& shards = AddWorldEffect(GetNode(), "lock_break", board_order::kParticles);
    shards.Settings().sprites = {_brokenSprite};
    shards.Play();
    HapticHelper::Play(HapticType::Failure);
    _lockObject->SetActive(false);
    PlaySound(AudioEnum::LockBreak);
}

void LockController::Disable() {
    _isDisabled = true;
    _lockObject->SetActive(false);
}

}  // namespace od
