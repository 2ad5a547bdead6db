/*
 * Makes padded rasters of sprites, either from an asset's own `produce` function or from its SVG
 * at a size set by a level. `Rasterize` does so at once, while `Request` queues the work for a
 * background thread whose results `TakeFinished` hands out in order. One mutex guards both queues
 * and the count of unfinished work.
 */
#include "engine/render/rasterizer.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.hpp"
#include "engine/render/sdl_pointer.hpp"

namespace od {
namespace {

constexpr float kSmallestSide = 12;
constexpr float kLargestSide = 3072;
constexpr float kLargestArea = 2048 * 2048;
/// The part of a level by which a raster may be too small: nobody sees it, and it absorbs rounding.
constexpr float kLevelTolerance = 0.1f;

// Surrounds the picture with copies of its edge pixels, so that filtering at the rim meets more of
// the same colour. Source rows are held within 0 to `lastRow`, so rows beyond it repeat that one.
// Needs a width of at least 1.
Bitmap Padded(const void* pixels, int pitch, int width, int height, int lastRow) {
    constexpr int kPadding = Raster::kPadding;
    Bitmap padded(width + 2 * kPadding, height + 2 * kPadding);
    for (int y = 0; y < padded.height; ++y) {
        const auto* source = static_cast<const std::byte*>(pixels) + std::clamp(y - kPadding, 0, lastRow) * pitch;
        Color32* row = &padded.At(kPadding, y);
        std::memcpy(row, source, static_cast<std::size_t>(width) * sizeof(Color32));
        std::fill_n(row - kPadding, kPadding, row[0]);
        std::fill_n(row + width, kPadding, row[width - 1]);
    }
    return padded;
}

/// Filtering mixes in the colour of invisible pixels, so each takes that of its most opaque neighbour.
void BleedColors(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            Color32* pixel = &bitmap.At(x, y);
            if (pixel->a != 0) continue;
            // Only a neighbour with some alpha can win, and bled pixels keep alpha 0, so colour
            // spreads by a single pixel whatever the order of the loop.
            const Color32* best = pixel;
            for (int dy = y > 0 ? -1 : 0; dy <= (y + 1 < bitmap.height ? 1 : 0); ++dy) {
                for (int dx = x > 0 ? -1 : 0; dx <= (x + 1 < bitmap.width ? 1 : 0); ++dx) {
                    const Color32* neighbour = pixel + dy * bitmap.width + dx;
                    if (neighbour->a > best->a) best = neighbour;
                }
            }
            *pixel = {best->r, best->g, best->b, 0};
        }
    }
}

void Produce(Raster& raster) {
    Bitmap made = raster.asset->produce();
    if (made.IsEmpty()) return;
    // Before padding, so that the copied edges carry the bled colours too.
    BleedColors(made);
    const int pitch = made.width * static_cast<int>(sizeof(Color32));
    raster.bitmap = Padded(made.pixels.data(), pitch, made.width, made.height, made.height - 1);
    raster.extent = {made.width, made.height};
}

/// The SVG reader bleeds colours itself.
void RenderSvg(Raster& raster) {
    const SpriteAsset& asset = *raster.asset;
    // Level 0 is the asset's own size, and each `kLevelsPerDoubling` levels above it double that.
    const float scale = std::exp2(static_cast<float>(raster.level) / Rasterizer::kLevelsPerDoubling);
    const int width = std::max(1, RoundToInt(asset.size.x * scale));

    SDL_RWops* source = SDL_RWFromConstMem(asset.svg.data(), static_cast<int>(asset.svg.size()));
    // A height of 0 lets SDL_image derive it from the width. The loader leaves the stream open,
    // hence the close below.
    const SdlPointer<SDL_Surface> surface(source ? IMG_LoadSizedSVG_RW(source, width, 0) : nullptr);
    if (source) SDL_RWclose(source);
    if (!surface) return Log::Error("Cannot draw sprite {}: {}", asset.id, SDL_GetError());

    // The exact height, often a fraction, whereas the surface has whole rows.
    const float height = asset.size.y * static_cast<float>(width) / asset.size.x;
    raster.extent = {std::min(width, surface->w), std::min(height, static_cast<float>(surface->h))};
    // A last row that the picture only partly covers would show as a translucent seam.
    const int lastFullRow = std::max(0, static_cast<int>(raster.extent.y + 0.01f) - 1);
    raster.bitmap = Padded(surface->pixels, surface->pitch, static_cast<int>(raster.extent.x), surface->h, lastFullRow);
}

}  // namespace

// Picks the level that is just sharp enough for `pixelSize`, within the limits on side and area.
// Needs an asset size above zero unless the asset has `produce`, whose picture has one size only.
int Rasterizer::LevelFor(const SpriteAsset& asset, Vec2 pixelSize) {
    if (asset.produce) return 0;
    const Vec2 size = asset.size;
    const float side = std::max(size.x, size.y);
    // For a sprite of 100x100 the side allows a scale of 30.72 but the area only 20.48, so the
    // area decides.
    const float largest = std::min(kLargestSide / side, std::sqrt(kLargestArea / (size.x * size.y)));
    // `std::fmax` passes over a NaN, so an undefined pixel size ends at the smallest side.
    const float scale = std::fmax(std::fmax(pixelSize.x / size.x, pixelSize.y / size.y), kSmallestSide / side);
    // Rounds up, so that a raster is shrunk rather than enlarged, except within the tolerance.
    return static_cast<int>(std::ceil(std::log2(std::min(scale, largest)) * kLevelsPerDoubling - kLevelTolerance));
}

// Rounds down, so that the raster stays within `pixels`. The root is there because the area grows
// with the square of the scale.
int Rasterizer::LevelForArea(const SpriteAsset& asset, float pixels) {
    const float scale = std::sqrt(pixels / (asset.size.x * asset.size.y));
    return static_cast<int>(std::floor(std::log2(scale) * kLevelsPerDoubling));
}

// An SVG that cannot be read still yields a raster with its asset and level, but with an empty
// bitmap.
Raster Rasterizer::Rasterize(const SpriteAsset& asset, int level) {
    Raster raster{.asset = &asset, .level = level};
    RunLogged("rasterising a sprite", [&] { asset.produce ? Produce(raster) : RenderSvg(raster); });
    return raster;
}

// Starts the worker at the first request. That check is made outside the lock, so requests must
// come from one thread. Only the asset's address is queued, so the asset must outlive the work.
void Rasterizer::Request(const SpriteAsset& asset, int level) {
    if (!_worker.joinable()) _worker = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    const std::scoped_lock lock(_mutex);
    _requests.push_back({.asset = &asset, .level = level});
    ++_unfinished;
    _wake.notify_one();
}

std::optional<Raster> Rasterizer::TakeFinished() {
    const std::scoped_lock lock(_mutex);
    if (_finished.empty()) return std::nullopt;
    Raster raster = std::move(_finished.front());
    _finished.pop_front();
    return raster;
}

// Counts the raster being made as well, which is in neither queue. Finished ones need not have
// been taken yet.
bool Rasterizer::HasFinishedAll() {
    const std::scoped_lock lock(_mutex);
    return _unfinished == 0;
}

void Rasterizer::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // A stop ends the wait even with requests left, and the second test then drops them.
    while (_wake.wait(lock, stop, [this] { return !_requests.empty(); }) && !stop.stop_requested()) {
        Raster raster = std::move(_requests.front());
        _requests.pop_front();
        // Drawing is slow, and holding the lock would make `Request` and `TakeFinished` wait for
        // it.
        lock.unlock();
        raster = Rasterize(*raster.asset, raster.level);
        lock.lock();
        // Queued and counted off under one lock, so whoever sees `HasFinishedAll` can take every
        // result.
        _finished.push_back(std::move(raster));
        --_unfinished;
    }
}

}  // namespace od
