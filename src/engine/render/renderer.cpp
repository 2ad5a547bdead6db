/*
 * Runs the scene's passes in order through one batch painter, into either the given window or a
 * hidden texture. In the Input phase the window's size is copied to the Display; in the Draw phase
 * the device is cleared, the passes draw and the result is presented. Capture takes the same path
 * with exact drawing, but reads the pixels back instead of presenting them. With a window the
 * device exists from construction on; without one the first drawing makes it, so whatever may run
 * earlier has to cope with a null device.
 */
#include "engine/render/renderer.hpp"

#include <SDL.h>

#include <optional>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/render/batch_painter.hpp"
#include "engine/render/display.hpp"
#include "engine/render/render_pass.hpp"

namespace od {
namespace {

/// Keeps SDL's video running; where nobody has started it yet, with the driver that needs no display.
class OffscreenVideo {
public:
    OffscreenVideo() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The override priority makes the hint win over an SDL_VIDEODRIVER environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL counts the starts of a subsystem: where video already runs, its driver stays, and
        // the destructor takes back just this one start.
        _started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // The hint is needed only during the start; left in place, it would also decide the driver
        // of a later one.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    OffscreenVideo(const OffscreenVideo&) = delete;
    OffscreenVideo& operator=(const OffscreenVideo&) = delete;
    ~OffscreenVideo() {
        if (_started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

private:
    bool _started = false;
};

[[noreturn]] void ThrowSdlError(std::string_view what) {
    throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

}  // namespace

/// SDL's renderer and what it draws into.
class Renderer::Device {
public:
    Device(SDL_Window* window, AtlasLimits limits) {
        if (!window) {
            _video.emplace();
            _hiddenWindow.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN));
        }
        // SDL goes through its drivers in turn, down to the one that draws in software.
        _renderer.reset(window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)
                               : SDL_CreateRenderer(_hiddenWindow.get(), -1, SDL_RENDERER_TARGETTEXTURE));
        // A hidden window that could not be made ends up here too, since SDL makes no renderer for
        // a null window.
        if (!_renderer) ThrowSdlError("start drawing");
        _painter.emplace(*_renderer, limits);
    }

    SDL_Renderer* Sdl() const { return _renderer.get(); }
    BatchPainter& GetPainter() { return *_painter; }

    void Clear(Vec2 pixelSize) {
        // The picture is remade only when the size changes. It stays the render target afterwards,
        // so the clearing below and the passes land in it.
        if (_hiddenWindow && pixelSize != _pictureSize) ResizePicture(pixelSize);
        SDL_SetRenderDrawColor(Sdl(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(Sdl());
    }

    void Present() const {
        // A texture has no screen to be shown on, so the queued commands are merely carried out.
        if (_hiddenWindow) {
            SDL_RenderFlush(Sdl());
        } else {
            SDL_RenderPresent(Sdl());
        }
    }

private:
    void ResizePicture(Vec2 size) {
        _picture.reset(SDL_CreateTexture(Sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, RoundToInt(size.x),
                                         RoundToInt(size.y)));
        if (!_picture || SDL_SetRenderTarget(Sdl(), _picture.get()) != 0) ThrowSdlError("make the hidden picture");
        _pictureSize = size;
    }

    // Members are destroyed from the last to the first: the painter and the picture before the
    // renderer they belong to, the renderer before its window, and the video subsystem at the end.
    // Keep this order.
    std::optional<OffscreenVideo> _video;
    SdlPointer<SDL_Window> _hiddenWindow;
    SdlPointer<SDL_Renderer> _renderer;
    /// Drawn into in place of the hidden window, whose surface cannot change size.
    SdlPointer<SDL_Texture> _picture;
    Vec2 _pictureSize;
    std::optional<BatchPainter> _painter;
};

Renderer::Renderer(SDL_Window* window, AtlasLimits limits) : _window(window), _limits(limits) {
    if (window) _device = std::make_unique<Device>(window, limits);
    // Comes after the device, whose renderer is asked for the size, and gives the Display its size
    // before the first frame.
    FollowWindowSize();
}

Renderer::~Renderer() = default;

void Renderer::OnPhase(Phase phase) {
    if (phase == Phase::Input) FollowWindowSize();
    if (phase == Phase::Draw) {
        DrawPasses(false);
        // DrawPasses has made the device by now if there was none.
        _device->Present();
    }
}

Bitmap Renderer::Capture() {
    // Nothing is presented before the pixels are read, because a window's back buffer need not
    // keep its content after that.
    DrawPasses(true);
    const Vec2 size = Use<Display>().PixelSize();
    Bitmap picture(RoundToInt(size.x), RoundToInt(size.y));
    const SDL_Rect all{0, 0, picture.width, picture.height};
    const int pitch = picture.width * static_cast<int>(sizeof(Color32));
    if (SDL_RenderReadPixels(_device->Sdl(), &all, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), pitch) != 0) {
        ThrowSdlError("read the picture");
    }
    return picture;
}

bool Renderer::IsLoading() const {
    return _device && _device->GetPainter().Atlas().IsBusy();
}

Renderer::Stats Renderer::GetStats() const {
    if (!_device) return {};
    const SpriteAtlas& atlas = _device->GetPainter().Atlas();
    return {.rastersMade = atlas.RastersMade(), .textureBytes = atlas.Bytes()};
}

void Renderer::FollowWindowSize() {
    int width = 0, height = 0;
    // The window is tested first, as without one the device may still be null. When the query
    // fails, the Display keeps its last size.
    if (!_window || SDL_GetRendererOutputSize(_device->Sdl(), &width, &height) != 0) return;
    Display& display = Use<Display>();
    display.SetPixelSize({width, height});
    float screenDots = 0;
    // Of the three densities SDL offers, this takes the horizontal one; if it is unknown, the
    // earlier value stays.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), nullptr, &screenDots, nullptr) == 0) {
        display.SetDotsPerInch(screenDots);
    }
}

void Renderer::DrawPasses(bool exact) {
    if (!_device) _device = std::make_unique<Device>(nullptr, _limits);
    const Vec2 size = Use<Display>().PixelSize();
    BatchPainter& painter = _device->GetPainter();
    _device->Clear(size);
    painter.BeginFrame(size, exact);
    for (const Handle<RenderPass>& pass : Use<RenderPasses>().InOrder()) {
        if (!pass || !pass->IsRunning()) continue;
        // Each pass starts with the whole picture as its view, whatever the one before it has set.
        painter.SetView({{}, size});
        RunLogged("drawing", [&] { pass->Draw(painter); });
    }
    _drawCalls = painter.EndFrame();
}

}  // namespace od
