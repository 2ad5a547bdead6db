#pragma once

#include "engine/scene/component.hpp"

namespace od {

class NoAdsManager final : public Component {
public:
    bool Purchasable() const { return true; }
    bool DidIAPFetch() const { return true; }
};

}  // namespace od
