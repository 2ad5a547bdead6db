#include "engine/platform/window.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_device.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/haptics/sdl_haptic_motor.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/app_info.hpp"
#include "engine/platform/desktop.hpp"
#include "engine/render/renderer.hpp"

namespace od {
namespace {

constexpr float kPhoneAspect = 9.0f / 16;

class SystemDesktop final : public Desktop {
public:
    std::string ClipboardText() const override {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }
    void SetClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

    void ShowNotification(const std::string& title, const std::string& body) override {
        std::erase_if(_notifiers, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
        std::array<std::string, 6> words{"notify-send", "--app-name=Orchardrop", "--icon=orchardrop", "--", title,
                                         body};
        std::array<char*, words.size() + 1> arguments{};
        std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });
        pid_t child = 0;
        if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0) {
            _notifiers.push_back(child);
        }
    }

private:
    bool Launch(const std::string& url) override {
        const bool launched = SDL_OpenURL(url.c_str()) == 0;
        if (!launched) Log::Warning("No program opened the address: {}", SDL_GetError());
        return launched;
    }

    /// Started and not yet reaped.
    std::vector<pid_t> _notifiers;
};

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

void StartVideo() {
    // Left to itself SDL falls back on drivers that show nothing, and the game would run unseen.
    if (!IsSet("SDL_VIDEODRIVER")) {
        const bool x11 = IsSet("DISPLAY"), wayland = IsSet("WAYLAND_DISPLAY");
        if (!x11 && !wayland)
            throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // the first finger arrives as the mouse
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("cannot open the display: {}", SDL_GetError()));
    }
}

/// No window is narrower or lower, whatever was asked for.
constexpr int kSmallestSide = 100;

/// Where a window may stand: the desktop's usable area, and within it the room for the window's own pixels once its
/// frame (the title bar and edges that a window manager adds) is drawn around them.
struct DesktopRoom {
    SDL_Rect usable{};
    /// Top, left, bottom, right.
    std::array<int, 4> frame{};

    Vec2 Inside() const {
        return {static_cast<float>(usable.w - frame[1] - frame[3]), static_cast<float>(usable.h - frame[0] - frame[2])};
    }
};

std::optional<DesktopRoom> RoomFor(SDL_Window* window) {
    DesktopRoom room;
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &room.usable) != 0 ||
        room.usable.w <= 0 || room.usable.h <= 0) {
        return std::nullopt;
    }
    // The window manager announces the frame once it has taken the window, which the events of its creation bring;
    // without one there is none, and the frame stays 0.
    SDL_PumpEvents();
    auto& [top, left, bottom, right] = room.frame;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) room.frame = {};
    return room;
}

/// Whether the video driver shows nothing, and its desktop is a stand-in: a window there hides nothing of any screen,
/// and is measured at the size asked for.
bool IsDesktopStandIn() {
    const char* name = SDL_GetCurrentVideoDriver();
    const std::string_view driver = name ? name : "";
    return driver == "offscreen" || driver == "dummy";
}

/// Phone-shaped, in most of the room.
Vec2 PhoneSize(Vec2 room) {
    constexpr float kShareOfDesktop = 0.88f;
    const float height = std::min(room.y, room.x / kPhoneAspect) * kShareOfDesktop;
    return {std::floor(height * kPhoneAspect), std::floor(height)};
}

/// The size asked for, or the largest of its shape that the room shows whole (a larger window would hide its edges, and
/// the bars along them), but no side under the least.
Vec2 FitInside(Vec2 asked, const DesktopRoom& desktop) {
    const Vec2 room = desktop.Inside();
    const float scale = std::min({1.0f, room.x / asked.x, room.y / asked.y});
    if (scale == 1) return asked;
    const Vec2 scaled{std::floor(asked.x * scale), std::floor(asked.y * scale)};
    const Vec2 fitted{std::max(scaled.x, float{kSmallestSide}), std::max(scaled.y, float{kSmallestSide})};
    const bool framed = desktop.frame != std::array<int, 4>{};
    const std::string inside = framed ? fmt::format(" ({}x{} within the window's frame)", room.x, room.y) : "";
    Log::Warning("A window of {}x{} does not fit the desktop of {}x{}{}, and opens at {}x{}{}", asked.x, asked.y,
                 desktop.usable.w, desktop.usable.h, inside, fitted.x, fitted.y,
                 fitted == scaled ? "" : fmt::format(", not in its shape, since no side is under {}", kSmallestSide));
    return fitted;
}

/// Gives the window the size that fits the desktop, in the middle of its usable area.
void FitToDesktop(SDL_Window* window, std::optional<Vec2> asked) {
    if (IsDesktopStandIn()) return;
    const std::optional<DesktopRoom> desktop = RoomFor(window);
    if (!desktop) {
        if (asked) {
            Log::Warning("The desktop's size is not known, so a window of {}x{} may not fit it: {}", asked->x, asked->y,
                         SDL_GetError());
        }
        return;
    }
    const Vec2 size = FitInside(asked.value_or(PhoneSize(desktop->Inside())), *desktop);
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (Vec2(static_cast<float>(width), static_cast<float>(height)) == size) return;
    const auto& [top, left, bottom, right] = desktop->frame;
    const SDL_Rect& usable = desktop->usable;
    SDL_SetWindowSize(window, RoundToInt(size.x), RoundToInt(size.y));
    SDL_SetWindowPosition(window, usable.x + left + (usable.w - left - right - RoundToInt(size.x)) / 2,
                          usable.y + top + (usable.h - top - bottom - RoundToInt(size.y)) / 2);
}

void SetIcon(SDL_Window* window) {
    constexpr int kSide = 128;
    const auto svg = AssetFiles::Read("art/brand/icon.svg");
    if (!svg) return;
    SDL_RWops* file = SDL_RWFromConstMem(svg->data(), static_cast<int>(svg->size()));
    if (!file) return;
    SDL_Surface* icon = IMG_LoadSizedSVG_RW(file, kSide, kSide);
    SDL_RWclose(file);
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

std::optional<InputEvent> InputOfKey(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: break;
    }
    const bool paste = key.sym == SDLK_v && (key.mod & KMOD_CTRL) && Use<Input>().IsTextWanted();
    return paste ? std::optional<InputEvent>(TextInput{Use<Desktop>().ClipboardText()}) : std::nullopt;
}

std::optional<InputEvent> InputOf(const SDL_Event& event, SDL_Window* window) {
    const auto toViewport = [window](int x, int y) {
        int width = 1, height = 1;
        SDL_GetWindowSize(window, &width, &height);
        return Vec2{static_cast<float>(x) / static_cast<float>(width),
                    1 - static_cast<float>(y) / static_cast<float>(height)};
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return PointerInput{event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                                toViewport(event.button.x, event.button.y)};
        case SDL_MOUSEMOTION: return PointerInput{PointerPhase::Move, toViewport(event.motion.x, event.motion.y)};
        case SDL_MOUSEWHEEL:
            return WheelInput{toViewport(event.wheel.mouseX, event.wheel.mouseY),
                              {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_TEXTINPUT: return TextInput{event.text.text};
        case SDL_KEYDOWN: return InputOfKey(event.key.keysym);
        default: return std::nullopt;
    }
}

void FollowTextFocus(bool wanted) {
    if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

Window::Window(std::optional<Vec2> size) {
    constexpr Vec2 kUsualSize{540, 960};
    StartVideo();
    // Opened first and fitted after, as only an open window learns the frame that it is given.
    const Vec2 pixels = size.value_or(kUsualSize);
    const auto create = [&](Uint32 flags) {
        return SDL_CreateWindow(std::string(kAppName).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                RoundToInt(pixels.x), RoundToInt(pixels.y),
                                flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    // Asked for now, or the renderer would close the window and open another.
    _window = create(SDL_WINDOW_OPENGL);
    if (!_window) _window = create(0);
    if (!_window) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(_window, kSmallestSide, kSmallestSide);
    FitToDesktop(_window, size);
    SetIcon(_window);
}

Window::~Window() {
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Attach(Engine& engine) {
    engine.Install<Renderer>(_window);
    engine.Install<Desktop, SystemDesktop>();
    engine.Install<AudioDevice>(AudioOutput::Speakers);
    engine.Install<Haptics>(MakeSdlHapticMotor());
}

void Window::PollEvents() {
    Input& input = Use<Input>();
    FollowTextFocus(input.IsTextWanted());
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto received = InputOf(event, _window)) input.Push(std::move(*received));
        if (event.type == SDL_QUIT) _closeRequested = true;
        if (event.type != SDL_WINDOWEVENT) continue;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) _focused = true;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            _focused = false;
            input.Push(PointerInput{PointerPhase::Cancel});
        }
    }
}

void Window::WaitForEvent(int longestMilliseconds) {
    SDL_WaitEventTimeout(nullptr, longestMilliseconds);
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

}  // namespace od
