#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <vector>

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
/// The first frame drawn shows no sprite: it asks the rasterising thread for all of them, and they appear together once
/// that has made them, rather than as stand-ins made on the main thread and thrown away a few frames later.
class SpriteAtlas {
public:
    /// `beforeDrop` is called before a texture is destroyed, so that what is waiting to be drawn from it can be.
    SpriteAtlas(SDL_Renderer& renderer, AtlasLimits limits, std::function<void()> beforeDrop);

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
        /// Its rasters serve only until they have been made again in a newer page.
        bool retired = false;
        std::int64_t lastUsed = 0;
        std::vector<Shelf> shelves;

        std::optional<SDL_Rect> Reserve(int columns, int rows);
    };
    struct Placement {
        int level = 0;
        /// Null for a picture that could not be made.
        Page* page = nullptr;
        Rect uv;

        bool IsRetired() const { return page && page->retired; }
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
        const Placement* Nearest(int level) const;
        /// Notes the wish, and answers whether it has lasted.
        bool HasSettledAt(int level, std::int64_t frame);
    };

    Entry& EntryOf(const SpriteAsset& asset);
    const Placement* Provide(const SpriteAsset& asset, int level);
    void Request(const SpriteAsset& asset, int level);
    const Placement& Store(const Raster& raster);
    std::pair<Page*, SDL_Rect> Reserve(int columns, int rows);
    SdlPointer<SDL_Texture> MakeTexture(int width, int height);
    Page& AddPage(int width, int height);
    Page& AddSharedPage();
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
    std::int64_t _newestPageFrame = 0;
    int _awaited = 0;
    int _glyphMoves = 0;
    int _rastersMade = 0;
    bool _exact = false;
};

}  // namespace od
