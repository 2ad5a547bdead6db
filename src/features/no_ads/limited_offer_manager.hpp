/*
 * A component that reports itself as purchasable without testing any condition.
 */
#pragma once

#include "engine/scene/component.hpp"

namespace od {

class LimitedOfferManager final : public Component {
public:
    bool Purchasable() const { return true; }
};

}  // namespace od
