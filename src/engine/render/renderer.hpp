#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

#include "engine/render/bitmap.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/engine.hpp"

struct SDL_Window;

namespace od {

/// The most that is used, however large the window.
struct AtlasLimits {
    /// Of a shared texture, in pixels.
    int pageSide = 4096;
    /// For all textures together.
    std::size_t bytes = std::size_t{256} << 20;
};

/// Draws the scene's `RenderPasses` in the Draw phase.
class Renderer final : public System {
public:
    /// Draws into `window`, which must outlive it, and keeps the `Display` at the window's size in pixels; throws
    /// `std::runtime_error` when that cannot be done. Without a window it draws into a hidden picture of the
    /// `Display`'s size, and sets nothing up until something is drawn.
    explicit Renderer(SDL_Window* window = nullptr, AtlasLimits limits = {});
    ~Renderer() override;

    void OnPhase(Phase phase) override;

    /// Draws the scene as it is now, with every sprite sharp. No time passes.
    Bitmap Capture();
    /// `Capture` into a PNG file; throws `std::runtime_error` when it cannot be written.
    void SaveScreenshot(const std::filesystem::path& file) { Capture().SavePng(file); }

    /// Whether rasters are still on their way; they arrive with the frames that are drawn.
    bool IsLoading() const;

    struct Stats {
        /// Since the start.
        int rastersMade = 0;
        std::size_t textureBytes = 0;
    };
    Stats GetStats() const;
    /// In the last frame drawn.
    int DrawCalls() const { return _drawCalls; }

private:
    class Device;

    void FollowWindowSize();
    void DrawPasses(bool exact);

    SDL_Window* _window;
    AtlasLimits _limits;
    std::unique_ptr<Device> _device;
    int _drawCalls = 0;
};

}  // namespace od
