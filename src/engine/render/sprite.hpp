#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.hpp"

namespace od {

class Data;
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
