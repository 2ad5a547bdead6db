#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <vector>

#include <SDL_events.h>

#include "engine/render/rasterizer.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sdl_pointer.hpp"

namespace od {

/// Where a picture lies in a texture. Textures count rows from the top, so `uv` has a negative height.
struct TextureRegion {
    /// Null when there is nothing to draw.
    SDL_Texture* texture = nullptr;
    Rect uv;
};

/// Keeps the sprites' rasters in textures: small ones packed into shared pages, large ones alone. When the memory
/// that suits the window's size is used up, the textures that have gone unused longest are dropped.
///
/// A shared page is sized for the window, so that what one screen shows fits in it. When it fills up, what does not fit
/// waits; the next frame copies the rasters drawn lately into a new page, on the GPU, and drops the old one, so no
/// raster is made again for moving, two pages never live together past a frame, and the screen is drawn from one
/// page. Rasters not drawn lately are made again when they are next asked for.
///
/// The first frame drawn shows no sprite: it asks the rasterising thread for all of them, and they appear together once
/// that has made them, rather than as stand-ins made on the main thread and thrown away a few frames later.
class SpriteAtlas {
public:
    /// `beforeDrop` is called before a texture is destroyed, so that what is waiting to be drawn from it can be.
    SpriteAtlas(SDL_Renderer& renderer, AtlasLimits limits, std::function<void()> beforeDrop);
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    /// Takes in what the rasterising thread has finished. In an `exact` frame no raster stands in for another.
    void BeginFrame(Vec2 pixelSize, bool exact);
    /// The raster for drawing the sprite `pixelSize` large, or the nearest one while that is being made.
    TextureRegion Find(const SpriteAsset& asset, Vec2 pixelSize);
    /// A white point for plain shapes; in `preferred`, if that has one, and in a small texture of its own while there
    /// is no shared page.
    TextureRegion White(SDL_Texture* preferred);

    bool IsBusy() const { return _awaited > 0; }
    std::size_t Bytes() const;
    int RastersMade() const { return _rastersMade; }

private:
    /// A row of a page that takes rasters of about its height, from left to right.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };
    struct Page {
        SdlPointer<SDL_Texture> texture;
        int width = 0;
        int height = 0;
        bool shared = false;
        std::int64_t lastUsed = 0;
        std::vector<Shelf> shelves;

        /// With a new shelf only if it ends above `lowest`.
        std::optional<SDL_Rect> Reserve(int columns, int rows, std::optional<int> lowest = std::nullopt);
    };
    struct Placement {
        int level = 0;
        /// Null for a picture that could not be made.
        Page* page = nullptr;
        /// In the page's pixels, with the padding.
        SDL_Rect place{};
        Rect uv;
        std::int64_t lastDrawn = 0;
    };
    /// An unbroken run of frames that asked for a level which is not there.
    struct Wish {
        int level = 0;
        std::int64_t firstFrame = 0;
        std::int64_t lastFrame = -1;
    };
    struct Entry {
        std::vector<Placement> placements;
        /// By level, modulo their number: one sprite may be on the screen in several sizes.
        std::array<Wish, 8> wishes;
        int awaited = 0;

        /// That of `level`, or else the closest sharper one, or else the sharpest.
        Placement* Nearest(int level);
        /// Notes the wish, and answers whether it has lasted.
        bool HasSettledAt(int level, std::int64_t frame);
    };

    /// Notes that SDL has lost what was drawn into textures.
    static int SDLCALL WatchEvent(void* atlas, SDL_Event* event);
    Entry& EntryOf(const SpriteAsset& asset);
    Placement* Provide(const SpriteAsset& asset, int level);
    void Request(const SpriteAsset& asset, int level);
    /// Null while the raster waits for the next frame's move.
    Placement* Store(Raster raster);
    Placement* Place(Raster raster);
    /// None when the raster has to wait for the next frame.
    std::optional<std::pair<Page*, SDL_Rect>> Reserve(int columns, int rows);
    /// Of the page for the window, or of a smaller one that takes what does not fit in it until the next frame.
    SDL_Point SharedPageSize(bool overflow, int columns, int rows) const;
    SdlPointer<SDL_Texture> MakeTexture(int width, int height, bool shared);
    Page MakeSharedPage(int width, int height);
    Page& AddPage(int width, int height);
    /// Copies what the last frames drew from the shared pages into a new one, and drops them.
    void MoveShared();
    void DropPages(const std::function<bool(const Page&)>& which);
    void MakeRoom(std::size_t bytes);
    bool HasTimeLeft() const;

    SDL_Renderer& _renderer;
    AtlasLimits _hardLimits;
    /// For the window's present size.
    AtlasLimits _limits;
    std::function<void()> _beforeDrop;
    std::list<Page> _pages;
    SdlPointer<SDL_Texture> _white;
    /// By `SpriteAsset::index`.
    std::vector<Entry> _entries;
    /// Made while the shared pages were full.
    std::vector<Raster> _waiting;
    Rasterizer _rasterizer;
    std::chrono::steady_clock::time_point _frameStart;
    /// The first frame that was not exact; until the rasters that it asked for are all made, no sprite shows.
    struct FirstFrame {
        std::int64_t number = 0;
        std::chrono::steady_clock::time_point start;
    };
    std::optional<FirstFrame> _firstFrame;
    bool _warm = false;
    std::int64_t _frame = 0;
    int _awaited = 0;
    int _rastersMade = 0;
    bool _exact = false;
    /// A shared page filled up in the last frame.
    bool _moveDue = false;
    /// A move dropped pages in the last frame.
    bool _trimDue = false;
    /// Set by SDL, perhaps on another thread, when what was drawn into textures is lost.
    std::atomic<bool> _targetsLost = false;
};

}  // namespace od
