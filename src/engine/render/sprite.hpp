#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace od {

class Data;
struct Bitmap;
struct SpriteAsset;

/// A picture by its id, the path of its SVG file under `assets/art/` without the ending ("items/gold"). As cheap to
/// copy as a pointer. It is rasterised when first drawn, near the size it is drawn at. An unknown id is logged once,
/// listed as missing, and draws nothing.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string_view id);
    Sprite(const char* id) : Sprite(std::string_view(id)) {}
    Sprite(const std::string& id) : Sprite(std::string_view(id)) {}
    /// From its id in a data file; an unknown one is a `DataError`.
    static Sprite Read(const Data& data);
    /// A picture made by code, such as a glyph. It shares the atlases but keeps the resolution it was made in.
    /// `produce` runs on the main thread when it is first drawn, and again if the atlas has had to drop it. Sprites
    /// last as long as the program, so make each one once.
    static Sprite FromPixels(Vec2 size, std::function<Bitmap()> produce);
    static bool Exists(std::string_view id);
    /// Those in `assets/art/<folder>/` and below, sorted by id.
    static std::vector<Sprite> List(std::string_view folder);

    /// False for no sprite, as made from an empty id.
    explicit operator bool() const { return _asset != nullptr; }
    const std::string& Id() const;
    /// The file's own width and height, in canvas pixels.
    Vec2 Size() const;
    /// The edges that nine-slicing does not stretch: `data-slice="left top right bottom"` on the file's root element.
    Insets Border() const;
    SpriteAsset* Asset() const { return _asset; }
    bool operator==(const Sprite&) const = default;

private:
    SpriteAsset* _asset = nullptr;
};

}  // namespace od
