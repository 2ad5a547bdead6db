#pragma once

#include <optional>

#include "engine/core/math.hpp"

struct SDL_Window;

namespace od {

class Engine;

/// The game's window on the desktop. It must outlive the engine that it is attached to.
class Window {
public:
    /// Without a size it is phone-shaped and fits the desktop, with its frame; a size is fitted to it too. Where the
    /// video driver shows nothing (the offscreen one), it opens at the size asked, or 540x960. Throws
    /// `std::runtime_error` when there is no display.
    explicit Window(std::optional<Vec2> size = std::nullopt);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Installs the renderer that draws here, and the real clipboard and browser.
    void Attach(Engine& engine);

    /// Takes what has happened since the last call; input goes to `Use<Input>()`.
    void PollEvents();
    /// Sleeps until there is something to poll.
    static void WaitForEvent(int longestMilliseconds);

    bool HasFocus() const { return _focused && !IsMinimised(); }
    bool IsMinimised() const;
    bool IsCloseRequested() const { return _closeRequested; }

private:
    SDL_Window* _window = nullptr;
    /// Until told otherwise: without a window manager nobody ever gives the focus.
    bool _focused = true;
    bool _closeRequested = false;
};

}  // namespace od
