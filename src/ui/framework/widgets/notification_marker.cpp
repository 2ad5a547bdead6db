/*
 * Shows a mark and wiggles it with one tween sequence, which is killed before a new one starts and
 * when the mark is hidden.
 */
#include "ui/framework/widgets/notification_marker.hpp"

namespace od {

void NotificationMarker::SetState(bool isActive) {
    if (!isActive) Stop();
    GetNode().SetActive(isActive);
}

void NotificationMarker::Play() {
    if (!GetNode().IsActiveSelf()) return;
    // Also resets the rotation, so a restarted wiggle begins upright.
    Stop();
    const auto swing = [this](float degrees) {
        return Tweens().Rotate(GetNode(), degrees, _seconds).Ease(Ease::InOutSine);
    };
    _wiggle = Tweens().Sequence().Ease(Ease::OutSine);
    _wiggle.Append(swing(_rotationAngle))
        .Append(swing(-_rotationAngle).Loops(_loopCount, LoopType::Yoyo))
        .Append(swing(0));
}

void NotificationMarker::Stop() {
    _wiggle.Kill();
    GetNode().SetLocalRotation(0);
}

}  // namespace od
