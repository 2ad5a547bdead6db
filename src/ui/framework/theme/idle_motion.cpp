/*
 * Moves decoration on each update: Spin adds to the angle it finds, while Sway works out its pose
 * from the clock and the rest pose taken in OnCreate.
 */
#include "ui/framework/theme/idle_motion.hpp"

namespace od::theme {

void Spin::OnUpdate() {
    GetNode().SetLocalRotation(std::fmod(GetNode().LocalRotation() + _degreesPerSecond * Time::RealDelta(), 360.0f));
}

void Sway::OnCreate() {
    _restPosition = GetNode().AnchoredPosition();
    _restScale = GetNode().LocalScale();
    _restRotation = GetNode().LocalRotation();
}

void Sway::OnUpdate() {
    const double cycles = Time::RealElapsed() / _settings.periodSeconds + _settings.phase;
    // Only the fraction of a cycle counts. At 7.5 seconds with a period of 3 and no phase, 2.5
    // cycles leave 0.5, an angle of pi.
    const float angle = static_cast<float>(cycles - std::floor(cycles)) * 2 * kPi;
    Node& node = GetNode();
    // A setting left at zero is not written, so that property stays free for other code.
    if (_settings.offset != Vec2()) node.SetAnchoredPosition(_restPosition + _settings.offset * std::sin(angle));
    if (_settings.degrees != 0) node.SetLocalRotation(_restRotation + _settings.degrees * std::cos(angle));
    if (_settings.scale != 0) node.SetLocalScale(_restScale * (1 + _settings.scale * std::sin(angle)));
}

}  // namespace od::theme
