/*
 * Moves the parts of the level's HUD that are animated from code: the fade of the whole window,
 * the swap of two offer buttons, and a star that flies to the tournament button. Each component
 * keeps its running tween and ends it before starting another, so a new request never competes
 * with an old one for the same node. The offers and the star are driven by signals, while the fade
 * is called through the transition interface.
 */
#include "ui/screens/gameplay/gameplay_hud_animations.hpp"

#include "app/haptics/haptic_helper.hpp"
#include "app/signals/feature_signals.hpp"
#include "engine/ui/canvas.hpp"
#include "gameplay/gameplay_signals.hpp"

namespace od {
namespace {

constexpr float kFadeSeconds = 0.5f;

constexpr float kOfferInViewX = 33.5f;
constexpr float kOfferHiddenX = -112;
/// Just wide enough to be out of sight at `kOfferHiddenX`.
constexpr Vec2 kOfferSize{112, 112};
constexpr float kOfferSlideSeconds = 0.5f;

/// In canvas pixels a second: 7.5 tenths of the reference height.
constexpr float kFlightSpeed = 0.75f * Canvas::kReferenceSize.y;
constexpr Vec2 kArrivalPunch{0.1f, 0.1f};
constexpr float kArrivalPunchSeconds = 0.25f;

Node& AddOfferNode(Node& parent, std::string name) {
    return parent.AddChild(std::move(name), false)
        .SetPivot(anchor::kLeft)
        .Place(anchor::kLeft, {kOfferHiddenX, 0}, kOfferSize);
}

}  // namespace

void GameplayWindowAnim::OnCreate() {
    _canvasGroup = GetNode().GetOrAdd<CanvasGroup>();
}

// Calls `Stop` first, which also sets the input flags, so touches are accepted or refused from the
// start of the fade and not from its end. The alpha is then put back to the opposite end: fading
// in starts at 1 - 1 = 0 and runs to 1.
void GameplayWindowAnim::Animate(Node& target, Action callWhenFinished) {
    Stop(target);
    _canvasGroup->SetAlpha(1 - EndAlpha());
    _tween = Tweens().Fade(*_canvasGroup, EndAlpha(), kFadeSeconds).Ease(Ease::InSine).Unscaled();
    _tween.OnComplete(std::move(callWhenFinished));
}

void GameplayWindowAnim::Stop(Node& /*target*/) {
    _tween.Kill();
    _canvasGroup->SetAlpha(EndAlpha());
    _canvasGroup->interactable = _canvasGroup->blocksRaycasts = !_hide;
}

void OfferButtonCarousel::OnCreate() {
    _noAdsButton = AddOfferNode(GetNode(), "noAdsButton");
    _limitedOfferButton = AddOfferNode(GetNode(), "limitedOfferButton");
    Listen<ChangeOfferButton>([this] { Swap(); });
}

// The button further right counts as the one in view. Both start at the hidden position, and that
// tie goes to the limited offer.
bool OfferButtonCarousel::IsLimitedOfferInView() const {
    return _limitedOfferButton->AnchoredPosition().x >= _noAdsButton->AnchoredPosition().x;
}

// Leaves the positions to a running swap; otherwise it places both buttons every frame, so a
// button switched on or off from outside is put right without a signal.
void OfferButtonCarousel::OnLateUpdate() {
    if (_swap.IsActive()) return;
    // An offer that is left alone must not wait out of sight for a swap that never comes.
    const bool hasOnlyOne = _noAdsButton->IsActiveSelf() != _limitedOfferButton->IsActiveSelf();
    const bool showsLimited = hasOnlyOne ? _limitedOfferButton->IsActiveSelf() : IsLimitedOfferInView();
    _limitedOfferButton->SetAnchoredPosition({showsLimited ? kOfferInViewX : kOfferHiddenX, 0});
    _noAdsButton->SetAnchoredPosition({showsLimited ? kOfferHiddenX : kOfferInViewX, 0});
}

void OfferButtonCarousel::Swap() {
    // Finishes a swap still under way, so that the positions read below are end positions and tell
    // clearly which offer is leaving.
    _swap.Kill(true);
    Node& leaving = IsLimitedOfferInView() ? *_limitedOfferButton : *_noAdsButton;
    Node& coming = IsLimitedOfferInView() ? *_noAdsButton : *_limitedOfferButton;
    Tweener tweens = Tweens();
    // One offer is fully out before the other starts, so a swap takes 0.5 + 0.5 = 1 second.
    _swap = tweens.Sequence()
                .Append(tweens.AnchoredMoveX(leaving, kOfferHiddenX, kOfferSlideSeconds).Ease(Ease::OutBack))
                .Append(tweens.AnchoredMoveX(coming, kOfferInViewX, kOfferSlideSeconds).Ease(Ease::OutBack))
                .OnComplete([] { Send<ChangeOfferButtonCompleted>(); });
}

void TournamentTargetFlight::OnCreate() {
    GetNode().SetActive(false);
    Listen<TournamentTargetFruitCreated>([this](Vec2 viewportPoint) {
        if (_tournamentButton->IsActive()) Fly(Canvas::ViewportToWorld(viewportPoint));
    });
}

void TournamentTargetFlight::Fly(Vec2 from) {
    const Vec2 to = _tournamentButton->Position();
    // Each axis has its own easing, which bends the path. `InBack` first pulls the star a little
    // away from the target vertically before it speeds towards it.
    const auto place = [=, this](float t) {
        GetNode().SetPosition(from + (to - from) * Vec2(EvaluateEase(Ease::InSine, t), EvaluateEase(Ease::InBack, t)));
    };
    // Has to come before the node is shown: finishing an earlier flight runs `Arrive`, which hides
    // the node.
    _flight.Kill(true);
    GetNode().SetPosition(from).SetActive(true);
    // The time follows from the distance, so near and far fruits fly at the same average speed. A
    // distance equal to the reference height takes 1 / 0.75, about 1.33 seconds.
    _flight = Tweens().Value(0, 1, Distance(from, to) / kFlightSpeed, place).Ease(Ease::Linear);
    _flight.OnComplete([this] { Arrive(); });
}

void TournamentTargetFlight::Arrive() {
    GetNode().SetActive(false);
    // Lets the button settle from an earlier punch, so that quick arrivals do not add up to a
    // wrong scale.
    _punch.Kill(true);
    _punch = Tweens().PunchScale(*_tournamentButton, kArrivalPunch, kArrivalPunchSeconds);
    _punch.OnComplete([] { HapticHelper::Play(HapticType::LightImpact); });
}

}  // namespace od
