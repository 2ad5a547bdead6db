#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/scene/node.hpp"

namespace od {

class Drawables;
class Painter;

/// Something in the world that cameras draw while it is running. Higher sorting orders lie in front; within one order,
/// what was created later does.
class Drawable : public Component {
public:
    ~Drawable() override;

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// The painter is already in the node's space.
    virtual void Draw(Painter& painter) = 0;

protected:
    explicit Drawable(int sortingOrder = 0);

private:
    int _sortingOrder;
    Color _color;
    Handle<Drawables> _registry;
};

/// Every drawable of the scene.
class Drawables : public Tracked {
public:
    struct Entry {
        Drawable* drawable;
        std::uint64_t serial;
    };

    /// Back to front, running or not.
    const std::vector<Entry>& InOrder();

private:
    friend class Drawable;

    std::vector<Entry> _entries;
    std::uint64_t _nextSerial = 0;
};

}  // namespace od
