/*
 * Lays children out in a grid of equal cells, but only on request: Rebuild marks both axes as
 * pending and Arrange uses up one mark per axis, so further passes leave the children alone.
 * CellsAlong turns the constraint or the node's size into cell counts, which both measuring and
 * placing rely on. Positions for both axes are set in the pass for axis 1, so the node's size must
 * be settled by then.
 */
#include "ui/framework/widgets/custom_grid_layout.hpp"

#include <limits>

namespace od {
namespace {

int DivideRoundingUp(int count, int divisor) {
    // Subtracting first avoids an overflow when CellsAlong supplies the largest int as divisor: 7
    // children then give 1 line, and 7 over 3 give 6 / 3 + 1 = 3.
    return count == 0 ? 0 : (count - 1) / divisor + 1;
}

}  // namespace

void CustomLayoutGroup::Arrange(int axis) {
    if (!std::exchange(_pending[static_cast<std::size_t>(axis)], false)) return;
    std::vector<Node*> children;
    for (const auto& child : GetNode().Children()) {
        if (TakesPartInLayout(*child)) children.push_back(child.get());
    }
    PlaceChildren(axis, children);
}

int CustomLayoutGroup::CountChildren() const {
    const auto counts = [](const auto& child) { return TakesPartInLayout(*child); };
    return static_cast<int>(std::ranges::count_if(GetNode().Children(), counts));
}

float CustomLayoutGroup::GetStartOffset(int axis, float requiredSpace) const {
    const float surplus = GetNode().Size()[axis] - padding.Total()[axis] - requiredSpace;
    // Alignment counts y from the bottom but the offset runs from the top: with 40 to spare, y = 1
    // adds 0 and y = 0 adds 40.
    return axis == 0 ? padding.left + surplus * childAlignment.x : padding.top + surplus * (1 - childAlignment.y);
}

void CustomGridLayout::SetConstraint(Constraint constraint, int count) {
    _constraint = constraint;
    // At least 1, because CellsAlong divides by it.
    _constraintCount = std::max(1, count);
}

float CustomGridLayout::LengthOf(int axis, int cells) const {
    return (cellSize[axis] + spacing[axis]) * static_cast<float>(cells) - spacing[axis];
}

int CustomGridLayout::CellsAlong(int axis, int childCount) const {
    if (_constraint != Constraint::Flexible) {
        const int fixedAxis = _constraint == Constraint::FixedColumnCount ? 0 : 1;
        return axis == fixedAxis ? _constraintCount : DivideRoundingUp(childCount, _constraintCount);
    }
    const float step = cellSize[axis] + spacing[axis];
    if (step <= 0) return std::numeric_limits<int>::max();
    // The last cell needs no gap after it, so one is added to the room: 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. The small extra keeps rounding from losing an exact fit.
    const float room = GetNode().Size()[axis] - padding.Total()[axis] + spacing[axis] + 0.001f;
    return std::max(1, RoundToInt(std::floor(room / step)));
}

LayoutRequest CustomGridLayout::MeasureLayout(int axis) {
    const int count = CountChildren();
    int least = CellsAlong(axis, count), preferred = least;
    if (_constraint == Constraint::Flexible) {
        // Asks for a nearly square block, 3 columns for 7 children; the height depends on the
        // columns that fit the present width.
        preferred = axis == 0 ? RoundToInt(std::ceil(std::sqrt(count))) : DivideRoundingUp(count, CellsAlong(0, count));
        least = axis == 0 ? 1 : preferred;
    }
    return {padding.Total()[axis] + LengthOf(axis, least), padding.Total()[axis] + LengthOf(axis, preferred)};
}

void CustomGridLayout::PlaceChildren(int axis, const std::vector<Node*>& children) {
    for (Node* child : children) child->SetAnchors(anchor::kTopLeft, anchor::kTopLeft).SetSizeDelta(cellSize);
    if (axis == 0 || children.empty()) return;

    const int count = static_cast<int>(children.size());
    const bool byRows = startAxis == Axis::Horizontal;
    const int perLine = std::min(CellsAlong(byRows ? 0 : 1, count), count);
    const int lines = std::min(CellsAlong(byRows ? 1 : 0, count), DivideRoundingUp(count, perLine));
    const int columns = byRows ? perLine : lines, rows = byRows ? lines : perLine;
    const Vec2 start{GetStartOffset(0, LengthOf(0, columns)), GetStartOffset(1, LengthOf(1, rows))};

    for (int index = 0; Node * child : children) {
        int column = byRows ? index % perLine : index / perLine;
        int row = byRows ? index / perLine : index % perLine;
        if (startCorner == Corner::UpperRight || startCorner == Corner::LowerRight) column = columns - 1 - column;
        if (startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight) row = rows - 1 - row;
        const Vec2 corner = start + (cellSize + spacing) * Vec2(column, row);
        // The corner is measured downwards but positions grow upwards. In the first cell of 100 by
        // 100, without padding or surplus, a centred pivot lands at (50, -50).
        child->SetAnchoredPosition(Vec2(corner.x, -corner.y - cellSize.y) + cellSize * child->Pivot());
        ++index;
    }
}

}  // namespace od
