#pragma once

#include <vector>

#include "engine/ui/layout_element.hpp"

namespace od {

/// Sizes its own node or places its children. All running controllers work in every frame's layout phase: first all
/// widths, then all heights, parents before children.
class LayoutController : public Component {
public:
    virtual void Arrange(int axis) = 0;
    /// One that sizes its own node works before one that places the same node's children.
    virtual bool PlacesChildren() const { return false; }
    void OnCreate() override;
};

/// The active children that a layout group places.
bool TakesPartInLayout(const Node& child);

struct LinearLayoutSettings {
    float spacing = 0;
    Insets padding;
    /// Where the children sit in the room that is left over.
    Vec2 alignment = anchor::kCenter;
    /// Makes the children as tall as the row, or as wide as the column.
    bool stretchAcross = false;
};

/// Puts its children side by side. Those that ask for a size (texts, groups, `LayoutElement`s) get it as far as there
/// is room; the others keep theirs.
class LinearLayout : public LayoutController, public ILayoutSource {
public:
    LayoutRequest MeasureLayout(int axis) override;
    void Arrange(int axis) override;
    bool PlacesChildren() const override { return true; }

    LinearLayoutSettings settings;

protected:
    LinearLayout(int mainAxis, LinearLayoutSettings initial) : settings(initial), _mainAxis(mainAxis) {}

private:
    /// Of the children and the gaps between them, without the padding.
    LayoutSizes MeasureContent(int axis) const;

    int _mainAxis;
};

/// Left to right.
class RowLayout final : public LinearLayout {
public:
    explicit RowLayout(LinearLayoutSettings initial = {}) : LinearLayout(0, initial) {}
};

/// Top to bottom.
class ColumnLayout final : public LinearLayout {
public:
    explicit ColumnLayout(LinearLayoutSettings initial = {}) : LinearLayout(1, initial) {}
};

enum class FitAxes { Width, Height, Both };

/// Gives its node the size that the node's other components prefer.
class ContentSizeFitter final : public LayoutController {
public:
    explicit ContentSizeFitter(FitAxes axes) : _axes(axes) {}
    void Arrange(int axis) override;

private:
    FitAxes _axes;
};

}  // namespace od
