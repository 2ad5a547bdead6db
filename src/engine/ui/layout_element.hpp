#pragma once

#include <optional>

#include "engine/scene/node.hpp"

namespace od {

/// What a node asks of a layout along one axis. An empty member has no opinion.
struct LayoutRequest {
    std::optional<float> min;
    std::optional<float> preferred;
    /// Its share of the room that is left over.
    std::optional<float> flexible;
};

/// A component that has a size of its own, such as a text or a layout group.
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    /// Axis 0 is the width. The height (axis 1) is asked for after the width has been set.
    virtual LayoutRequest MeasureLayout(int axis) = 0;
};

/// Overrides what the other components of its node ask of a layout.
class LayoutElement final : public Component {
public:
    LayoutRequest width;
    LayoutRequest height;
    /// Layout groups leave the node alone.
    bool ignoreLayout = false;
};

struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

/// The node's request from all its components; a node with no opinion prefers the size it has.
LayoutSizes MeasureNode(const Node& node, int axis);

}  // namespace od
