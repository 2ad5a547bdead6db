/*
 * Runs two effects for a menu button. One flies an item in from the side as a single sequence:
 * wait, first arc, rest, second arc, announce the arrival, linger, reset. `Reset` defines its
 * hidden starting state, to which both a finished and a stopped flight return. The other is a
 * routine that sets off the marker at intervals until the component is disabled.
 */
#include "ui/framework/animations/floating_button_animations.hpp"

#include "engine/particles/particle_effect.hpp"
#include "engine/ui/image.hpp"
#include "ui/framework/widgets/notification_marker.hpp"

namespace od {
namespace {

// Shares of the flight's duration.
constexpr float kAppearShare = 0.4f;
constexpr float kRestShare = 0.1f;
// The three shares add up to 1, so the item arrives `animDuration` after the delay: of 2 seconds,
// 0.8 go to appearing, 0.2 to the rest and 1 to arriving.
constexpr float kArriveShare = 0.5f;

// Comes on top of `animDuration`, after completion has been announced, so the item stays visible a
// little longer.
constexpr float kLingerSeconds = 0.25f;
constexpr float kGrowthAtTop = 0.25f;
constexpr float kFirstWiggleSeconds = 1.5f;

}  // namespace

void FloatingButtonProgressAnimation::OnCreate() {
    _itemContainer = GetNode().AddChild("itemContainer");
    if (!_settings.itemParticle.empty()) _itemParticle = AddCanvasEffect(*_itemContainer, _settings.itemParticle);
    _item = _itemContainer->AddChild("item")
                .SetSize(Vec2::All(_settings.itemSize))
                .Add<Image>(_settings.item, ImageMode::Fit);
    if (!_settings.reachParticle.empty()) _reachParticle = AddCanvasEffect(GetNode(), _settings.reachParticle);
    Reset();
}

float FloatingButtonProgressAnimation::StartX() const {
    // To fly right the item starts on the left: a distance of 240 gives -240, and 0 is the target.
    return _settings.direction == Direction::Right ? -_settings.startHorizontalDistance
                                                   : _settings.startHorizontalDistance;
}

void FloatingButtonProgressAnimation::Reset() {
    _item->GetNode().SetActive(false);
    _item->SetAlpha(0);
    _itemContainer->SetAnchoredPosition({StartX(), 0}).SetLocalScale(1.0f);
    if (_itemParticle) _itemParticle->GetNode().SetActive(false);
}

void FloatingButtonProgressAnimation::AnimateWithParams(float delaySeconds) {
    // Ends a flight still under way, so that two sequences never move the same item.
    Stop();
    _item->GetNode().SetActive(true);
    const float appearSeconds = kAppearShare * animDuration;
    _sequence = Tweens().Sequence();
    // A negative delay counts as none.
    _sequence.AppendInterval(std::max(delaySeconds, 0.0f))
        .Append(Arc(StartX(), StartX() / 2, appearSeconds))
        .Join(Tweens().Fade(*_item, 1, appearSeconds).Ease(_settings.popInFadeEase))
        .AppendCallback([this] {
            if (!_itemParticle) return;
            _itemParticle->GetNode().SetActive(true);
            _itemParticle->Play();
        })
        .AppendInterval(kRestShare * animDuration)
        .Append(Arc(StartX() / 2, 0, kArriveShare * animDuration))
        .AppendCallback([this] {
            if (_reachParticle) _reachParticle->Play();
            SendComplete();
        })
        .AppendInterval(kLingerSeconds)
        .OnComplete([this] { Reset(); });
}

Tween FloatingButtonProgressAnimation::Arc(float fromX, float toX, float seconds) {
    const auto place = [this, fromX, toX](float t) {
        const float height = _settings.animHeightCurve.Evaluate(t);
        // Halfway from -240 to -120, with the curve at 1 and a height of 120, the item is at x
        // -180, y 120 and scale 1.25. The scale's share is clamped, so a curve above 1 lifts the
        // item further without growing it more.
        _itemContainer->SetAnchoredPosition({Lerp(fromX, toX, Clamp01(t)), _settings.maxAnimHeightDistance * height});
        _itemContainer->SetLocalScale(1 + kGrowthAtTop * Clamp01(height));
    };
    return Tweens().Value(0, 1, seconds, place).Ease(_settings.moveToTargetEase);
}

void FloatingButtonProgressAnimation::Stop() {
    // Killed before the reset, or the sequence would go on moving what was just put back.
    _sequence.Kill();
    Reset();
}

FloatingButtonContentAnimator::FloatingButtonContentAnimator(NotificationMarker& marker, float loopSeconds)
    : _notificationMarker(marker), _loopSeconds(loopSeconds) {}

void FloatingButtonContentAnimator::Play(float overrideDelay) {
    if (!IsRunning() || _loop.IsActive()) return;
    // The replacement is kept, so later plays without a delay of their own use it too.
    if (overrideDelay >= 0) _initialDelay = overrideDelay;
    Restart(_loop, Loop());
}

Routine FloatingButtonContentAnimator::Loop() {
    // With the initial delay of 0.25 the first wiggle comes after 1.75 seconds; from then on
    // `_loopSeconds` alone sets the pace.
    co_await Seconds(_initialDelay + kFirstWiggleSeconds);
    while (true) {
        InstantPlay();
        co_await Seconds(_loopSeconds);
    }
}

void FloatingButtonContentAnimator::InstantPlay() {
    _notificationMarker->Play();
}

void FloatingButtonContentAnimator::SetNotificationMarketState(bool isActive) {
    _notificationMarker->SetState(isActive);
}

void FloatingButtonContentAnimator::OnDisable() {
    _loop.Stop();
    if (_notificationMarker) _notificationMarker->Stop();
}

}  // namespace od
