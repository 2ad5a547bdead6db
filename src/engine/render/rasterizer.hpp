#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/render/sprite_asset.hpp"

namespace od {

/// A sprite's pixels at one level of sharpness.
struct Raster {
    /// The edge pixels are repeated this far outwards, so that filtering never reaches a neighbour in the atlas.
    static constexpr int kPadding = 1;

    const SpriteAsset* asset = nullptr;
    int level = 0;
    /// With the padding. Empty when the picture could not be made.
    Bitmap bitmap;
    /// The picture's size in pixels, without the padding; it need not be whole.
    Vec2 extent;
};

/// Turns sprites into pixels, at once or on a thread of its own. Sizes come in levels, a few to each doubling, so a
/// sprite that grows and shrinks needs only so many rasters. Level 0 is the sprite's own size.
class Rasterizer {
public:
    static constexpr int kLevelsPerDoubling = 3;

    /// The lowest level that is sharp when drawn `pixelSize` large, within what a texture can sensibly hold.
    static int LevelFor(const SpriteAsset& asset, Vec2 pixelSize);
    /// The highest level with at most that many pixels.
    static int LevelForArea(const SpriteAsset& asset, float pixels);
    static Raster Rasterize(const SpriteAsset& asset, int level);

    /// For SVG sprites only.
    void Request(const SpriteAsset& asset, int level);
    std::optional<Raster> TakeFinished();
    /// Whether every raster asked for is finished, taken or not.
    bool HasFinishedAll();

private:
    void Work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<Raster> _requests;
    std::deque<Raster> _finished;
    /// Asked for and not finished yet.
    int _unfinished = 0;
    std::jthread _worker;
};

}  // namespace od
