#pragma once

#include <optional>
#include <vector>

#include "engine/render/render_pass.hpp"
#include "engine/ui/graphic.hpp"

namespace od {

/// The root of a user interface. Its node's rectangle fills the window and is never smaller than the reference size:
/// a window of another shape makes it taller or wider. Graphics are drawn in tree order.
class Canvas final : public RenderPass {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    using RenderPass::RenderPass;

    /// The size that every canvas has in the window as it is now, and the conversions that follow from it.
    static Vec2 Size();
    static Vec2 ViewportToWorld(Vec2 viewportPoint) { return (viewportPoint - anchor::kCenter) * Size(); }
    static Vec2 WorldToViewport(Vec2 worldPoint);

    /// While false, fingers pass through the whole canvas.
    bool TakesInput() const { return _takesInput; }
    void SetTakesInput(bool takesInput) { _takesInput = takesInput; }
    /// The frontmost raycast target at a point, or null.
    Graphic* Raycast(Vec2 worldPoint);
    /// What could be seen if nothing lay over it, back to front.
    std::vector<Graphic*> VisibleGraphics();

    void OnCreate() override;
    void Draw(Painter& painter) override;

private:
    friend class PointerRouter;

    struct Entry {
        Graphic* graphic;
        CanvasItem::State state;
        std::size_t treeOrder;
    };
    /// Fills `_entries`, back to front; without `withTransparent` it skips what a canvas group has faded out.
    void Gather(bool withTransparent);
    void Gather(const Node& node, CanvasItem::State state, bool withTransparent);
    Graphic* RaycastGathered(Vec2 worldPoint) const;

    std::vector<Entry> _entries;
    bool _takesInput = true;
};

/// Fades or deadens a node together with its descendants.
class CanvasGroup final : public CanvasItem {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    void Adjust(State& state) const override;

    /// While false, controls inside still stop a finger but ignore it.
    bool interactable = true;
    /// While false, fingers pass through.
    bool blocksRaycasts = true;

private:
    float _alpha = 1;
};

/// Hides a subtree without deactivating it, or lifts it out of the tree order.
class CanvasLayer final : public CanvasItem {
public:
    void Adjust(State& state) const override;

    bool visible = true;
    /// The rest of the canvas has order 0. A subtree with its own order also escapes the masks above it.
    std::optional<int> sortingOrder;
};

/// Cuts drawing and touches off at its node's rectangle.
class RectMask final : public CanvasItem {
public:
    void Adjust(State& state) const override;
};

/// Stops a finger and draws nothing.
class TouchArea final : public Graphic {
public:
    TouchArea() { SetRaycastTarget(true); }
    void Draw(Painter& /*painter*/) override {}
};

}  // namespace od
