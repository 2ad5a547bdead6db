#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/sprite.hpp"
#include "engine/tween/ease.hpp"

namespace od {

enum class ClipProperty { Position, Rotation, Scale, Color, Alpha, Active, Sprite };

using ClipValue = std::variant<float, Vec2, Color, bool, Sprite>;

/// The keys of one property of one node.
struct ClipChannel {
    struct Key {
        float time = 0;
        ClipValue value;
        /// Of the way from the key before to this one.
        Ease ease = Ease::Linear;
    };

    /// The name by which it is muted, and the node it moves; "." is the player's own.
    std::string track;
    std::string node;
    ClipProperty property = ClipProperty::Position;
    /// At least one, in ascending time.
    std::vector<Key> keys;

    /// Held beyond the outer keys. Switches and sprites change at their key.
    ClipValue Evaluate(float time) const;
};

struct Clip {
    struct Marker {
        float time = 0;
        std::string name;
    };

    std::string name;
    /// In seconds.
    float length = 0;
    std::vector<ClipChannel> channels;
    /// In ascending time.
    std::vector<Marker> events;
};

/// The clips and skins of one figure, as `docs/effects.md` describes them.
struct ClipSet {
    /// Sprites by node name.
    using Skin = std::map<std::string, Sprite>;

    std::map<std::string, Clip, std::less<>> clips;
    std::map<std::string, Skin, std::less<>> skins;

    static ClipSet Read(const Data& data);
    /// `assets/data/clips/<name>.json`, read once. A faulty file is a `DataError`.
    static std::shared_ptr<const ClipSet> Load(std::string_view name);
};

}  // namespace od
