#pragma once

#include "engine/scene/node.hpp"

namespace od {

/// A band of light across the image of its node.
class ShinyEffectForUI final : public Component {
public:
    /// How far the band has crossed, 0..1.
    float Location() const { return _location; }
    void SetLocation(float location) { _location = Clamp01(location); }

private:
    float _location = 0;
};

}  // namespace od
