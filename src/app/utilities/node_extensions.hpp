#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.hpp"

namespace od {

// Each replaces one coordinate and keeps the other.
void SetPositionX(Node& node, float x);
void SetPositionY(Node& node, float y);
void SetLocalPositionX(Node& node, float x);
void SetLocalPositionY(Node& node, float y);
void SetLocalScaleX(Node& node, float x);
void SetLocalScaleY(Node& node, float y);

/// Unlike `Node::SetPivot`, leaves the rectangle where it is on screen.
void SetPivotInPlace(Node& node, Vec2 pivot);
/// At the parent's pivot, unturned and unscaled.
void SetParentAndResetTransform(Node& node, Node& parent);
/// A child that `build` fills, then placed as by `SetParentAndResetTransform`; null without a `build`.
Node* CreateChild(Node& parent, std::string name, const std::function<void(Node&)>& build);
/// At the end of the frame, last child first.
void DestroyAllChildren(Node& node);

// The world rectangle around what the node and its active descendants draw, or around their bodies. Empty, at the
// origin, when there is none.
Rect CalculateCumulativeBoundsByRenderer(const Node& node);
Rect CalculateCumulativeBoundsByCollider(const Node& node);

}  // namespace od
