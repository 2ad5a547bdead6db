/*
 * Builds the chest's nodes in code, plays clips on them and turns the clips' named events into
 * sound, haptics, particles and the class's own events. `OnCreate` loads the details and makes the
 * nodes, so it has to run before `SetChestType`, which fills `_current`; the opening clip's name
 * is read from there. The entrance leads to the idle loop through the event "entered", and the
 * opening reaches `Burst` through "opened".
 */
#include "features/chests/chest_animation_player.hpp"

#include "app/audio/audio_enum.hpp"
#include "app/haptics/haptic_helper.hpp"
#include "engine/animation/clip_player.hpp"
#include "engine/core/log.hpp"
#include "engine/particles/particle_effect.hpp"
#include "ui/framework/theme/elements.hpp"

namespace od {
namespace {

using namespace theme;

/// Every part of a chest is drawn in the same square, so they line up without offsets.
constexpr Vec2 kChestSize{680, 680};
constexpr Vec2 kFootAt{0, -300};
// Points of that square, as fractions of it.
constexpr Vec2 kFoot{0.5f, 0.08f};
constexpr Vec2 kMouth{0.5f, 0.53f};
constexpr float kGlowSeconds = 0.5f;
constexpr Color kFlash = Color::Hex(0xFFC860);
constexpr Color kInnerLight = Color::Hex(0xFFE27A, 0.55f);

/// A part that turns and scales about `pivot`.
Node& AddPart(Node& parent, std::string name, Vec2 pivot, Sprite sprite = {}) {
    // Offsets a part by its pivot's height over the foot, so that the squares coincide: 0 for the
    // foot, (0.53 - 0.08) * 680 = 306 for the mouth.
    const Vec2 at{0, (pivot.y - kFoot.y) * kChestSize.y};
    return AddPicture(parent, std::move(name), sprite, {at, kChestSize}).GetNode().SetPivot(pivot);
}

}  // namespace

void ChestAnimationPlayer::OnCreate() {
    _chestTypeAnimDetailDict = Data::Load("chests/ChestAnimDetails").As<decltype(_chestTypeAnimDetailDict)>();

    Node& root = GetNode();
    _behind = root.AddChild("behind");
    AddSunburst(*_behind, "halo", {0, -40}, 1150);
    _glow = AddSunburst(*_behind, "glow", {0, 60}, 1900);
    _travel = AddBox(root, "travel", {kFootAt, {}});
    BuildFigure(*_travel);
    _front = root.AddChild("front");
    _particle = AddCanvasEffect(*_front, "chest_sparkles");
    _explosion = AddCanvasEffect(*_front, "chest_explosion");
    Node& flash = AddSheet(root, "flash");
    Image& flashLight = flash.Add<Image>();
    flashLight.SetColor(kFlash);
    flashLight.SetBlend(Blend::Additive);
    flash.SetActive(false);

    _director = root.Add<ClipPlayer>("chest");
    Listen(_director->EventReached, [this](const std::string& name) { OnClipEvent(name); });
}

// The shadow hangs outside `_mirror`, so mirroring leaves it alone. `_followed` sits inside it, at
// the mouth, and so moves with the figure.
void ChestAnimationPlayer::BuildFigure(Node& travel) {
    AddPart(travel, "shadow", kFoot, "items/shadow").SetSize({kChestSize.x * 1.3f, kChestSize.y * 1.3f});
    _mirror = travel.AddChild("Root").AddChild("figure").AddChild("mirror");
    AddPart(*_mirror, "lidOpen", kMouth).SetActive(false);
    AddPart(*_mirror, "body", kFoot);
    const Vec2 mouthAt{0, (kMouth.y - kFoot.y) * kChestSize.y};
    _followed = AddBox(*_mirror, "Particle", {mouthAt, {}});
    Image& light = AddPicture(*_mirror, "light", "theme/glow", {mouthAt, {620, 620}});
    light.SetColor(kInnerLight);
    light.SetBlend(Blend::Additive);
    AddPart(*_mirror, "lid", kMouth);
}

void ChestAnimationPlayer::SetChestType(ChestType type) {
    const auto detail = _chestTypeAnimDetailDict.find(type);
    // A type without details looks like a small chest, so the data needs an entry for `Small`.
    _current =
        detail == _chestTypeAnimDetailDict.end() ? _chestTypeAnimDetailDict.at(ChestType::Small) : detail->second;

    _director->ResetPose();
    if (!_director->SetSkin(_current.skinName)) Log::Error("Skin name not found");
    _mirror->SetLocalScale({_current.isMirroredX ? -1 : 1, 1});
    for (const std::string track : {"come", "tilt"}) {
        // Of each pair just one track plays: entering from the left mutes "comeRight" and
        // "tiltRight".
        _director->SetTrackMuted(track + "Left", !_current.isEnterFromLeft);
        _director->SetTrackMuted(track + "Right", _current.isEnterFromLeft);
    }
    _particle->SetStartColor(_current.color);
    for (Image* image : _behind->GetAllInChildren<Image>()) {
        // Takes the chest's colour but keeps the image's own alpha, so the halo and the glow stay
        // as faint as they were built.
        image->SetColor(_current.color.WithAlpha(image->GetColor().a));
    }
}

// Clears what an earlier opening left behind, so the scene can be played again.
void ChestAnimationPlayer::PlayEntranceAnimation() {
    _glow->SetActive(false);
    _particle->Clear();
    _explosion->Clear();
    PlayTimeline(ChestState::Entrance);
}

void ChestAnimationPlayer::PlayTimeline(ChestState state) {
    switch (state) {
        case ChestState::Entrance: _director->Play("entrance"); break;
        case ChestState::Idle: _director->Play("idle", {.loop = true}); break;
        case ChestState::Opening: _director->Play(_current.openingClip); break;
    }
}

void ChestAnimationPlayer::OnClipEvent(const std::string& name) {
    if (name == "landed") {
        PlaySound(AudioEnum::PopAfterRevive);
        HapticHelper::Play(HapticType::SoftImpact);
    } else if (name == "entered") {
        // The idle loop starts before the event is raised; the other way round it would replace an
        // opening that a listener starts at once.
        PlayTimeline(ChestState::Idle);
        OnEntranceEnd.Raise();
    } else if (name == "rattle") {
        PlaySingleGoldSound();
        HapticHelper::Play(HapticType::LightImpact);
    } else if (name == "opened") {
        Burst();
    }
}

void ChestAnimationPlayer::Burst() {
    PlaySound(AudioEnum::LockBreak);
    PlaySound(AudioEnum::Combo6);
    HapticHelper::Play(HapticType::Success);
    // Brings the effects to the mouth's present place before they start, rather than where the
    // last late update left them.
    FollowChest();
    _glow->SetActive(true);
    Tweens().Scale(_glow->SetLocalScale(0), 1, kGlowSeconds).Ease(Ease::OutCubic);
    _particle->Play();
    _explosion->Play();
    // Where the mouth will rest: at this moment the chest is still squashed.
    OnOpening.Raise(_travel->ToWorld(_followed->LocalPosition()));
}

// Both holders are siblings of `_travel`, so they take just the mouth's position and none of the
// figure's squash or mirroring.
void ChestAnimationPlayer::FollowChest() {
    for (const auto& follower : {_behind, _front}) follower->SetPosition(_followed->Position());
}

}  // namespace od
