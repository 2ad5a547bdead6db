/*
 * Starts interface animations and reports their end through `SendComplete`. The tweened kinds put
 * the node in its start state at once and then move it, while the skeletal kind needs `Initialize`
 * to learn its duration and to hear the clip end.
 */
#include "ui/framework/animations/custom_animations.hpp"

#include "engine/animation/clip_player.hpp"

namespace od {

void EnterFromSideAnimation::AnimateWithParams(float extraSeconds) {
    Node& panel = GetNode();
    // Half the panel's width to one side: a width of 400 starts at 200 from the right or -200 from
    // the left.
    panel.SetLocalPosition({panel.Size().x / (fromRight ? 2.0f : -2.0f), panel.LocalPosition().y});
    Tweens().LocalMoveX(panel, 0, animDuration + extraSeconds).Ease(Ease::OutBack).OnComplete([this] {
        SendComplete();
    });
}

void PopInAnimation::AnimateWithParams(float extraSeconds) {
    Node& panel = GetNode().SetLocalScale(fromScale);
    Tweens().Scale(panel, 1.0f, animDuration + extraSeconds).Ease(Ease::OutBack).OnComplete([this] { SendComplete(); });
}

SkeletalUIAnimation::SkeletalUIAnimation(ClipPlayer& player, std::string animationName)
    : CustomAnimationBase(0), _player(player), _animationName(std::move(animationName)) {}

void SkeletalUIAnimation::Initialize() {
    // Played only to learn the clip's length; if `Play` fails, `animDuration` keeps its former
    // value.
    if (_player->Play(_animationName)) animDuration = _player->CurrentClip()->length;
    _player->Stop();
    _completed.Stop();
    _completed = Listen(_player->Completed, [this] { SendComplete(); });
}

void SkeletalUIAnimation::AnimateWithParams(float /*seconds*/) {
    _player->Play(_animationName);
}

void SkeletalUIAnimation::Stop() {
    _player->Stop();
}

void SkeletalUIAnimation::UseSetupPose() {
    _player->ResetPose();
}

}  // namespace od
