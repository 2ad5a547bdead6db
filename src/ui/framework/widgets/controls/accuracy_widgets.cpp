/*
 * Two timing widgets. In one, a pin sweeps along a bar and a press raises how close it was to the
 * correct area; in the other, an arrow swings between two angles and the part it points at gives a
 * multiplier. Both are moved from `OnUpdate`, the first by elapsed time and the second by adding
 * up frame deltas.
 */
#include "ui/framework/widgets/controls/accuracy_widgets.hpp"

#include "engine/input/input.hpp"
#include "ui/framework/theme/elements.hpp"
#include "ui/framework/widgets/images/image_effects.hpp"

namespace od {
namespace {

/// Of the bar's height: what the track's round ends and its lip take.
constexpr float kTrackEndShare = 0.5f;
constexpr float kTrackLipShare = 0.18f;

}  // namespace

void AccuracyMechanicWidget::OnCreate() {
    // The band shows through the window of a track, clear of its lip and its rounded ends.
    const float height = GetNode().Size().y;
    Node& track = theme::AddStrip(GetNode(), "track", "theme/bar_track", {}).GetNode();
    track.Stretch();
    Node& window = theme::AddBox(track, "gradientColorImage", {});
    window.Stretch(Insets::Symmetric(height * kTrackEndShare, height * kTrackLipShare));
    _bar = window.Add<GradientColorImage>();
    _bar->backColor = _settings.falseAreaColor;
    _bar->foreColor = _settings.correctAreaColor;
    _bar->foreColorPosition = _settings.correctAreaPosition;
    _bar->foreColorWidth = Clamp01(_settings.correctAreaWidth);
    _bar->foreColorSolidifyFactor = Clamp01(_settings.correctAreaSolidifyFactor);
    _pin = theme::AddPicture(GetNode(), "pinImage", "icons/arrow_down", {{0, 20}, {80, 80}, anchor::kTop}).GetNode();
}

void AccuracyMechanicWidget::OnEnable() {
    _startTime = Time::Elapsed() - _settings.pinLoopDuration / 4;  // in the middle, moving right
    if (_settings.autoRandomPosition) SetRandomCorrectAreaPosition();
}

void AccuracyMechanicWidget::SetCorrectAreaPosition(float position) {
    // Keeps the whole area on the bar: with a width of 0.2, positions 0 to 1 put its centre
    // between 0.1 and 0.9.
    const float half = _bar->foreColorWidth / 2;
    _bar->foreColorPosition = Lerp(half, 1 - half, Clamp01(position));
}

void AccuracyMechanicWidget::SetRandomCorrectAreaPosition() {
    SetCorrectAreaPosition(Rng().Value());
}

float AccuracyMechanicWidget::AccuracyAt(float pinPosition) const {
    const float half = _bar->foreColorWidth / 2;
    const float solid = half * _bar->foreColorSolidifyFactor;
    const float distance = std::abs(pinPosition - _bar->foreColorPosition);
    // Full marks in the solid core, then a linear fall to 0 at the edge. With width 0.2 and factor
    // 0.5, `half` is 0.1 and `solid` 0.05, so a distance of 0.03 gives 1 and 0.075 gives 0.5.
    return distance < solid ? 1 : InverseLerp(half, solid, distance);
}

void AccuracyMechanicWidget::OnUpdate() {
    const auto loop = static_cast<float>(std::fmod((Time::Elapsed() - _startTime) / _settings.pinLoopDuration, 1));
    // Folds the loop into a there-and-back sweep: 0, 0.25, 0.5 and 0.75 give 0, 0.5, 1 and 0.5.
    const float position = 1 - std::abs(1 - 2 * loop);
    _pin->SetAnchoredPosition({(position - 0.5f) * _bar->GetNode().Size().x, _pin->AnchoredPosition().y});
    if (!Use<Input>().WasPointerPressed()) return;
    // Raised before the area moves, so the press is judged against what was on show.
    OnUserClicked.Raise(AccuracyAt(position));
    if (_settings.autoRandomPosition) SetRandomCorrectAreaPosition();
}

void MultiplierAccuracyWidget::StartWidget() {
    ResetWidget();
    _playing = true;
}

// Leaves `_playing` alone: a running arrow carries on from the start.
void MultiplierAccuracyWidget::ResetWidget() {
    _arrowPivot->SetLocalRotation(_angleLimits.Evaluate(0));
    _animationTime = 0;
    _side = 1;
}

void MultiplierAccuracyWidget::OnUpdate() {
    if (!_playing) return;
    _animationTime += Time::Delta() * _side;
    // Tests just the end it is heading for. After overshooting to 1.02 it turns once, and does not
    // turn again while still above 1.
    if (_side < 0 ? _animationTime <= 0 : _animationTime >= 1) _side = -_side;
    _arrowPivot->SetLocalRotation(_angleLimits.Evaluate(_animationTime * _arrowMovementSpeed));
}

float MultiplierAccuracyWidget::GetMultiplier() const {
    // Into (-180, 180]: a half turn either way counts as +180, however many turns the rotation holds.
    float angle = std::fmod(_arrowPivot->LocalRotation(), 360.0f);
    // 350 becomes -10, -190 becomes 170, and -180 becomes 180.
    if (angle < 0) angle += 360;
    if (angle > 180) angle -= 360;
    for (const auto& [limits, multiplier] : _multiplierParts) {
        // Limits may come in either order and both ends count, so on a shared border the earlier
        // part wins.
        if (angle >= std::min(limits.x, limits.y) && angle <= std::max(limits.x, limits.y)) return multiplier;
    }
    // Between the parts the multiplier changes nothing.
    return 1;
}

}  // namespace od
