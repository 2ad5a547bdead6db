/*
 * Keeps popups and their shade as siblings under one node, so that child order decides what the
 * shade covers. Darkening flips the state at once and lets a tween bring the colour after it.
 */
#include "ui/framework/screens/window_para_layer.hpp"

#include <algorithm>

#include "engine/ui/image.hpp"

namespace od {
namespace {

constexpr Color kShade = Color::Hex(0x1E1230, 0.74f);
constexpr float kFadeSeconds = 0.16f;

}  // namespace

void WindowParaLayer::OnCreate() {
    _shade = GetNode().AddChild("darkenBg", false).Stretch().Add<Image>();
    _shade->SetColor(kShade.WithAlpha(0));
}

void WindowParaLayer::AddScreen(Node& popup) {
    popup.SetParent(GetNode());
    _containedScreens.emplace_back(popup);
}

void WindowParaLayer::DarkenBG() {
    // This must come before the new popup is shown, since that popup then moves itself in front of
    // the shade.
    _shade->GetNode().MoveToFront();
    SetDarkened(true);
}

void WindowParaLayer::RefreshDarken() {
    SetDarkened(
        std::ranges::any_of(_containedScreens, [](const auto& popup) { return popup && popup->IsActiveSelf(); }));
}

bool WindowParaLayer::IsDarkened() const {
    // The raycast flag doubles as the state, because the alpha lags behind during a fade.
    return _shade->IsRaycastTarget();
}

void WindowParaLayer::SetDarkened(bool darkened) {
    if (darkened == IsDarkened()) return;
    _shade->SetRaycastTarget(darkened);
    // Fading out needs an active node too, so it is switched off only on completion.
    _shade->GetNode().SetActive(true);
    _fade.Kill();
    _fade = Tweens().Fade(*_shade, darkened ? kShade.a : 0, kFadeSeconds).Unscaled();
    _fade.OnComplete([this, darkened] { _shade->GetNode().SetActive(darkened); });
}

}  // namespace od
