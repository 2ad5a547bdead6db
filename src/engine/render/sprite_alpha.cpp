/*
 * Rasterises a sprite at level 0 when first asked about it, and answers from those kept pixels
 * afterwards.
 */
#include "engine/render/sprite_alpha.hpp"

#include <map>

#include "engine/render/rasterizer.hpp"

namespace od {

float SpriteAlphaAt(Sprite sprite, Vec2 uv) {
    static std::map<const SpriteAsset*, Raster> rasters;
    if (!sprite) return 1;
    const auto [entry, isNew] = rasters.try_emplace(sprite.Asset());
    Raster& raster = entry->second;
    if (isNew) raster = Rasterizer::Rasterize(*sprite.Asset(), 0);
    if (raster.bitmap.IsEmpty()) return 1;

    // Bitmap rows run downwards, hence the flip. With an extent 10 high, a uv.y of 0.25 gives 0.75
    // * 10 + 1 = 8.5, so row 8.
    const Vec2 pixel = Vec2(Clamp01(uv.x), Clamp01(1 - uv.y)) * raster.extent + Vec2::All(Raster::kPadding);
    const int x = std::min(static_cast<int>(pixel.x), raster.bitmap.width - 1);
    const int y = std::min(static_cast<int>(pixel.y), raster.bitmap.height - 1);
    return raster.bitmap.At(x, y).ToColor().a;
}

}  // namespace od
