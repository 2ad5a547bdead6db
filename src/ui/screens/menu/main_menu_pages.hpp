#pragma once

#include "engine/tween/tween.hpp"

namespace od {

class CanvasLayer;
class ScrollRect;

/// The menu's pages from left to right.
enum class MenuIndex { Store = 0, Menu = 1, Settings = 2 };
inline constexpr int kMenuCount = 3;
inline constexpr int kStartMenu = static_cast<int>(MenuIndex::Menu);

/// Where the scroll stands, from 0 to 1, when it shows that page.
constexpr float ScrollPositionOf(int page) {
    return static_cast<float>(page) / (kMenuCount - 1);
}

/// One page of the menu. It is drawn only while it is in view or may be about to be.
class AMainMenuPanelController : public Component {
public:
    explicit AMainMenuPanelController(MenuIndex menuIndex) : _menuIndex(static_cast<int>(menuIndex)) {}

    bool IsShown() const { return _isShown; }
    void OnCreate() override;

    /// It has become the selected page, or has ceased to be.
    Event<> Shown;
    Event<> Hidden;

protected:
    virtual void PanelShown();
    virtual void PanelHidden();

private:
    bool IsActivePage() const { return _activeMainMenuIndex == _menuIndex; }
    void OnSelectedIndexChanged(int index);

    Handle<CanvasLayer> _canvas;
    int _menuIndex;
    int _activeMainMenuIndex = kStartMenu;
    bool _isDragging = false;
    bool _isShown = false;
};

/// The strip of pages under the player's finger. It reports by signals and knows nothing of snapping.
class MainMenuScrollRect final : public Component {
public:
    Node& Content() const;
    float Position() const;
    void SetPosition(float position);
    bool IsScrollEnabled() const;
    /// It scrolls only while this is on and input is not blocked.
    void ChangeScrollEnableState(bool state);
    void Stop();
    /// `onFail` is called instead of `onSuccess` when the move is interrupted.
    void MoveToGivenPosition(float target, float seconds, Action onSuccess, Action onFail);

    void OnCreate() override;

private:
    Handle<ScrollRect> _scrollRect;
    Tween _dragTween;
    bool _wantsScroll = false;
    bool _inputBlocked = false;
};

/// The three pages before the orchard. After a drag or a tap on the navigation bar it brings one to rest in view.
class MainMenuScrollLayer final : public Component {
public:
    /// As large as the window, less what is kept clear.
    Node& Page(MenuIndex index) const;
    /// Ends the pages this many canvas pixels above the foot of the window; the orchard stays where it is.
    void KeepFootClear(float height) const;
    int SelectedIndex() const { return _selectedIndex; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    void AddPage(std::string name, MenuIndex index);
    /// `velocity` is in canvas pixels a second; a positive one moves towards the lower page.
    void ReArrangeScrolls(float velocity);

    Handle<MainMenuScrollRect> _menuScrollRect;
    Handle<Node> _backgroundImage;
    float _pageWidth = 0;
    float _scrollLastXValue = ScrollPositionOf(kStartMenu);
    int _selectedIndex = kStartMenu;
    bool _canAcceptScrollMoves = true;
};

}  // namespace od
