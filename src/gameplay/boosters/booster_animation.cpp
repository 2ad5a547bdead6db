/*
 * Shows boosters at work: the controller keeps one animation per kind under its node and starts it
 * on request. For the hammer two motions run together. A tween carries the root node from the
 * button to the target and back, while a clip swings the figure inside it. Both ignore the game's
 * time scale, so they stay in step.
 */
#include "gameplay/boosters/booster_animation.hpp"

#include "engine/animation/clip_player.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "gameplay/board/board_layout.hpp"
#include "gameplay/boosters/black_screen_camera.hpp"
#include "gameplay/gameplay_signals.hpp"

namespace od {
namespace {

/// The hammer leaves its button, winds up, strikes and flies home. At rest in its clip it lies as it does at the blow,
/// with its striking face on its node.
class HammerAnimation final : public BoosterAnimation {
public:
    void OnCreate() override {
        constexpr Vec2 kSize = Vec2::All(2.6f);
        constexpr Vec2 kGripInPicture{0.214f, 0.19f};
        // Comes to (-1.326, 0.978) from the striking face. Since the face is at the node's origin,
        // moving the node to a target lays the face on it. The arm and the swoosh sit at the grip
        // and turn about it.
        constexpr Vec2 kGripFromFace = Vec2(-0.51f, 0.376f) * kSize;
        constexpr float kDegreesToLevel = -55;

        Node& node = GetNode();
        node.SetLayer(board_layer::kOverInterface);
        // The level's camera skips this layer, so the hammer needs its own pass, which draws above
        // the lit board.
        node.Add<BoardOverlayCamera>(BoardOverlayCamera::kBoosterOrder, LayerBit(board_layer::kOverInterface));
        Node& figure = node.AddChild("figure");
        Node& swoosh = figure.AddChild("swoosh").SetLocalPosition(kGripFromFace);
        auto& streak = swoosh.Add<SpriteRenderer>("board/swoosh", kSize);
        streak.SetPivot({0.25f, 0.25f});
        streak.SetAlpha(0);
        Node& arm = figure.AddChild("arm").SetLocalPosition(kGripFromFace);
        Node& picture = arm.AddChild("picture").SetLocalRotation(kDegreesToLevel);
        picture.Add<SpriteRenderer>("items/hammer", kSize).SetPivot(kGripInPicture);
        _effectAnimator = node.Add<ClipPlayer>("hammer");

        node.SetActive(false);
        Listen<OnLevelFinished>([this] { Hide(); });
    }

    void Animate(Vec2 start, Vec2 target) override {
        constexpr float kArriveSeconds = 0.5f, kHitSeconds = 1, kLeaveSeconds = 0.33f;
        Node& node = GetNode();
        // Ends a flight still under way; its completion would otherwise switch the node off in the
        // middle of the new one.
        Hide();
        // The handle points to the middle of the board, where it cannot leave the window.
        node.SetPosition(start).SetLocalScale({target.x < 0 ? -1 : 1, 1});
        node.SetActive(true);
        _effectAnimator->Play("hammer_vurma", {.realTime = true});

        Tweener tweens = Tweens();
        // Takes 0.5 + 1 + 0.33 = 1.83 s. HammerBooster breaks the piece at 0.9 s, while the hammer
        // rests at the target, so a change of these times must keep that moment inside the pause.
        _flight = tweens.Sequence().Unscaled();
        _flight.Append(tweens.Move(node, target, kArriveSeconds).Ease(Ease::OutCubic))
            .AppendInterval(kHitSeconds)
            .Append(tweens.Move(node, start, kLeaveSeconds).Ease(Ease::InCubic))
            .OnComplete([&node] { node.SetActive(false); });
    }

private:
    void Hide() {
        _flight.Kill();
        GetNode().SetActive(false);
    }

    Handle<ClipPlayer> _effectAnimator;
    Tween _flight;
};

}  // namespace

void BoosterAnimationController::OnCreate() {
    _boosterAnimations[Booster::Hammer] = GetNode().AddChild("Hammer").Add<HammerAnimation>();
}

void BoosterAnimationController::PlayBoosterFx(Booster booster, Vec2 start, Vec2 target) {
    const auto found = _boosterAnimations.find(booster);
    // Looked up with find, since indexing would add an empty handle for a kind without an
    // animation.
    if (found != _boosterAnimations.end()) found->second->Animate(start, target);
}

}  // namespace od
