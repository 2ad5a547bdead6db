/*
 * Runs the windows as a history with a waiting queue beside it. ShowScreen queues an entry or
 * gives it to DoShow, which appends it to the history and makes it current. Closing the current
 * window removes its entry and lets ShowNext choose a successor, unless a hook has opened one
 * already. Windows in transition sit in a set that drives the block and unblock events.
 */
#include "ui/framework/screens/window_ui_layer.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "ui/framework/screens/window_para_layer.hpp"

// Showing and hiding run the screens' hooks, which may open and close windows in their turn. So the layer always
// brings its own books up to date first, and looks at them afresh afterwards.

namespace od {

WindowUILayer::WindowUILayer(WindowParaLayer& popupLayer) : _popupLayer(popupLayer) {}

void WindowUILayer::ProcessScreenRegister(AUIScreenController& screen, Scope& listeners) {
    auto& window = dynamic_cast<WindowController&>(screen);
    if (window.IsPopup()) {
        _popupLayer->AddScreen(window.GetNode());
    } else {
        window.GetNode().SetParent(GetNode());
    }
    listeners.Listen(window.InTransitionFinished, [this, &window] { RemoveTransition(window); });
    listeners.Listen(window.OutTransitionFinished, [this, &window] {
        // If the window was shown again while on its way out, the set now holds it for the new
        // transition, so it stays there.
        if (!window.IsShown()) RemoveTransition(window);
        if (window.IsPopup()) _popupLayer->RefreshDarken();
    });
    listeners.Listen(window.CloseRequest, [this, &window] { HideScreen(window, true); });
}

void WindowUILayer::ProcessScreenUnregister(AUIScreenController& screen) {
    const auto isScreen = [&screen](const WindowHistoryEntry& entry) { return entry.screen == &screen; };
    std::erase_if(_windowQueue, isScreen);
    std::erase_if(_windowHistory, isScreen);
    // The window beneath becomes current as it is; nothing here shows it if it was hidden.
    if (CurrentWindow() == &screen) _currentWindow = _windowHistory.empty() ? nullptr : _windowHistory.back().screen;
    // Without this, a screen that goes away in mid-transition would stay in the set and the
    // unblock event would not come.
    RemoveTransition(screen);
}

void WindowUILayer::ShowScreen(AUIScreenController& screen, ScreenPropertiesPtr properties) {
    WindowHistoryEntry entry{static_cast<WindowController*>(&screen), std::move(properties)};
    if (ShouldEnqueue(entry)) {
        _windowQueue.push_back(std::move(entry));
    } else {
        DoShow(std::move(entry));
    }
}

bool WindowUILayer::ShouldEnqueue(const WindowHistoryEntry& entry) const {
    // With nothing open and nothing waiting, even an Enqueue window opens at once. The queue
    // counts too, so that a window opened from a closing hook lines up behind those already
    // waiting.
    if (!_currentWindow && _windowQueue.empty()) return false;
    const auto* given = static_cast<const WindowProperties*>(entry.properties.get());
    // The window's own flags are not updated until it is shown, so an override has to be read from
    // the properties here.
    const bool overridden = given && given->suppressTemplateProperties;
    return (overridden ? given->windowQueuePriority : entry.screen->GetWindowPriority()) == WindowPriority::Enqueue;
}

void WindowUILayer::DoShow(WindowHistoryEntry entry) {
    WindowController& window = *entry.screen;
    WindowController* previous = CurrentWindow();
    if (previous == &window) {
        Log::Warning(
            "[WindowUILayer] The requested WindowId ({}) is already open! This will add a duplicate to the history and "
            "might cause inconsistent behaviour. It is recommended that if you need to open the samescreen multiple "
            "times (eg: when implementing a warning message pop-up), it closes itself upon the player inputthat "
            "triggers the continuation of the flow.",
            EnumName(window.GetScreenId()));
    } else if (previous && previous->HideOnForegroundLost() && !window.IsPopup()) {
        // Only the node is hidden. The entry stays in the history, so the window can come back
        // later.
        previous->Hide(true);
    }
    // The history keeps the properties as well, to show the window with them again.
    _windowHistory.push_back(entry);
    _currentWindow = window;
    // Added before Show, so that a transition which ends at once still finds its entry to remove.
    AddTransition(window);
    if (window.IsPopup()) _popupLayer->DarkenBG();
    window.Show(std::move(entry.properties));
}

void WindowUILayer::HideScreen(AUIScreenController& screen, bool animate) {
    if (CurrentWindow() == &screen) return CloseCurrent(animate);
    const auto entry = std::ranges::find(_windowHistory, &screen, &WindowHistoryEntry::screen);
    // A window that is merely queued is not in the history, so hiding it changes nothing and it
    // still opens in its turn.
    if (entry == _windowHistory.end()) return;
    _windowHistory.erase(entry);
    screen.Hide(true);
}

void WindowUILayer::CloseCurrent(bool animate) {
    // Needs a current window, whose entry is the last of the history. Clearing the handle first
    // shows after Hide whether a hook has opened another window.
    WindowController& window = *std::exchange(_currentWindow, nullptr);
    _windowHistory.pop_back();
    if (window.IsShown()) AddTransition(window);
    window.Hide(animate);
    if (_currentWindow) {
        RevealWindowUnderPopups();
    } else {
        ShowNext();
    }
}

void WindowUILayer::ShowNext() {
    if (!_windowQueue.empty()) {
        WindowHistoryEntry entry = std::move(_windowQueue.front());
        _windowQueue.pop_front();
        DoShow(std::move(entry));
    } else if (!_windowHistory.empty()) {
        WindowHistoryEntry entry = std::move(_windowHistory.back());
        // DoShow appends the entry again, so taking it out first keeps the history from growing.
        _windowHistory.pop_back();
        DoShow(std::move(entry));
    }
}

void WindowUILayer::RevealWindowUnderPopups() {
    const auto beneath = std::find_if(_windowHistory.rbegin(), _windowHistory.rend(),
                                      [](const WindowHistoryEntry& entry) { return !entry.screen->IsPopup(); });
    // Example: A was hidden by B, and B's closing hook opens popup P. The history is then A, P and
    // ShowNext is skipped, so A has to be shown here. Had the hook opened a full window, that one
    // would be found first, already shown.
    if (beneath != _windowHistory.rend() && !beneath->screen->IsShown()) beneath->screen->Show(beneath->properties);
}

void WindowUILayer::HideAll(bool animate) {
    _currentWindow = nullptr;
    // Emptied before any hook runs, so whatever the history holds during the loop was opened by a
    // hook and is left alone.
    _windowHistory.clear();
    for (auto* screen : ShownScreens()) {
        const bool openedMeanwhile = std::ranges::count(_windowHistory, screen, &WindowHistoryEntry::screen) > 0;
        if (!openedMeanwhile) screen->Hide(animate);
    }
    _popupLayer->RefreshDarken();
}

void WindowUILayer::AddTransition(const AUIScreenController& screen) {
    _screensTransitioning.insert(&screen);
    // Raised for each transition that begins, while the unblock event comes once when the set runs
    // empty, so listeners cannot pair the two by counting.
    RequestScreenBlock.Raise();
}

void WindowUILayer::RemoveTransition(const AUIScreenController& screen) {
    if (_screensTransitioning.erase(&screen) > 0 && _screensTransitioning.empty()) RequestScreenUnblock.Raise();
}

}  // namespace od
