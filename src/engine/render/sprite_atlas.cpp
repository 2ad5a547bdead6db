#include "engine/render/sprite_atlas.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace od {
namespace {

/// How far into a frame's drawing rasters are still made or uploaded that the frame could do without.
constexpr std::chrono::milliseconds kFrameAllowance{4};
/// A raster that would take more of a page's side than this gets its own texture.
constexpr int kSharedSideDivisor = 4;
constexpr int kWhiteSide = 4;

std::size_t BytesOf(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(Color32);
}

void Upload(SDL_Texture* texture, const SDL_Rect& place, const Bitmap& bitmap) {
    SDL_UpdateTexture(texture, &place, bitmap.pixels.data(), static_cast<int>(BytesOf(bitmap.width, 1)));
}

}  // namespace

std::optional<SDL_Rect> SpriteAtlas::Page::Reserve(int columns, int rows) {
    constexpr int kHeightStep = 8;
    const int tallest = rows + rows / 4 + kHeightStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        return candidate.height >= rows && candidate.height <= tallest && candidate.used + columns <= width;
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        const int shelfHeight = (rows + kHeightStep - 1) / kHeightStep * kHeightStep;
        if (top + shelfHeight > height) return std::nullopt;
        shelf = shelves.insert(shelves.end(), {.top = top, .height = shelfHeight});
    }
    shelf->used += columns;
    return SDL_Rect{shelf->used - columns, shelf->top, columns, rows};
}

const SpriteAtlas::Placement* SpriteAtlas::Entry::Nearest(int level) const {
    const Placement* best = nullptr;
    for (const Placement& placement : placements) {
        if (placement.level == level) return &placement;
        const bool closer = best && (best->level < level ? placement.level > best->level
                                                         : placement.level > level && placement.level < best->level);
        if (!best || closer) best = &placement;
    }
    return best;
}

SpriteAtlas::SpriteAtlas(SDL_Renderer& renderer, AtlasLimits limits, std::function<void()> beforeDrop)
    : _renderer(renderer), _limits(limits), _beforeDrop(std::move(beforeDrop)) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    if (info.max_texture_width > 0) _limits.pageSide = std::min(_limits.pageSide, info.max_texture_width);
}

void SpriteAtlas::BeginFrame(bool exact) {
    ++_frame;
    _exact = exact;
    _frameStart = std::chrono::steady_clock::now();
    while (_awaited > 0) {
        const auto raster = _rasterizer.TakeFinished();
        if (!raster) break;
        Entry& entry = EntryOf(*raster->asset);
        --entry.awaited;
        --_awaited;
        const Placement* known = entry.Nearest(raster->level);
        if (!known || known->level != raster->level) Store(*raster);
        if (!HasTimeLeft()) break;
    }
}

TextureRegion SpriteAtlas::Find(const SpriteAsset& asset, Vec2 pixelSize) {
    if (asset.size.x <= 0 || asset.size.y <= 0) return {};
    const int level = Rasterizer::LevelFor(asset, pixelSize);
    const Entry& entry = EntryOf(asset);
    const Placement* placement = entry.Nearest(level);
    if (!placement || placement->level != level) {
        const bool blurred = placement && level - placement->level >= Rasterizer::kLevelsPerDoubling;
        if (!placement || _exact || (blurred && HasTimeLeft())) {
            placement = &Store(Rasterizer::Rasterize(asset, level));
        } else if (entry.awaited == 0 && placement->page) {
            Request(asset, level, true);
        }
    }
    if (!placement->page) return {};
    placement->page->lastUsed = _frame;
    return {placement->page->texture.get(), placement->uv};
}

TextureRegion SpriteAtlas::White(SDL_Texture* preferred) {
    Page* found = nullptr;
    for (Page& page : _pages) {
        if (page.shared && (!found || page.texture.get() == preferred)) found = &page;
    }
    Page& page = found ? *found : AddSharedPage();
    page.lastUsed = _frame;
    return {page.texture.get(), {Vec2::All(kWhiteSide / 2.0f / static_cast<float>(page.width)), {}}};
}

void SpriteAtlas::Preload(const SpriteAsset& asset, Vec2 pixelSize) {
    if (asset.produce || asset.size.x <= 0) return;
    const int level = Rasterizer::LevelFor(asset, pixelSize);
    const Placement* known = EntryOf(asset).Nearest(level);
    if (!known || known->level != level) Request(asset, level, false);
}

std::size_t SpriteAtlas::Bytes() const {
    std::size_t bytes = 0;
    for (const Page& page : _pages) bytes += BytesOf(page.width, page.height);
    return bytes;
}

SpriteAtlas::Entry& SpriteAtlas::EntryOf(const SpriteAsset& asset) {
    if (asset.index >= _entries.size()) _entries.resize(asset.index + 1);
    return _entries[asset.index];
}

void SpriteAtlas::Request(const SpriteAsset& asset, int level, bool urgent) {
    ++EntryOf(asset).awaited;
    ++_awaited;
    _rasterizer.Request(asset, level, urgent);
}

const SpriteAtlas::Placement& SpriteAtlas::Store(const Raster& raster) {
    ++_rastersMade;
    Placement placement{.level = raster.level};
    if (!raster.bitmap.IsEmpty()) {
        const auto [page, place] = Reserve(raster.bitmap.width, raster.bitmap.height);
        Upload(page->texture.get(), place, raster.bitmap);
        const Vec2 texel(1.0f / static_cast<float>(page->width), 1.0f / static_cast<float>(page->height));
        const Vec2 topLeft(place.x + Raster::kPadding, place.y + Raster::kPadding);
        placement.page = page;
        placement.uv = {(topLeft + Vec2(0, raster.extent.y)) * texel, raster.extent * Vec2(1, -1) * texel};
    }
    return EntryOf(*raster.asset).placements.emplace_back(placement);
}

std::pair<SpriteAtlas::Page*, SDL_Rect> SpriteAtlas::Reserve(int columns, int rows) {
    if (std::max(columns, rows) > _limits.pageSide / kSharedSideDivisor) {
        return {&AddPage(columns, rows), {0, 0, columns, rows}};
    }
    for (Page& page : _pages) {
        if (!page.shared) continue;
        if (const auto place = page.Reserve(columns, rows)) return {&page, *place};
    }
    Page& page = AddSharedPage();
    return {&page, page.Reserve(columns, rows).value()};
}

SpriteAtlas::Page& SpriteAtlas::AddPage(int width, int height) {
    MakeRoom(BytesOf(width, height));
    SdlPointer<SDL_Texture> texture(
        SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) throw std::runtime_error(fmt::format("cannot make a texture: {}", SDL_GetError()));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return _pages.emplace_back(
        Page{.texture = std::move(texture), .width = width, .height = height, .lastUsed = _frame});
}

SpriteAtlas::Page& SpriteAtlas::AddSharedPage() {
    Page& page = AddPage(_limits.pageSide, _limits.pageSide);
    page.shared = true;
    Bitmap white(kWhiteSide, kWhiteSide);
    std::ranges::fill(white.pixels, Color32{});
    Upload(page.texture.get(), page.Reserve(kWhiteSide, kWhiteSide).value(), white);
    return page;
}

void SpriteAtlas::MakeRoom(std::size_t bytes) {
    while (!_pages.empty() && Bytes() + bytes > _limits.bytes) {
        const auto oldest = std::ranges::min_element(_pages, {}, &Page::lastUsed);
        _beforeDrop();
        for (Entry& entry : _entries) {
            std::erase_if(entry.placements, [&](const Placement& placement) { return placement.page == &*oldest; });
        }
        _pages.erase(oldest);
    }
}

bool SpriteAtlas::HasTimeLeft() const {
    return std::chrono::steady_clock::now() - _frameStart < kFrameAllowance;
}

}  // namespace od
