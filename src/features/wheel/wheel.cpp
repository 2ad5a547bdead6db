/*
 * Draws the prize wheel and plays its spin; which slice wins is decided by the caller, who passes
 * its index. SetRewards fills the slices and rebuilds them only when their number changes.
 * SpinVisual then tweens an angle through Turn, which moves the body, the pointer and the sound
 * together, and ends in Celebrate, a short pause and the WheelSpinUIFinished signal.
 */
#include "features/wheel/wheel.hpp"

#include <cmath>

#include "app/localization/amount_text.hpp"
#include "app/signals/feature_signals.hpp"
#include "engine/particles/particle_effect.hpp"
#include "engine/scene/engine.hpp"
#include "ui/framework/theme/theme.hpp"
#include "ui/framework/widgets/images/image_with_shadow_widget.hpp"

namespace od {
namespace {

using namespace theme;

constexpr int kFullTurn = 360;
constexpr int kFewestTurns = 4;
constexpr int kTooManyTurns = 6;
constexpr float kSpinSeconds = 4;
constexpr float kShowRewardDelay = 0.8f;
constexpr float kAnimationScale = 0.45f;
constexpr float kScaleUpSeconds = 0.3f;

constexpr Vec2 kFaceSize{700, 700};
/// With more slices than this the prizes shrink.
constexpr float kRoomySliceCount = 8;
constexpr float kFlashSeconds = 0.13f;
constexpr int kFlashes = 3;

constexpr float kPointerKickDegrees = 24;
/// The share of a slice over which a peg pushes the pointer aside.
constexpr float kPegShare = 0.3f;

constexpr int kLightCount = 16;
constexpr float kLightRadius = 371;
constexpr float kLightPeriod = 0.4f;
constexpr Color kLitColor = kWhite;
constexpr Color kDimColor = Color::Hex(0xFF9A2E, 0.35f);

Color ColorOf(WheelPieceRarity rarity) {
    switch (rarity) {
        case WheelPieceRarity::Rare: return Color::Hex(0x5CC2FF);
        case WheelPieceRarity::Epic: return Color::Hex(0xC27CF7);
        default: return Color::Hex(0x9FE060);
    }
}

float SliceDegrees(std::size_t sliceCount) {
    return kFullTurn / static_cast<float>(sliceCount);
}

void AddLights(Node& wheel) {
    Node& root = AddSheet(wheel, "lights");
    std::vector<Handle<Image>> lights;
    for (int index = 0; index < kLightCount; ++index) {
        // Sine for x and cosine for y measure the angle clockwise from the top. The half step
        // keeps the top free: with 16 lights the first sits at 11.25 degrees.
        const float angle = 2 * kPi * (static_cast<float>(index) + 0.5f) / kLightCount;
        const Box box{Vec2(std::sin(angle), std::cos(angle)) * kLightRadius, {64, 64}};
        AddPicture(root, "socket", "wheel/socket", box);
        lights.emplace_back(AddPicture(root, "light", "wheel/light", box))->SetColor(kDimColor);
    }
    root.Add<WheelLightController>(std::move(lights));
}

}  // namespace

void WheelPiece::OnCreate() {
    const auto count = static_cast<float>(_sliceCount);
    _backgroundImage = AddPicture(GetNode(), "backgroundImage", "wheel/face", {{}, kFaceSize});
    _backgroundImage->SetFillMethod(FillMethod::Clockwise);
    _backgroundImage->SetFillAmount(1 / count);
    // The fill begins at the top and runs clockwise, so turning it back by half a slice centres it
    // there. With 8 slices it covers 45 degrees and is turned by 22.5.
    _backgroundImage->GetNode().SetLocalRotation(kFullTurn / count / 2);

    // Up to 8 slices keep the full size; 10 give a scale of 0.8.
    Node& prize = AddBox(GetNode(), "prize", {{0, 250}, {}}).SetLocalScale(std::min(1.0f, kRoomySliceCount / count));
    // The amount goes out by the rim, where the slice is widest, and the round picture inside it; days and hours go
    // on two lines where one is too narrow.
    _rewardImage = AddBox(prize, "rewardImage", {{0, -66}, {108, 108}}).Add<ImageWithShadowWidget>();
    _amountText = AddText(prize, "amountText", Wrapped(Outlined(50)), {{0, 34}, {176, 84}});
}

void WheelPiece::Setup(ConsumableItemType itemType, WheelPieceRarity rarity, int amount, CountType countType) {
    // Ends a flash that is still running, which would otherwise go on tinting over the colour set
    // below.
    Tweens().KillAll(true);
    _rewardImage->Set(SpriteDatabase::ConsumableItem().GetSprite(itemType));
    _amountText->SetText(RewardAmountText(amount, countType));
    _backgroundImage->SetColor(ColorOf(rarity));
}

void WheelPiece::Flash() {
    // Each flash takes two loops, there and back, so the even total ends on the slice's own
    // colour. Six loops of 0.13 s last 0.78 s, just within the pause before the reward.
    Tweens().Tint(*_backgroundImage, Color::Hex(0xFFF3A0), kFlashSeconds).Loops(2 * kFlashes, LoopType::Yoyo);
    Tweens().PunchScale(_rewardImage->GetNode(), Vec2::All(0.35f), kShowRewardDelay, 4);
}

void WheelLightController::OnEnable() {
    for (bool isLate = false; const Handle<Image>& light : _lights) {
        // The exchange yields false, true, false and so on, so every second light starts one
        // period late and brightens while its neighbours dim.
        const float delay = std::exchange(isLate, !isLate) ? kLightPeriod : 0;
        Tweens().Tint(*light, kLitColor, kLightPeriod).Loops(kLoopForever, LoopType::Yoyo).Delay(delay);
    }
}

void WheelLightController::OnDisable() {
    Tweens().KillAll();
    for (const Handle<Image>& light : _lights) {
        // Back to dim, so that the next OnEnable again blinks between dim and lit. The check
        // passes over lights that no longer exist.
        if (light) light->SetColor(kDimColor);
    }
}

void Wheel::OnCreate() {
    Node& root = GetNode();
    // Only this body turns. Rim, lights, hub and pointer are its siblings, so they stay still, and
    // being added later they lie above it.
    _spinBody = AddBox(root, "spinBody", {{}, kFaceSize});
    AddPicture(root, "rim", _rim, {{}, kSize});
    AddLights(root);
    AddPicture(root, "hub", "wheel/hub", {{}, {190, 190}});
    AddPicture(root, "hubFruit", "pieces/fruit/04_apple", {{0, 2}, {112, 112}});
    AddPicture(root, "hubFace", "faces/excited", {{0, 2}, {112, 112}});
    _winParticle = AddCanvasEffect(AddBox(root, "winPlace", {{0, 400}, {}}), "sparkle_burst");
    _pointer = AddBox(root, "pointer", {{0, 408}, {}});
    AddPicture(*_pointer, "picture", "wheel/pointer", {{0, -22}, {120, 150}});
}

void Wheel::BuildSlices(int count) {
    _spinBody->DestroyChildren();
    _wheelPieces.clear();
    const float step = SliceDegrees(static_cast<std::size_t>(count));
    const auto addTurned = [this, step](const char* name, float slices) -> Node& {
        // Negative angles are clockwise: with 8 slices, index 2 is turned by -90 degrees and
        // points right.
        return AddBox(*_spinBody, name, {{}, kFaceSize}).SetLocalRotation(-slices * step);
    };
    for (int index = 0; index < count; ++index) {
        _wheelPieces.emplace_back(addTurned("wheelPiece", static_cast<float>(index)).Add<WheelPiece>(count));
    }
    // A second loop, so that the spokes lie above all slices. The extra half puts each one on the
    // border between two neighbours.
    for (int index = 0; index < count; ++index) {
        AddPicture(addTurned("spoke", static_cast<float>(index) + 0.5f), "picture", "wheel/spoke",
                   {{0, 175}, {40, 350}});
    }
}

void Wheel::SetRewards(const WheelRewardSaveItem& wheel) {
    if (wheel.pieces.size() != _wheelPieces.size()) BuildSlices(static_cast<int>(wheel.pieces.size()));
    for (std::size_t index = 0; const WheelPieceSaveItem& piece : wheel.pieces) {
        _wheelPieces[index++]->Setup(piece.itemType, piece.rarity, piece.rewardAmount, piece.countType);
    }
}

void Wheel::Show(bool animate) {
    // An earlier appearance that is still running would go on changing the scale set here.
    KillTweens();
    GetNode().SetLocalScale(animate ? kAnimationScale : 1).SetActive(true);
    if (animate) _appearTween = Tweens().Scale(GetNode(), 1, kScaleUpSeconds).Ease(Ease::OutSine);
}

int Wheel::TargetAngle(int sliceCount, int rewardIndex, int turns) {
    // Brings the slice back to the top and adds whole clockwise turns. For 8 slices, index 3 and 4
    // turns this is -(5 * 45) - 1440 = -1665, which equals 135 degrees and cancels the slice's own
    // -135. The slice count must not be 0.
    return -((sliceCount - rewardIndex) * (kFullTurn / sliceCount)) - turns * kFullTurn;
}

void Wheel::SpinVisual(int rewardIndex) {
    const int turns = Rng().Range(kFewestTurns, kTooManyTurns);
    const auto target = static_cast<float>(TargetAngle(static_cast<int>(_wheelPieces.size()), rewardIndex, turns));
    // Drops the whole turns left by the last spin, so -1665 becomes -225. Starting from the full
    // angle, the next target could be almost no distance away.
    const float start = std::fmod(_spinBody->LocalRotation(), static_cast<float>(kFullTurn));
    _spinBody->SetLocalRotation(start);
    _spin =
        Tweens()
            .Sequence()
            .Append(Tweens().Value(start, target, kSpinSeconds, [this](float to) { Turn(to); }).Ease(Ease::OutCubic))
            .AppendCallback([this, rewardIndex] { Celebrate(rewardIndex); })
            .AppendInterval(kShowRewardDelay)
            .OnComplete([] { Send<WheelSpinUIFinished>(); });
}

void Wheel::Turn(float degrees) {
    // A whole number whenever a peg is at the pointer.
    const auto pegsPassed = [this](float angle) { return 0.5f - angle / SliceDegrees(_wheelPieces.size()); };
    const float pegs = pegsPassed(degrees);
    // Compares with the angle of the previous step, which is why the body is turned last. Several
    // pegs passed in one step still make one sound.
    if (std::floor(pegs) != std::floor(pegsPassed(_spinBody->LocalRotation()))) PlaySound(AudioEnum::Unclick);
    const float toNextPeg = std::ceil(pegs) - pegs;
    // The kick grows as a peg comes near: 0 degrees at 0.3 of a slice or more, 12 at 0.15 and 24
    // at the peg. Once it has passed, the distance jumps back to nearly a whole slice and the
    // pointer drops.
    _pointer->SetLocalRotation(kPointerKickDegrees * Clamp01(1 - toNextPeg / kPegShare));
    _spinBody->SetLocalRotation(degrees);
}

void Wheel::Celebrate(int rewardIndex) {
    // Done before the check, so the pointer rests straight even when the effects are skipped.
    _pointer->SetLocalRotation(0);
    if (!IsRunning()) return;
    _wheelPieces.at(static_cast<std::size_t>(rewardIndex))->Flash();
    _winParticle->Play();
    PlaySound(AudioEnum::Combo4);
}

}  // namespace od
