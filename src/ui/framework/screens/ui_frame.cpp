/*
 * Builds the canvas with its stack of layers and passes each request on to the window layer or the
 * panel layer. An id counts as a panel's unless the window layer knows it, so the panel layer also
 * gets the unknown ones. Input is held back in three ways: on the canvas when the window layer
 * asks, by the blocker node on request, and through the canvas group around fades. Each has its
 * own state, so releasing one leaves the others as they are.
 */
#include "ui/framework/screens/ui_frame.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/ui/canvas.hpp"
#include "ui/framework/screens/panel_ui_layer.hpp"
#include "ui/framework/screens/ui_frame_helper.hpp"
#include "ui/framework/screens/window_para_layer.hpp"
#include "ui/framework/screens/window_ui_layer.hpp"

namespace od {

void UIFrame::OnCreate() {
    _mainCanvas = GetNode().Add<Canvas>(kCanvasOrder);
    _canvasGroup = GetNode().Add<CanvasGroup>();

    // Later siblings are drawn in front, so the order of the `AddLayerNode` calls is the stacking
    // order. The blocker must come after the window, scroll and panel nodes, which it covers, and
    // before the popups, which it leaves free.
    Node& windows = AddLayerNode("WindowLayer");
    Node& menuScroll = AddLayerNode("MainMenuScrollLayer");
    _panelLayer = AddLayerNode("PanelLayer").Add<PanelUILayer>();
    _inputBlocker = AddLayerNode("inputBlocker", false);
    _inputBlocker->Add<TouchArea>();
    // The window layer sits on the backmost node but is added only here, since it needs the popup
    // node, which has to follow the blocker.
    _windowLayer = windows.Add<WindowUILayer>(AddLayerNode("PopupLayer").Add<WindowParaLayer>());
    // `None` gets no entry, so `ParaLayer` falls back to the panel layer's own node for it.
    _panelLayer->SetParaLayer(PanelPriority::MainMenuScroll, menuScroll);
    _panelLayer->SetParaLayer(PanelPriority::Prioritary, AddLayerNode("PrioritaryLayer"));
    _panelLayer->SetParaLayer(PanelPriority::Tutorial, AddLayerNode("TutorialLayer"));
    _panelLayer->SetParaLayer(PanelPriority::AnimationLayer, AddLayerNode("AnimationLayer"));
    _panelLayer->SetParaLayer(PanelPriority::Blocker, AddLayerNode("BlockerLayer"));

    Listen(_windowLayer->RequestScreenBlock, [this] { _mainCanvas->SetTakesInput(false); });
    Listen(_windowLayer->RequestScreenUnblock, [this] { _mainCanvas->SetTakesInput(true); });
    // Comes after the sub-layers are set: the helper looks up `AnimationLayer` and would otherwise
    // get the panel layer's own node, which lies under the popups.
    GetNode().Add<UIFrameHelper>(*this);
}

Node& UIFrame::AddLayerNode(std::string name, bool active) {
    return GetNode().AddChild(std::move(name), active).Stretch();
}

Node& UIFrame::AddScreenNode(ScreenId id) {
    // The node's name is what `GetScreenId` later turns back into the id, so it must stay the
    // enum's name.
    return AddLayerNode(EnumName(id), false);
}

void UIFrame::RegisterScreen(AUIScreenController& screen) {
    if (dynamic_cast<WindowController*>(&screen)) {
        _windowLayer->RegisterScreen(screen);
    } else if (dynamic_cast<PanelController*>(&screen)) {
        _panelLayer->RegisterScreen(screen);
    }
}

AUILayer& UIFrame::LayerOf(ScreenId id) const {
    if (_windowLayer->IsScreenRegistered(id)) return *_windowLayer;
    // Chosen without asking the panel layer, so a caller that needs to know whether the id exists
    // must still look it up there, as `FindScreen` does.
    return *_panelLayer;
}

void UIFrame::UnregisterScreen(ScreenId id) {
    LayerOf(id).UnregisterScreen(id);
}

void UIFrame::UnregisterAll() {
    _windowLayer->UnregisterAll();
    _panelLayer->UnregisterAll();
}

AUIScreenController* UIFrame::FindScreen(ScreenId id) const {
    return LayerOf(id).FindScreen(id);
}

WindowController& UIFrame::GetWindow(ScreenId id) const {
    if (auto* window = _windowLayer->FindScreen(id)) return static_cast<WindowController&>(*window);
    throw std::out_of_range("[AUILayerController] Screen ID " + EnumName(id) + " not registered to this layer!");
}

void UIFrame::ShowScreen(ScreenId id, ScreenPropertiesPtr properties) {
    if (IsScreenRegistered(id)) {
        LayerOf(id).ShowScreenById(id, std::move(properties));
    } else {
        Log::Error("Tried to open Screen id {} but it's not registered as Window or Panel!", EnumName(id));
    }
}

void UIFrame::CloseScreen(ScreenId id, bool animate) {
    // For an id that is no window's the right-hand side is true, so a panel closed with `animate`
    // false still goes animated.
    LayerOf(id).HideScreenById(id, animate || !_windowLayer->IsScreenRegistered(id));
}

bool UIFrame::IsScreenOpened(ScreenId id) const {
    const WindowController* current = CurrentWindow();
    // A window counts as soon as it is current, a panel only once its in-transition has ended.
    // Testing `current` first matters: with no window open, an unknown id would otherwise compare
    // null with null and pass for opened.
    return (current && current == _windowLayer->FindScreen(id)) || IsPanelOpen(id);
}

std::vector<AUIScreenController*> UIFrame::ShownScreens() const {
    std::vector<AUIScreenController*> shown = _windowLayer->ShownScreens();
    for (auto* panel : _panelLayer->ShownScreens()) shown.push_back(panel);
    return shown;
}

void UIFrame::OpenWindow(ScreenId id, WindowPropertiesPtr properties) {
    _windowLayer->ShowScreenById(id, std::move(properties));
}

void UIFrame::CloseWindow(ScreenId id, bool animate) {
    _windowLayer->HideScreenById(id, animate);
}

void UIFrame::CloseCurrentWindow() {
    // With no current window there is nothing to close.
    if (const auto* current = CurrentWindow()) CloseWindow(current->GetScreenId());
}

WindowController* UIFrame::CurrentWindow() const {
    return _windowLayer->CurrentWindow();
}

void UIFrame::ShowPanel(ScreenId id, ScreenPropertiesPtr properties) {
    _panelLayer->ShowScreenById(id, std::move(properties));
}

void UIFrame::HidePanel(ScreenId id) {
    _panelLayer->HideScreenById(id, true);
}

bool UIFrame::IsPanelOpen(ScreenId id) const {
    return _panelLayer->IsPanelVisible(id);
}

void UIFrame::HideAll(bool animate) {
    CloseAllWindows(animate);
    HideAllPanels(animate);
}

void UIFrame::CloseAllWindows(bool animate) {
    _windowLayer->HideAll(animate);
}

void UIFrame::HideAllPanels(bool animate) {
    _panelLayer->HideAll(animate);
}

void UIFrame::BlockUserInput(bool block) {
    // Blocks do not add up: after two calls with true, a single false takes the blocker away.
    _inputBlocker->SetActive(block);
}

bool UIFrame::IsUserInputBlocked() const {
    return _inputBlocker->IsActiveSelf();
}

bool UIFrame::IsTransitionInProgress() const {
    return _windowLayer->IsScreenTransitionInProgress();
}

void UIFrame::FadeIn(float seconds, Action onComplete) {
    _fadeTween.Kill(true);
    _canvasGroup->SetAlpha(0);
    _fadeTween = Tweens().Fade(*_canvasGroup, 1, seconds).OnComplete([this, onComplete = std::move(onComplete)] {
        // Input comes back before `onComplete` runs, so the callback finds the frame ready for
        // touches.
        SetGroupTakesInput(true);
        if (onComplete) onComplete();
    });
}

void UIFrame::FadeOut(float seconds, Action onComplete) {
    _fadeTween.Kill(true);
    _canvasGroup->SetAlpha(1);
    // Taken away as the fade starts, and its end does not give it back: only a completed `FadeIn`
    // does.
    SetGroupTakesInput(false);
    _fadeTween = Tweens().Fade(*_canvasGroup, 0, seconds).OnComplete(std::move(onComplete));
}

void UIFrame::SetGroupTakesInput(bool takesInput) {
    _canvasGroup->interactable = _canvasGroup->blocksRaycasts = takesInput;
}

Canvas& UIFrame::MainCanvas() const {
    return *_mainCanvas;
}

Node& UIFrame::ParaLayer(PanelPriority priority) const {
    return _panelLayer->ParaLayer(priority);
}

}  // namespace od
