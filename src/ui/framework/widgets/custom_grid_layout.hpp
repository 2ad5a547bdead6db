#pragma once

#include <array>
#include <vector>

#include "engine/ui/layout.hpp"

namespace od {

/// A layout group that works only when it is enabled or told to `Rebuild`, and otherwise leaves its children alone.
class CustomLayoutGroup : public LayoutController, public ILayoutSource {
public:
    /// In the next layout phase; ignored while it is not running.
    void Rebuild() { _pending.fill(IsRunning()); }

    void OnEnable() override { Rebuild(); }
    bool PlacesChildren() const final { return true; }
    void Arrange(int axis) final;

    Insets padding;
    Vec2 childAlignment = anchor::kTopLeft;

protected:
    virtual void PlaceChildren(int axis, const std::vector<Node*>& children) = 0;

    int CountChildren() const;
    /// Where content of that length begins, from the left or the top edge.
    float GetStartOffset(int axis, float requiredSpace) const;

private:
    std::array<bool, 2> _pending{};
};

/// A grid of equal cells.
class CustomGridLayout final : public CustomLayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    explicit CustomGridLayout(Vec2 cell = {100, 100}, Vec2 gap = {}) : cellSize(cell), spacing(gap) {}

    int ConstraintCount() const { return _constraintCount; }
    void SetConstraint(Constraint constraint, int count);
    LayoutRequest MeasureLayout(int axis) override;

    Vec2 cellSize;
    Vec2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;

private:
    void PlaceChildren(int axis, const std::vector<Node*>& children) override;
    /// How many cells the constraint, or else the room, allows along `axis`.
    int CellsAlong(int axis, int childCount) const;
    float LengthOf(int axis, int cells) const;

    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace od
