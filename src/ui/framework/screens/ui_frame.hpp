#pragma once

#include <vector>

#include "engine/tween/tween.hpp"
#include "ui/framework/screens/panel_controller.hpp"
#include "ui/framework/screens/window_controller.hpp"

namespace od {

class AUILayer;
class Canvas;
class CanvasGroup;
class PanelUILayer;
class WindowUILayer;

/// The game's canvas with its layers, and the one way to open and close screens. An unknown id is logged and skipped.
///
/// Back to front: windows; `MainMenuScroll` and `None` panels; the input blocker; popups over their shade; then the
/// `Prioritary`, `Tutorial`, `AnimationLayer` and `Blocker` panels. No touch is taken while a window is in transition.
class UIFrame final : public Component {
public:
    /// Above the board's camera.
    static constexpr int kCanvasOrder = 100;

    void OnCreate() override;

    /// Makes the screen, hidden, and registers it.
    template <std::derived_from<AUIScreenController> Screen, class... Args>
    Screen& CreateScreen(ScreenId id, Args&&... args) {
        auto& screen = AddScreenNode(id).Add<Screen>(std::forward<Args>(args)...);
        screen.FinishCreation();
        RegisterScreen(screen);
        return screen;
    }
    /// With the layer of its kind, which takes its node in.
    void RegisterScreen(AUIScreenController& screen);
    void UnregisterScreen(ScreenId id);
    void UnregisterAll();
    bool IsScreenRegistered(ScreenId id) const { return FindScreen(id) != nullptr; }
    AUIScreenController* FindScreen(ScreenId id) const;
    /// Throws `std::out_of_range` for an id that is no window's.
    WindowController& GetWindow(ScreenId id) const;

    /// A window or a panel.
    void ShowScreen(ScreenId id, ScreenPropertiesPtr properties = nullptr);
    /// A panel always goes animated.
    void CloseScreen(ScreenId id, bool animate = true);
    /// The current window, or a visible panel.
    bool IsScreenOpened(ScreenId id) const;
    /// Windows, then panels; also those in transition.
    std::vector<AUIScreenController*> ShownScreens() const;

    void OpenWindow(ScreenId id, WindowPropertiesPtr properties = nullptr);
    template <std::derived_from<WindowProperties> TProps>
    void OpenWindow(ScreenId id, TProps properties) {
        OpenWindow(id, Share(std::move(properties)));
    }
    void CloseWindow(ScreenId id, bool animate = true);
    void CloseCurrentWindow();
    WindowController* CurrentWindow() const;

    void ShowPanel(ScreenId id, ScreenPropertiesPtr properties = nullptr);
    void HidePanel(ScreenId id);
    bool IsPanelOpen(ScreenId id) const;

    // These reach every screen that is shown, also one still on its way in, and no other.
    void HideAll(bool animate = true);
    void CloseAllWindows(bool animate = true);
    void HideAllPanels(bool animate = true);

    /// Catches every touch on windows and on the panels under the popups.
    void BlockUserInput(bool block);
    bool IsUserInputBlocked() const;
    bool IsTransitionInProgress() const;
    /// The frame takes no touches from the start of a fade out to the end of the next fade in.
    void FadeIn(float seconds, Action onComplete = {});
    void FadeOut(float seconds, Action onComplete = {});

    Canvas& MainCanvas() const;
    /// The node under which the panels of that priority lie.
    Node& ParaLayer(PanelPriority priority) const;

private:
    Node& AddLayerNode(std::string name, bool active = true);
    Node& AddScreenNode(ScreenId id);
    AUILayer& LayerOf(ScreenId id) const;
    void SetGroupTakesInput(bool takesInput);

    Handle<Canvas> _mainCanvas;
    Handle<CanvasGroup> _canvasGroup;
    Handle<WindowUILayer> _windowLayer;
    Handle<PanelUILayer> _panelLayer;
    Handle<Node> _inputBlocker;
    Tween _fadeTween;
};

}  // namespace od
