/*
 * Moves the bird and derives its lean and wing beats from that motion. Hold and FlyTowards choose
 * a position part of the way to their goal, and both hand it to Animate. AppearAt has to come
 * first, because it stores the spawn height that FlyTowards steers by. The lean turns the child
 * node, so the root carries position alone.
 */
#include "gameplay/board/dropper.hpp"

#include "gameplay/board/board_art.hpp"

namespace od {
namespace {

constexpr Vec2 kClaws{0.5f, 0.12f};
constexpr Vec2 kShoulder{0.24f, 0.3f};
constexpr Vec2 kWingRoot{0.9f, 0.4f};
/// How high above the spawn point it flies with empty claws.
constexpr float kCruiseHeight = 0.5f;
constexpr float kFlapsPerSecond = 3;
constexpr float kFlapDegrees = 24;
constexpr float kLeanDegreesPerSpeed = 2.5f;
constexpr float kMostLeanDegrees = 22;

/// The share of the way that something closing in at `rate` covers in this frame.
float Approach(float rate) {
    // The exponential makes the motion independent of the frame rate: two half frames cover as
    // much as one whole. At rate 25 a frame of 1/60 s covers about 0.34 of the way.
    return 1 - std::exp(-rate * Time::Delta());
}

}  // namespace

void Dropper::OnCreate() {
    _bird = GetNode().AddChild("Bird");
    for (const bool isRight : {false, true}) {
        const Vec2 shoulder(isRight ? kShoulder.x : -kShoulder.x, kShoulder.y);
        auto& wing = AddBoardArt(*_bird, "board/bird_wing", shoulder, board_order::kDropper, kWingRoot);
        wing.SetFlip(isRight, false);
        _wings[isRight] = wing.GetNode();
    }
    AddBoardArt(*_bird, "board/bird", {}, board_order::kDropper, kClaws);
}

void Dropper::AppearAt(Vec2 spawnPoint) {
    constexpr float kSeconds = 0.3f;
    _spawnY = spawnPoint.y;
    GetNode().SetPosition(spawnPoint + Vec2(0, kCruiseHeight));
    _appearance.Kill();
    _bird->SetLocalScale(0.0f);
    _appearance = Tweens().Scale(*_bird, 1.0f, kSeconds).Ease(Ease::OutBack);
}

void Dropper::Hold(Vec2 piecePosition, float pieceRadius) {
    constexpr float kSettleRate = 25;
    // Sideways the bird sticks to the piece without lag. Just its height eases, until the claws
    // rest on top of the piece.
    Animate({piecePosition.x, Lerp(GetNode().Position().y, piecePosition.y + pieceRadius, Approach(kSettleRate))});
}

void Dropper::FlyTowards(float x) {
    constexpr float kFlightRate = 9;
    Animate(Lerp(GetNode().Position(), Vec2(x, _spawnY + kCruiseHeight), Approach(kFlightRate)));
}

void Dropper::Animate(Vec2 position) {
    constexpr float kLeanRate = 12;
    // Has to be read before SetPosition below, or the difference would be zero. A frame of no
    // length counts as standing still.
    const float speed = Time::Delta() > 0 ? (position.x - GetNode().Position().x) / Time::Delta() : 0;
    // Flying right leans clockwise, and the limit is reached at 22 / 2.5 = 8.8 units per second.
    const float lean = std::clamp(-speed * kLeanDegreesPerSpeed, -kMostLeanDegrees, kMostLeanDegrees);
    GetNode().SetPosition(position);
    _bird->SetLocalRotation(Lerp(_bird->LocalRotation(), lean, Approach(kLeanRate)));

    _flapPhase = std::fmod(_flapPhase + Time::Delta() * kFlapsPerSecond, 1.0f);
    const float flap = std::sin(2 * kPi * _flapPhase) * kFlapDegrees;
    _wings[0]->SetLocalRotation(flap);
    _wings[1]->SetLocalRotation(-flap);
}

}  // namespace od
