/*
 * Slides the menu's panels in and out, darkens a node on request and staggers the floating
 * buttons' animations. Both transitions go through `MoveTo`, which keeps one sequence and one
 * pending callback; `Finish` hands that callback over, whether the sequence ran to its end or
 * `Stop` cut it short. `PutAway` sets the positions from which the next entrance starts.
 */
#include "ui/screens/menu/menu_animations.hpp"

#include <optional>

#include "app/signals/menu_signals.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "ui/framework/animations/floating_button_animations.hpp"
#include "ui/screens/hud/custom_floating_button.hpp"

namespace od {
namespace {

constexpr float kTransitionSeconds = 0.5f;
constexpr Color kShade = Color::Hex(0x1E1230, 0.7f);
constexpr float kSecondsBetweenButtons = 0.5f;

Curve Overshoot() {
    // Passes the target by a tenth at 60% of the time, then settles back on it.
    return {{{0, 0}, {0.6f, 1.1f}, {1, 1}}};
}

}  // namespace

Vec2 MenuTransition::Offset(const MenuPanels::Sliding& panel, float away) const {
    // On a screen 1000 wide, a panel that leaves by the left has an offset of -500 when `away` is
    // 1 and none when it is 0.
    return panel.side * GetNode().Size() * (away / 2);
}

void MenuTransition::MoveTo(float away, Action callWhenFinished) {
    _sequence.Kill();
    _previousCallbackWhenFinished = std::move(callWhenFinished);
    Tweener tweens = Tweens();
    _sequence = tweens.Sequence().Unscaled().OnComplete([this] { Finish(); });
    for (const auto& panel : _panels.sliding) {
        // All parts are inserted at time 0, so they move together and the sequence lasts as long
        // as the longest.
        _sequence.Insert(0,
                         tweens.AnchoredMove(*panel.node, Offset(panel, away), kTransitionSeconds).Ease(Overshoot()));
    }
    if (!_panels.center) return;
    // An overshoot on the way out would turn it inside out.
    _sequence.Insert(0, away == 0 ? tweens.Scale(*_panels.center, 1.0f, kTransitionSeconds).Ease(Overshoot())
                                  : tweens.Scale(*_panels.center, 0.0f, kTransitionSeconds / 2).Ease(Ease::InBack));
}

void MenuTransition::Stop(Node& /*target*/) {
    _sequence.Kill();
    Finish();
}

void MenuTransition::Finish() {
    // The callback is taken out before it is called, so it runs once at most and may itself start
    // a transition that stores another.
    if (const Action callback = std::exchange(_previousCallbackWhenFinished, nullptr)) callback();
}

void MenuInAnimation::Animate(Node& target, Action callWhenFinished) {
    // This has to be read before `MoveTo` starts. `Stop` comes after it, since only then is the
    // new callback there to be called. Only the sliding panels are checked, not the center.
    const bool isInPlace = std::ranges::all_of(
        _panels.sliding, [](const MenuPanels::Sliding& panel) { return panel.node->AnchoredPosition() == Vec2(); });
    MoveTo(0, std::move(callWhenFinished));
    if (isInPlace) Stop(target);
}

void MenuInAnimation::PutAway() {
    for (const auto& panel : _panels.sliding) panel.node->SetAnchoredPosition(Offset(panel, 1));
    if (_panels.center) _panels.center->SetLocalScale(0.0f);
}

void MenuDarkenOverlay::OnCreate() {
    _canvasGroup = GetNode().Add<CanvasGroup>();
    _canvasGroup->SetAlpha(0);
    SetStopsTouches(false);
    auto& shade = GetNode().Add<Image>();
    shade.SetColor(kShade);
    shade.SetRaycastTarget(true);
    Listen<MenuDarkenOverlayFadeIn>([this](float seconds) { Fade(1, seconds, true); });
    Listen<MenuDarkenOverlayFadeOut>([this](float seconds) { Fade(0, seconds, false); });
}

void MenuDarkenOverlay::Fade(float amount, float seconds, bool interactable) {
    // Touches are stopped for the whole of either fade; `interactable` decides only what holds
    // once it is complete.
    SetStopsTouches(true);
    _fadeTween.Kill();
    _fadeTween = Tweens().Fade(*_canvasGroup, amount, seconds).OnComplete([=, this] { SetStopsTouches(interactable); });
}

void MenuDarkenOverlay::SetStopsTouches(bool stops) {
    _canvasGroup->blocksRaycasts = _canvasGroup->interactable = stops;
}

void FloatingButtonsController::OnEnable() {
    std::optional<float> delay;
    for (const auto& parent : _floatingButtonsParents) {
        for (auto* button : parent->GetAllInChildren<CustomFloatingButton>()) {
            // The first button waits one loop of its own and half a second, and each later one
            // half a second more, across all parents: a loop of 2 s gives 2.5, 3, 3.5.
            delay = delay.value_or(button->ContentAnimator().LoopSeconds()) + kSecondsBetweenButtons;
            button->PlayContentAnimation(*delay);
        }
    }
}

}  // namespace od
