#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace od {

class Painter;

/// Draws one layer of the picture while it is running: a camera or a canvas. Higher orders are drawn over lower ones.
class RenderPass : public Component {
public:
    explicit RenderPass(int order) : _order(order) {}

    int Order() const { return _order; }
    virtual void Draw(Painter& painter) = 0;
    void OnCreate() override;

private:
    int _order;
};

/// Every pass of the scene.
class RenderPasses {
public:
    void Add(RenderPass& pass);
    /// Back to front. Entries may be empty or not running.
    const std::vector<Handle<RenderPass>>& InOrder() const { return _passes; }

private:
    std::vector<Handle<RenderPass>> _passes;
};

}  // namespace od
