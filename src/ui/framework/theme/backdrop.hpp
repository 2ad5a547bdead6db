#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.hpp"

namespace od::theme {

/// The orchard behind everything, by day or at dusk: sky, sun, drifting clouds, hills and two boughs. Fills its node.
class Backdrop final : public Component {
public:
    void SetDusk(bool dusk);

    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Layer {
        Handle<Image> image;
        std::string stem;
    };
    struct Cloud {
        Handle<Node> node;
        float start;
        float pixelsPerSecond;
    };

    Node& AddLayer(Node& parent, const std::string& stem, ImageMode mode);
    void AddBough(Vec2 corner, float scale, float phase);

    Handle<GradientImage> _sky;
    Handle<Node> _stars;
    std::vector<Layer> _layers;
    std::vector<Cloud> _clouds;
};

Backdrop& AddBackdrop(Node& parent);

}  // namespace od::theme
