#include "ui/framework/transitions/legacy_animation_screen_transition.hpp"

#include "engine/animation/clip_player.hpp"
#include "engine/core/log.hpp"

namespace od {

void LegacyAnimationScreenTransition::Animate(Node& target, Action callWhenFinished) {
    Stop(target);
    auto* player = target.Get<ClipPlayer>();
    if (!player) Log::Error("[LegacyAnimationScreenTransition] No Animation component in {}", target.Name());
    if (!player || !player->Play(_clip, {.speed = _playReverse ? -1.0f : 1.0f, .realTime = true})) {
        return callWhenFinished();
    }
    // By the clock rather than by the player, which someone may stop or give another clip.
    _wait = Tweens().DelayedCall(player->CurrentClip()->length, std::move(callWhenFinished)).Unscaled();
}

void LegacyAnimationScreenTransition::Restore(Node& target) {
    auto* player = target.Get<ClipPlayer>();
    if (player && player->CurrentClip() == player->FindClip(_clip)) player->ResetPose();
}

}  // namespace od
