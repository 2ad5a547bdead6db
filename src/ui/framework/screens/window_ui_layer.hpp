#pragma once

#include <deque>
#include <set>
#include <vector>

#include "ui/framework/screens/ui_layer.hpp"
#include "ui/framework/screens/window_controller.hpp"

namespace od {

class WindowParaLayer;

/// Decides which window is in front. Opening one either brings it forward, leaving the current one in the history, or
/// queues it; closing the current one shows the oldest of the queue, or else the newest of the history.
class WindowUILayer final : public AUILayer {
public:
    explicit WindowUILayer(WindowParaLayer& popupLayer);

    WindowController* CurrentWindow() const { return _currentWindow.Get(); }
    bool IsScreenTransitionInProgress() const { return !_screensTransitioning.empty(); }
    /// Also forgets the history. The queue is kept.
    void HideAll(bool animate) override;

    /// A window has begun a transition.
    Event<> RequestScreenBlock;
    /// The last transition has ended.
    Event<> RequestScreenUnblock;

private:
    struct WindowHistoryEntry {
        WindowController* screen;
        ScreenPropertiesPtr properties;
    };

    void ProcessScreenRegister(AUIScreenController& screen, Scope& listeners) override;
    void ProcessScreenUnregister(AUIScreenController& screen) override;
    void ShowScreen(AUIScreenController& screen, ScreenPropertiesPtr properties) override;
    void HideScreen(AUIScreenController& screen, bool animate) override;

    bool ShouldEnqueue(const WindowHistoryEntry& entry) const;
    void DoShow(WindowHistoryEntry entry);
    void CloseCurrent(bool animate);
    void ShowNext();
    void RevealWindowUnderPopups();
    void AddTransition(const AUIScreenController& screen);
    void RemoveTransition(const AUIScreenController& screen);

    Handle<WindowParaLayer> _popupLayer;
    Handle<WindowController> _currentWindow;
    std::deque<WindowHistoryEntry> _windowQueue;
    /// Shown and not yet closed, oldest first; the last is the current window.
    std::vector<WindowHistoryEntry> _windowHistory;
    std::set<const AUIScreenController*> _screensTransitioning;
};

}  // namespace od
