#pragma once

#include "engine/animation/clip.hpp"
#include "engine/scene/node.hpp"

namespace od {

/// Ties a channel to its node, and remembers the rest value: what the property was before the clip began.
class ClipBinding {
public:
    ClipBinding(const ClipChannel& channel, Node& node);

    /// Positions and rotations are added to the rest value and scales multiply it; the others replace it.
    void Apply(float time) const;
    void Restore() const;
    /// Lets a new skin outlast a clip that swaps the sprite of `node`.
    void ChangeRestSprite(const Node& node, Sprite sprite);

private:
    const ClipChannel* _channel;
    Handle<Node> _node;
    ClipValue _rest;
};

/// On the node's image or sprite renderer.
void ShowSprite(const Node& node, Sprite sprite);

}  // namespace od
