/*
 * Shows a dimming sheet with a hint while a booster is in use, driven by the booster manager's
 * events. Initializing a booster fills the hint through ShowHint and opens the sheet through
 * SetOpen, and disposing of it closes the sheet. Boosters whose mode is None are passed over at
 * both ends. The group's `blocksRaycasts` doubles as the open state, so there is no separate flag
 * to keep in step.
 */
#include "ui/screens/boosters/black_screen_ui.hpp"

#include "gameplay/boosters/black_screen_camera.hpp"
#include "gameplay/boosters/booster_base.hpp"
#include "gameplay/boosters/booster_manager.hpp"
#include "ui/framework/screens/screen_controller.hpp"
#include "ui/framework/screens/ui_frame_helper.hpp"
#include "ui/framework/theme/theme.hpp"

namespace od {

void BlackScreenUI::OnCreate() {
    BuildView();
    _blackScreen->SetAlpha(0);
    _blackScreen->blocksRaycasts = false;
    Listen(BoosterManager::OnBoosterInitialized, [this](Booster /*booster*/, const BoosterSpecs& specs) {
        if (specs.blackScreenMode == BlackScreenMode::None) return;
        ShowHint(specs);
        SetOpen(true);
    });
    Listen(BoosterManager::OnBoosterDispose,
           [this](Booster /*booster*/, const BoosterSpecs& specs, const std::string& /*message*/) {
               if (specs.blackScreenMode != BlackScreenMode::None) SetOpen(false);
           });
}

void BlackScreenUI::BuildView() {
    using namespace theme;
    constexpr Color kShade = Color::Hex(0x120A1E, 190 / 255.0f);
    Node& sheet = GetNode().Stretch();
    sheet.Add<CanvasLayer>().sortingOrder = kSortingOrder;
    _blackScreen = sheet.Add<CanvasGroup>();
    auto& shade = sheet.Add<Image>();
    shade.SetColor(kShade);
    shade.SetRaycastTarget(true);

    Node& card = AddSurface(sheet, "hint", "theme/card", {{0, -240}, {900, 190}, anchor::kTop}).GetNode();
    _descriptionText = AddText(card, "descriptionText", kHeadingText, {{0, 30}, {820, 80}});
    AddText(card, "cancelText", kCaptionText, {{0, -36}, {820, 50}}, "Booster/CancelHint");
    _hint = card;
    _hint->SetActive(false);
}

void BlackScreenUI::OnUpdate() {
    // The lit pieces would be drawn over a popup, and a tap on that popup would pick one of them.
    const WindowController* window = IsOpen() ? UIFrameHelper::Instance()->CurrentWindow() : nullptr;
    // The window that holds this sheet does not count, only another one in front. The sheet is not
    // closed here; that is left to the OnBoosterDispose listener.
    if (window && !GetNode().IsInside(window->GetNode())) BoosterManager::Instance()->DisposeBooster();
}

bool BlackScreenUI::IsOpen() const {
    // This turns at once while the alpha is still fading, so a sheet on its way out already counts
    // as closed.
    return _blackScreen->blocksRaycasts;
}

void BlackScreenUI::ShowHint(const BoosterSpecs& specs) {
    constexpr float kStartScale = 0.7f, kPopSeconds = 0.3f;
    _hint->SetActive(specs.isDescriptionAvailableInGameScreen);
    _descriptionText->SetTerm(BoosterManager::Instance()->GetBooster(specs.booster)->GetData().description);
    // A pop left over from the last booster would fight over the scale with the new one. The new
    // one runs unscaled, so it plays even while game time stands still.
    KillTweensOf(*_hint);
    _hint->SetLocalScale(kStartScale);
    Tweens().Scale(*_hint, 1.0f, kPopSeconds).Ease(Ease::OutBack).Unscaled();
}

void BlackScreenUI::SetOpen(bool open) {
    // Opening during a fade-out must end that fade, or its completion would hide the hint just
    // shown.
    _blackScreenTween.Kill();
    _blackScreenTween =
        Tweens().Fade(*_blackScreen, open ? 1 : 0, BlackScreenCamera::kFadeSeconds).Ease(Ease::Linear).Unscaled();
    // The hint stays active until the sheet has faded, so it fades along instead of vanishing
    // first.
    if (!open) _blackScreenTween.OnComplete([this] { _hint->SetActive(false); });
    _blackScreen->blocksRaycasts = open;
    // Raised after the flag is set, so a listener that asks IsOpen gets the new state.
    OnBlackScreenStatusChange.Raise(open);
}

}  // namespace od
