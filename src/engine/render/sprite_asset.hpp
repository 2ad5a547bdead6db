#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/render/bitmap.hpp"

namespace od {

/// What a `Sprite` stands for. It never changes once loaded, so the rasterising thread may read it.
struct SpriteAsset {
    /// Counts up from 0, for tables kept beside the sprites.
    std::size_t index = 0;
    std::string id;
    /// Zero when the file is missing or unreadable.
    Vec2 size;
    Insets border;
    /// The picture is one of these two. The file's bytes stay in memory, so drawing it never waits for the disk.
    std::string_view svg;
    std::function<Bitmap()> produce;
};

}  // namespace od
