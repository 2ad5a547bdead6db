/*
 * Shows a reward animated or at once, and turns an exception from either way into a log entry and
 * the completion signal, so that the sequencer is not left waiting.
 */
#include "ui/framework/queues/menu_rewards_controller_base.hpp"

#include "app/common/app_log.hpp"
#include "engine/scene/node.hpp"

namespace od {

void MenuRewardsControllerBase::Show(const MenuData& data) {
    try {
        if (GetNode().IsActive()) {
            Animate(data);
        } else {
            InstantAnimate(data);
        }
    } catch (const std::exception& error) {
        AppLog::Exception(error);
        AnimationCompleted();
    }
}

void MenuRewardsControllerBase::AnimationCompleted() {
    Send<MenuRewardAnimationCompleted>(this);
}

}  // namespace od
