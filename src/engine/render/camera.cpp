/*
 * Works out which part of the world a camera shows, and draws the running drawables on its layers
 * from back to front.
 */
#include "engine/render/camera.hpp"

#include "engine/render/display.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/painter.hpp"
#include "engine/scene/engine.hpp"

namespace od {

Rect Camera::View() const {
    constexpr float kSmallestSize = 0.001f;
    // `_size` is half the height: 5 in a 540x960 window shows 5.625 by 10 units. The lower bound
    // keeps `WorldToViewport` from dividing by zero.
    const float height = 2 * std::max(_size, kSmallestSize);
    return Rect::Around(GetNode().Position(), {height * Use<Display>().Aspect(), height});
}

Vec2 Camera::WorldToViewport(Vec2 worldPoint) const {
    const Rect view = View();
    return {(worldPoint.x - view.min.x) / view.size.x, (worldPoint.y - view.min.y) / view.size.y};
}

void Camera::Draw(Painter& painter) {
    painter.SetView(View());
    for (const Drawables::Entry& entry : Use<Drawables>().InOrder()) {
        const Node& node = entry.drawable->GetNode();
        if (!entry.drawable->IsRunning() || (_mask & LayerBit(node.Layer())) == 0) continue;
        // Set anew for each drawable, because one may replace the transform while drawing, as a
        // world-space line does.
        painter.SetTransform(node.LocalToWorld());
        entry.drawable->Draw(painter);
    }
}

}  // namespace od
