#include "engine/render/sprite_atlas.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace od {
namespace {

/// How far into a frame's drawing rasters are still made or uploaded that the frame could do without.
constexpr std::chrono::milliseconds kFrameAllowance{4};
/// A raster that would take more of a page's width or height than this gets its own texture. A tall one would claim a
/// whole shelf.
constexpr int kSharedWidthDivisor = 2, kSharedHeightDivisor = 8;
/// Rasters this low always share.
constexpr int kLowHeight = 32;
/// Shelves are so many rows apart; the white point takes the first one.
constexpr int kHeightStep = 8;
constexpr int kWhiteSide = 4;
/// When a shared page is full, the rasters drawn in so many frames move to a new one, and those drawn before take up to
/// this share of it; the others are made again if they are asked for.
constexpr std::int64_t kShownFrames = 2;
constexpr float kKeptShare = 0.6f;
/// The most pixels that a frame rasterises for one sprite, within and past its allowance. A larger one is blurred until
/// the rasterising thread has made it.
constexpr float kQuickArea = 192 * 192, kHastyArea = 96 * 96;
/// By this many levels a raster may be too large before its edges look jagged.
constexpr int kHarmlessSurplus = 1;
/// The sizes that a sprite only passes through while it grows or shrinks get no rasters of their own.
constexpr int kFramesToSettle = 4;
/// What a window of up to `kSmallWindowArea` pixels needs; the memory grows with larger ones.
constexpr AtlasLimits kSmallWindowLimits{.pageSide = 2048, .bytes = std::size_t{24} << 20};
constexpr float kSmallWindowArea = 540 * 960;
/// How long the first frame's sprites may keep the screen waiting for the rasterising thread, in frames and by the
/// clock, whichever is shorter; past it, what is not made yet shows blurred for a while as it would later on.
constexpr int kFirstFramePatience = 30;
constexpr std::chrono::milliseconds kFirstFrameTimePatience{500};

std::size_t BytesOf(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(Color32);
}

void Upload(SDL_Texture* texture, const SDL_Rect& place, const Bitmap& bitmap) {
    SDL_UpdateTexture(texture, &place, bitmap.pixels.data(), static_cast<int>(BytesOf(bitmap.width, 1)));
}

void UploadWhite(SDL_Texture* texture, const SDL_Rect& place) {
    Bitmap white(kWhiteSide, kWhiteSide);
    std::ranges::fill(white.pixels, Color32{});
    Upload(texture, place, white);
}

int RoundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

}  // namespace

std::optional<SDL_Rect> SpriteAtlas::Page::Reserve(int columns, int rows, std::optional<int> lowest) {
    const int tallest = rows + rows / 2 + kHeightStep;
    auto shelf = shelves.end();
    for (auto candidate = shelves.begin(); candidate != shelves.end(); ++candidate) {
        const bool fits = candidate->height >= rows && candidate->used + columns <= width;
        if (fits && (shelf == shelves.end() || candidate->height < shelf->height)) shelf = candidate;
    }
    // Once there is no room for another shelf, one that is far too tall will do.
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    const int shelfHeight = RoundUp(rows, kHeightStep);
    if ((shelf == shelves.end() || shelf->height > tallest) && top + shelfHeight <= lowest.value_or(height)) {
        shelf = shelves.insert(shelves.end(), {.top = top, .height = shelfHeight});
    }
    if (shelf == shelves.end()) return std::nullopt;
    shelf->used += columns;
    return SDL_Rect{shelf->used - columns, shelf->top, columns, rows};
}

SpriteAtlas::Placement* SpriteAtlas::Entry::Nearest(int level) {
    Placement* best = nullptr;
    for (Placement& placement : placements) {
        if (placement.level == level) return &placement;
        const bool closer = best && (best->level < level ? placement.level > best->level
                                                         : placement.level > level && placement.level < best->level);
        if (!best || closer) best = &placement;
    }
    return best;
}

bool SpriteAtlas::Entry::HasSettledAt(int level, std::int64_t frame) {
    Wish& wish = wishes[static_cast<std::size_t>(level) % wishes.size()];
    if (wish.level != level || wish.lastFrame < frame - 1) wish = {.level = level, .firstFrame = frame};
    wish.lastFrame = frame;
    return frame - wish.firstFrame >= kFramesToSettle;
}

SpriteAtlas::SpriteAtlas(SDL_Renderer& renderer, AtlasLimits limits, std::function<void()> beforeDrop)
    : _renderer(renderer), _hardLimits(limits), _beforeDrop(std::move(beforeDrop)) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    if (info.max_texture_width > 0) _hardLimits.pageSide = std::min(_hardLimits.pageSide, info.max_texture_width);
    SDL_AddEventWatch(&SpriteAtlas::WatchEvent, this);
}

SpriteAtlas::~SpriteAtlas() {
    SDL_DelEventWatch(&SpriteAtlas::WatchEvent, this);
}

int SpriteAtlas::WatchEvent(void* atlas, SDL_Event* event) {
    if (event->type == SDL_RENDER_TARGETS_RESET) static_cast<SpriteAtlas*>(atlas)->_targetsLost = true;
    return 0;
}

void SpriteAtlas::BeginFrame(Vec2 pixelSize, bool exact) {
    const float growth = std::max(1.0f, pixelSize.x * pixelSize.y / kSmallWindowArea);
    const int pageSide = std::min(_hardLimits.pageSide, RoundToInt(kSmallWindowLimits.pageSide * std::sqrt(growth)));
    const auto bytes = static_cast<std::size_t>(kSmallWindowLimits.bytes * growth);
    _limits = {pageSide, std::min(_hardLimits.bytes, bytes)};

    ++_frame;
    _exact = exact;
    if (_targetsLost.exchange(false)) {
        _moveDue = false;
        DropPages(std::mem_fn(&Page::shared));
    }
#ifdef __GLIBC__
    // A renderer that draws on the CPU keeps its textures in the heap, which keeps the room of the pages that a move
    // dropped unless told to give it back; by now the driver has let go of them.
    if (std::exchange(_trimDue, false)) malloc_trim(0);
#endif
    if (std::exchange(_moveDue, false)) MoveShared();
    for (Raster& raster : std::exchange(_waiting, {})) Place(std::move(raster));
    MakeRoom(0);
    _frameStart = std::chrono::steady_clock::now();
    bool hasWarmed = false;
    if (!_warm && !exact) {
        if (!_firstFrame) {
            _firstFrame = {_frame, _frameStart};
        } else {
            hasWarmed = _warm = _rasterizer.HasFinishedAll() || _frame - _firstFrame->number >= kFirstFramePatience ||
                                _frameStart - _firstFrame->start >= kFirstFrameTimePatience;
        }
    }
    // The first frame's sprites come in together, however long their upload takes.
    while (_awaited > 0 && (_warm || exact)) {
        const auto raster = _rasterizer.TakeFinished();
        if (!raster) break;
        Entry& entry = EntryOf(*raster->asset);
        --entry.awaited;
        --_awaited;
        const Placement* known = entry.Nearest(raster->level);
        if (!known || known->level != raster->level) Store(std::move(*raster));
        if (!HasTimeLeft() && !hasWarmed) break;
    }
}

TextureRegion SpriteAtlas::Find(const SpriteAsset& asset, Vec2 pixelSize) {
    if (asset.size.x <= 0 || asset.size.y <= 0) return {};
    const int level = Rasterizer::LevelFor(asset, pixelSize);
    Placement* placement = Provide(asset, level);
    if (!placement || !placement->page) return {};
    placement->lastDrawn = placement->page->lastUsed = _frame;
    return {placement->page->texture.get(), placement->uv};
}

TextureRegion SpriteAtlas::White(SDL_Texture* preferred) {
    Page* found = nullptr;
    for (Page& page : _pages) {
        if (page.shared && (!found || page.texture.get() == preferred)) found = &page;
    }
    if (!found) {
        // A first frame that draws only plain shapes would otherwise make a whole page for them.
        if (!_white) {
            _white = MakeTexture(kWhiteSide, kWhiteSide, false);
            UploadWhite(_white.get(), {0, 0, kWhiteSide, kWhiteSide});
        }
        return {_white.get(), {Vec2::All(0.5f), {}}};
    }
    found->lastUsed = _frame;
    return {found->texture.get(), {Vec2::All(kWhiteSide / 2.0f / static_cast<float>(found->width)), {}}};
}

SpriteAtlas::Placement* SpriteAtlas::Provide(const SpriteAsset& asset, int level) {
    Entry& entry = EntryOf(asset);
    Placement* nearest = entry.Nearest(level);
    const bool waiting = std::ranges::any_of(
        _waiting, [&](const Raster& raster) { return raster.asset == &asset && raster.level == level; });
    if ((nearest && nearest->level == level) || waiting) return nearest;
    if (!_warm && !_exact) {
        if (!asset.produce && entry.awaited == 0) Request(asset, level);
        return nearest;
    }
    if (_exact || asset.produce) {
        Placement* const stored = Store(Rasterizer::Rasterize(asset, level));
        return stored ? stored : nearest;
    }

    const int quickLevel = std::min(level, Rasterizer::LevelForArea(asset, HasTimeLeft() ? kQuickArea : kHastyArea));
    const bool blurred = nearest && level - nearest->level >= Rasterizer::kLevelsPerDoubling;
    if (!nearest || (blurred && quickLevel == level && HasTimeLeft())) {
        Placement* const stored = Store(Rasterizer::Rasterize(asset, quickLevel));
        if (!stored) return nearest;
        nearest = stored;
    }
    const int surplus = nearest->level - level;
    if (!nearest->page || (surplus >= 0 && surplus <= kHarmlessSurplus)) return nearest;
    const bool wanted = entry.HasSettledAt(level, _frame) || -surplus >= Rasterizer::kLevelsPerDoubling;
    if (wanted && entry.awaited == 0) Request(asset, level);
    return nearest;
}

std::size_t SpriteAtlas::Bytes() const {
    std::size_t bytes = _white ? BytesOf(kWhiteSide, kWhiteSide) : 0;
    for (const Page& page : _pages) bytes += BytesOf(page.width, page.height);
    return bytes;
}

SpriteAtlas::Entry& SpriteAtlas::EntryOf(const SpriteAsset& asset) {
    if (asset.index >= _entries.size()) _entries.resize(asset.index + 1);
    return _entries[asset.index];
}

void SpriteAtlas::Request(const SpriteAsset& asset, int level) {
    ++EntryOf(asset).awaited;
    ++_awaited;
    _rasterizer.Request(asset, level);
}

SpriteAtlas::Placement* SpriteAtlas::Store(Raster raster) {
    ++_rastersMade;
    return Place(std::move(raster));
}

SpriteAtlas::Placement* SpriteAtlas::Place(Raster raster) {
    Placement placement{.level = raster.level, .lastDrawn = _frame};
    if (!raster.bitmap.IsEmpty()) {
        const auto room = Reserve(raster.bitmap.width, raster.bitmap.height);
        if (!room) {
            _waiting.push_back(std::move(raster));
            return nullptr;
        }
        const auto [page, place] = *room;
        Upload(page->texture.get(), place, raster.bitmap);
        const Vec2 texel(1.0f / static_cast<float>(page->width), 1.0f / static_cast<float>(page->height));
        const Vec2 topLeft(place.x + Raster::kPadding, place.y + Raster::kPadding);
        placement.page = page;
        placement.place = place;
        placement.uv = {(topLeft + Vec2(0, raster.extent.y)) * texel, raster.extent * Vec2(1, -1) * texel};
    }
    return &EntryOf(*raster.asset).placements.emplace_back(placement);
}

std::optional<std::pair<SpriteAtlas::Page*, SDL_Rect>> SpriteAtlas::Reserve(int columns, int rows) {
    const int side = _limits.pageSide;
    if (columns > side / kSharedWidthDivisor || rows > std::max(kLowHeight, side / kSharedHeightDivisor)) {
        return std::pair{&AddPage(columns, rows), SDL_Rect{0, 0, columns, rows}};
    }
    for (Page& page : _pages) {
        if (!page.shared) continue;
        if (const auto place = page.Reserve(columns, rows)) return std::pair{&page, *place};
    }
    // The frame's batches may still draw from the full page, so the move waits for the next frame; until then, the
    // raster waits too, or in a frame that must show everything, goes into a small page of its own.
    const bool overflows = std::ranges::any_of(_pages, &Page::shared);
    _moveDue = _moveDue || overflows;
    if (overflows && !_exact) return std::nullopt;
    const SDL_Point size = SharedPageSize(overflows, columns, rows);
    MakeRoom(BytesOf(size.x, size.y));
    Page& page = _pages.emplace_back(MakeSharedPage(size.x, size.y));
    return std::pair{&page, page.Reserve(columns, rows).value()};
}

SDL_Point SpriteAtlas::SharedPageSize(bool overflow, int columns, int rows) const {
    const int side = _limits.pageSide;
    // Half as high as wide holds what one screen shows; tiny pages keep room for the lowest rasters.
    const int height = std::min(side, std::max(side / 2, kHeightStep + 2 * kLowHeight));
    if (!overflow) return {side, height};
    return {std::max(side / 2, columns), std::max(height / 2, kHeightStep + RoundUp(rows, kHeightStep))};
}

SdlPointer<SDL_Texture> SpriteAtlas::MakeTexture(int width, int height, bool shared) {
    // Shared pages are drawn into when their rasters move.
    const bool target = shared && SDL_RenderTargetSupported(&_renderer);
    SdlPointer<SDL_Texture> texture(SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32,
                                                      target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                                                      width, height));
    if (!texture) throw std::runtime_error(fmt::format("cannot make a texture: {}", SDL_GetError()));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

SpriteAtlas::Page SpriteAtlas::MakeSharedPage(int width, int height) {
    Page page{.texture = MakeTexture(width, height, true),
              .width = width,
              .height = height,
              .shared = true,
              .lastUsed = _frame};
    UploadWhite(page.texture.get(), page.Reserve(kWhiteSide, kWhiteSide).value());
    return page;
}

SpriteAtlas::Page& SpriteAtlas::AddPage(int width, int height) {
    MakeRoom(BytesOf(width, height));
    return _pages.emplace_back(
        Page{.texture = MakeTexture(width, height, false), .width = width, .height = height, .lastUsed = _frame});
}

void SpriteAtlas::MoveShared() {
    // What is on the screen moves whole, in as many pages as it takes; what was drawn before fills the first page up to
    // a share, the most recently drawn first, and leaves the rest of it for what comes next.
    std::vector<Placement*> shown, earlier;
    if (SDL_RenderTargetSupported(&_renderer)) {
        for (Entry& entry : _entries) {
            for (Placement& placement : entry.placements) {
                if (!placement.page || !placement.page->shared) continue;
                (placement.lastDrawn >= _frame - kShownFrames ? shown : earlier).push_back(&placement);
            }
        }
    }
    // The tallest first, so that the shelves are filled evenly.
    std::ranges::sort(shown, std::greater{}, [](const Placement* placement) { return placement->place.h; });
    std::ranges::sort(earlier, std::greater{}, &Placement::lastDrawn);
    std::list<Page> fresh;
    SDL_Texture* const target = SDL_GetRenderTarget(&_renderer);
    const auto moveTo = [&](Placement& placement, Page& page, const SDL_Rect& to) {
        // Copied as they are, pixel for pixel.
        SDL_Texture* const source = placement.page->texture.get();
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(source, SDL_ScaleModeNearest);
        if (SDL_GetRenderTarget(&_renderer) != page.texture.get()) SDL_SetRenderTarget(&_renderer, page.texture.get());
        SDL_RenderCopy(&_renderer, source, &placement.place, &to);
        const Vec2 oldSize(placement.page->width, placement.page->height);
        const Vec2 newTexel(1.0f / static_cast<float>(page.width), 1.0f / static_cast<float>(page.height));
        const Vec2 shift(to.x - placement.place.x, to.y - placement.place.y);
        placement.uv = {(placement.uv.min * oldSize + shift) * newTexel, placement.uv.size * oldSize * newTexel};
        placement.page = &page;
        placement.place = to;
        page.lastUsed = _frame;
    };
    for (Placement* placement : shown) {
        const SDL_Rect& from = placement->place;
        std::optional<SDL_Rect> to = fresh.empty() ? std::nullopt : fresh.back().Reserve(from.w, from.h);
        if (!to) {
            const SDL_Point size = SharedPageSize(!fresh.empty(), from.w, from.h);
            fresh.push_back(MakeSharedPage(size.x, size.y));
            to = fresh.back().Reserve(from.w, from.h);
        }
        moveTo(*placement, fresh.back(), *to);
    }
    if (!fresh.empty()) {
        Page& first = fresh.front();
        const int lowest = RoundToInt(static_cast<float>(first.height) * kKeptShare);
        for (Placement* placement : earlier) {
            const SDL_Rect& from = placement->place;
            if (const auto to = first.Reserve(from.w, from.h, lowest)) moveTo(*placement, first, *to);
        }
    }
    SDL_SetRenderTarget(&_renderer, target);
    std::vector<const Page*> old;
    for (const Page& page : _pages) {
        if (page.shared) old.push_back(&page);
    }
    DropPages([&](const Page& page) { return std::ranges::find(old, &page) != old.end(); });
    _pages.splice(_pages.end(), fresh);
    _trimDue = true;
}

void SpriteAtlas::DropPages(const std::function<bool(const Page&)>& which) {
    _beforeDrop();
    for (Entry& entry : _entries) {
        std::erase_if(entry.placements,
                      [&](const Placement& placement) { return placement.page && which(*placement.page); });
    }
    std::erase_if(_pages, which);
}

void SpriteAtlas::MakeRoom(std::size_t bytes) {
    while (!_pages.empty() && Bytes() + bytes > _limits.bytes) {
        const auto oldest = std::ranges::min_element(_pages, {}, &Page::lastUsed);
        // What is on the screen would only have to be made again.
        if (oldest->lastUsed >= _frame - 1 && Bytes() + bytes <= _hardLimits.bytes) return;
        const Page* const dropped = &*oldest;
        DropPages([&](const Page& page) { return &page == dropped; });
    }
}

bool SpriteAtlas::HasTimeLeft() const {
    return std::chrono::steady_clock::now() - _frameStart < kFrameAllowance;
}

}  // namespace od
