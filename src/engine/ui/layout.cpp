/*
 * Sizes and places nodes once per layout phase. LayoutSystem sorts the running controllers by
 * depth and calls Arrange on them, first for axis 0 and then for axis 1. Arrange relies on
 * MeasureNode, which merges what a node's components ask for; a nested LinearLayout answers by
 * measuring its own children, so requests travel up from the leaves while sizes are handed down
 * from the parents.
 */
#include "engine/ui/layout.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/engine.hpp"

namespace od {
namespace {

// Keeps handles to controllers in the order they were created, and rebuilds the job list in each
// layout phase.
class LayoutSystem final : public System {
public:
    void Add(LayoutController& controller) { _controllers.emplace_back(controller); }

    void OnPhase(Phase phase) override {
        if (phase != Phase::Layout) return;
        // Must come before the loop, which uses each handle without a null check. Controllers that
        // are merely not running stay listed and are skipped.
        std::erase_if(_controllers, [](const auto& controller) { return !controller; });
        _jobs.clear();
        for (const auto& handle : _controllers) {
            LayoutController* controller = handle.Get();
            if (!controller->IsRunning()) continue;
            // Doubling the depth leaves a slot between levels: at depth 3 a fitter ranks 6, a row
            // on the same node 7, and a fitter on a child 8. The age settles ties in creation
            // order, because the sort is not stable.
            _jobs.push_back(
                {2 * Depth(controller->GetNode()) + controller->PlacesChildren(), _jobs.size(), controller});
        }
        std::ranges::sort(_jobs, {}, [](const Job& job) { return std::pair(job.rank, job.age); });
        // Widths are finished everywhere first, since a height may depend on the width, as with
        // wrapped text.
        for (const int axis : {0, 1}) {
            for (const Job& job : _jobs) RunLogged("a layout", [&] { job.controller->Arrange(axis); });
        }
    }

private:
    struct Job {
        int rank;
        std::size_t age;
        LayoutController* controller;
    };

    static int Depth(const Node& node) { return node.Parent() ? Depth(*node.Parent()) + 1 : 0; }

    std::vector<Handle<LayoutController>> _controllers;
    std::vector<Job> _jobs;
};

void Override(LayoutRequest& request, const LayoutRequest& with) {
    // A member that is present replaces the earlier one, even with 0 or a smaller value; an absent
    // one leaves it.
    if (with.min) request.min = with.min;
    if (with.preferred) request.preferred = with.preferred;
    if (with.flexible) request.flexible = with.flexible;
}

void SetSizeAlong(Node& node, int axis, float length) {
    Vec2 delta = node.SizeDelta();
    // Corrects the delta by the missing length, which works with stretched anchors too: at size
    // 360 with delta -40, asking for 300 gives -100.
    delta[axis] += length - node.Size()[axis];
    // Ignores rounding residue, so a settled node is not written again in each frame.
    if (std::abs(delta[axis] - node.SizeDelta()[axis]) > 1e-3f) node.SetSizeDelta(delta);
}

/// `start` counts from the parent's left edge, or down from its top edge.
void PlaceAlong(Node& child, int axis, float start, float length) {
    // Read before the anchors change, because the size may depend on them; setting it again
    // preserves the other axis.
    const Vec2 size = child.Size();
    child.SetAnchors(anchor::kTopLeft, anchor::kTopLeft).SetSize(size);
    SetSizeAlong(child, axis, length);
    Vec2 position = child.AnchoredPosition();
    // The position is that of the pivot, and y runs upwards. Start 10 and length 50 with a pivot
    // of 0.25 give 22.5 across, or -47.5 down.
    position[axis] = axis == 0 ? start + length * child.Pivot().x : -start - length * (1 - child.Pivot().y);
    child.SetAnchoredPosition(position);
}

}  // namespace

LayoutSizes MeasureNode(const Node& node, int axis) {
    LayoutRequest request;
    for (const auto& component : node.Components()) {
        auto* source = component->IsEnabled() ? dynamic_cast<ILayoutSource*>(component.get()) : nullptr;
        if (source) Override(request, source->MeasureLayout(axis));
    }
    // Applied last, so the element wins wherever it stands among the components.
    if (const auto* element = node.Get<LayoutElement>())
        Override(request, axis == 0 ? element->width : element->height);
    if (!request.min && !request.preferred && !request.flexible) return {node.Size()[axis], node.Size()[axis], 0};
    const float min = request.min.value_or(0);
    // The preferred size is raised to the minimum: a minimum of 50 with 30 preferred gives 50 for
    // both.
    return {min, std::max(min, request.preferred.value_or(0)), std::max(0.0f, request.flexible.value_or(0))};
}

void LayoutController::OnCreate() {
    // Registers once; there is no counterpart for removal, as OnPhase drops dead handles.
    Use<LayoutSystem>().Add(*this);
}

bool TakesPartInLayout(const Node& child) {
    if (!child.IsActiveSelf()) return false;
    const auto* element = child.Get<LayoutElement>();
    return !element || !element->ignoreLayout;
}

LayoutSizes LinearLayout::MeasureContent(int axis) const {
    LayoutSizes total;
    // Stays 0 until one child is counted, so gaps fall only between children: 50, 70 and 30 with
    // spacing 10 make 170. Across the main axis the largest child decides.
    float gap = 0;
    for (const auto& child : GetNode().Children()) {
        if (!TakesPartInLayout(*child)) continue;
        const LayoutSizes sizes = MeasureNode(*child, axis);
        if (axis == _mainAxis) {
            total = {total.min + gap + sizes.min, total.preferred + gap + sizes.preferred,
                     total.flexible + sizes.flexible};
            gap = settings.spacing;
        } else {
            total = {std::max(total.min, sizes.min), std::max(total.preferred, sizes.preferred),
                     std::max(total.flexible, sizes.flexible)};
        }
    }
    return total;
}

LayoutRequest LinearLayout::MeasureLayout(int axis) {
    const LayoutSizes content = MeasureContent(axis);
    const float padding = settings.padding.Total()[axis];
    // The flexible share passes up unpadded, so a row with a flexible child asks its own parent
    // for spare room.
    return {content.min + padding, content.preferred + padding, content.flexible};
}

void LinearLayout::Arrange(int axis) {
    const float room = GetNode().Size()[axis] - settings.padding.Total()[axis];
    // The part of the leftover room that goes before the children. Vertical alignment is flipped
    // because start counts down from the top.
    const float lead = axis == 0 ? settings.alignment.x : 1 - settings.alignment.y;
    float start = axis == 0 ? settings.padding.left : settings.padding.top;

    float towardsPreferred = 1;
    float perFlexible = 0;
    if (axis == _mainAxis) {
        const LayoutSizes content = MeasureContent(axis);
        const float surplus = room - content.preferred;
        // When room is short, children shrink by the same fraction from preferred towards minimum.
        // With 100 minimum, 200 preferred and room for 150, each ends halfway. One with no opinion
        // has equal sizes and does not shrink.
        if (surplus < 0) towardsPreferred = InverseLerp(content.min, content.preferred, room);
        if (surplus > 0 && content.flexible > 0) {
            // A surplus of 90 over shares of 1 and 2 gives 30 per share, so 30 and 60; nothing is
            // then left for alignment to move.
            perFlexible = surplus / content.flexible;
        } else {
            start += (room - Lerp(content.min, content.preferred, towardsPreferred)) * lead;
        }
    }
    for (const auto& child : GetNode().Children()) {
        if (!TakesPartInLayout(*child)) continue;
        const LayoutSizes sizes = MeasureNode(*child, axis);
        if (axis == _mainAxis) {
            const float length = Lerp(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * perFlexible;
            PlaceAlong(*child, axis, start, length);
            start += length + settings.spacing;
        } else {
            const bool fills = settings.stretchAcross || sizes.flexible > 0;
            // Limited to the room but not below the minimum: with room 100, minimum 120 and 140
            // preferred, the child gets 120 and overhangs.
            const float length = fills ? room : std::max(sizes.min, std::min(sizes.preferred, room));
            PlaceAlong(*child, axis, start + (room - length) * lead, length);
        }
    }
}

void ContentSizeFitter::Arrange(int axis) {
    // A fitter for one axis skips the other; Both matches neither value and runs on both.
    if (_axes == (axis == 0 ? FitAxes::Height : FitAxes::Width)) return;
    SetSizeAlong(GetNode(), axis, MeasureNode(GetNode(), axis).preferred);
}

}  // namespace od
