/*
 * Flattens a canvas's node tree into a list ordered back to front, then draws it, searches it for
 * a touch or filters it for what is in sight. Gather hands its state down by value, so a change
 * made by an item reaches its own node and the descendants but not the siblings. Drawing reads the
 * list forwards and RaycastGathered backwards. The list holds plain pointers, so it has to be
 * gathered afresh once the tree changes.
 */
#include "engine/ui/canvas.hpp"

#include <ranges>

#include "engine/render/display.hpp"
#include "engine/render/painter.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/pointer_router.hpp"

namespace od {
namespace {

class FitToWindow final : public LayoutController {
public:
    void Arrange(int /*axis*/) override { GetNode().SetSize(Canvas::Size()); }
};

}  // namespace

Vec2 Canvas::Size() {
    const float aspect = Use<Display>().Aspect();
    // One side stays at the reference and the other grows: an aspect of 1 gives 1920 x 1920, and
    // an aspect of 0.5 gives 1080 x 2160.
    if (aspect >= kReferenceSize.x / kReferenceSize.y) return {kReferenceSize.y * aspect, kReferenceSize.y};
    return {kReferenceSize.x, kReferenceSize.x / aspect};
}

Vec2 Canvas::WorldToViewport(Vec2 worldPoint) {
    const Vec2 size = Size();
    return Vec2(worldPoint.x / size.x, worldPoint.y / size.y) + anchor::kCenter;
}

void Canvas::OnCreate() {
    RenderPass::OnCreate();
    // Arranged right away, so the node has its size before any layout pass.
    GetNode().Add<FitToWindow>().Arrange(0);
    Use<PointerRouter>();  // starts listening
}

void Canvas::Gather(bool withTransparent) {
    _entries.clear();
    Gather(GetNode(), {}, withTransparent);
    const auto depth = [](const Entry& entry) { return std::pair(entry.state.sortingOrder, entry.treeOrder); };
    // Without layers that set their own order the list is already sorted. Tree order breaks ties,
    // so equal sorting orders keep a fixed sequence.
    if (!std::ranges::is_sorted(_entries, {}, depth)) std::ranges::sort(_entries, {}, depth);
}

void Canvas::Gather(const Node& node, CanvasItem::State state, bool withTransparent) {
    const std::size_t first = _entries.size();
    for (const auto& component : node.Components()) {
        auto* item = component->IsRunning() ? dynamic_cast<CanvasItem*>(component.get()) : nullptr;
        if (!item) continue;
        item->Adjust(state);
        // The state stays blank for now, because a later component on this node may still adjust
        // it; the loop below fills in the final one.
        if (auto* graphic = dynamic_cast<Graphic*>(item)) _entries.push_back({graphic, {}, _entries.size()});
    }
    if (!state.visible || (state.alpha <= 0 && !withTransparent)) {
        // Drops this node's own graphics, and returning here skips its whole subtree.
        _entries.resize(first);
        return;
    }
    for (std::size_t index = first; index < _entries.size(); ++index) _entries[index].state = state;
    for (const auto& child : node.Children()) {
        if (child->IsActive()) Gather(*child, state, withTransparent);
    }
}

Graphic* Canvas::Raycast(Vec2 worldPoint) {
    Gather(true);
    return RaycastGathered(worldPoint);
}

Graphic* Canvas::RaycastGathered(Vec2 worldPoint) const {
    for (const auto& [graphic, state, treeOrder] : _entries | std::views::reverse) {
        if (!graphic->IsRaycastTarget() || !state.blocksRaycasts) continue;
        if (state.clip && !state.clip->Contains(worldPoint)) continue;
        const Node& node = graphic->GetNode();
        // A node scaled to nothing has no usable inverse for ToLocal.
        if (std::abs(node.LocalToWorld().Determinant()) < 1e-6f) continue;
        if (graphic->HitTest(node.ToLocal(worldPoint))) return graphic;
    }
    return nullptr;
}

std::vector<Graphic*> Canvas::VisibleGraphics() {
    Gather(false);
    const Rect window = GetNode().WorldRect();
    std::vector<Graphic*> visible;
    for (const auto& [graphic, state, treeOrder] : _entries) {
        const Rect bounds = graphic->GetNode().WorldRect();
        const Rect area = state.clip ? state.clip->Intersection(window) : window;
        // A rectangle without area never overlaps anything, so its centre decides instead.
        const bool inSight = !area.Intersection(bounds).IsEmpty() || area.Contains(bounds.Center());
        if (graphic->Alpha() > 0 && inSight && graphic->GetNode().WorldScale().x > 0) visible.push_back(graphic);
    }
    return visible;
}

void Canvas::Draw(Painter& painter) {
    // Outlines, particles and the like reach beyond their rectangle, so only what lies well outside is skipped.
    constexpr Insets kReach = Insets::All(-64);

    Gather(false);
    const Rect window = GetNode().WorldRect();
    painter.SetView(window);
    std::optional<Rect> clip;
    for (const auto& [graphic, state, treeOrder] : _entries) {
        const Node& node = graphic->GetNode();
        const Rect bounds = node.WorldRect();
        const bool outside =
            !bounds.IsEmpty() && state.clip.value_or(window).Inset(kReach).Intersection(bounds).IsEmpty();
        if (outside || graphic->Alpha() <= 0) continue;
        // Neighbours under the same mask share one SetClip call.
        if (state.clip != clip) painter.SetClip(clip = state.clip);
        painter.SetTransform(node.LocalToWorld(), state.alpha);
        graphic->Draw(painter);
    }
}

void CanvasGroup::Adjust(State& state) const {
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25. Once a group lets fingers through, no
    // group below it can stop them again.
    state.alpha *= Clamp01(_alpha);
    state.blocksRaycasts &= blocksRaycasts;
}

void CanvasLayer::Adjust(State& state) const {
    state.visible &= visible;
    if (!sortingOrder) return;
    state.sortingOrder = *sortingOrder;
    // Only masks met so far are dropped; one further down still clips.
    state.clip.reset();
}

void RectMask::Adjust(State& state) const {
    const Rect own = GetNode().WorldRect();
    // Nested masks can only narrow the area, never widen it.
    state.clip = state.clip ? state.clip->Intersection(own) : own;
}

}  // namespace od
