#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace od {

class NoAdsManager final : public Component {
public:
    bool Purchasable() const { return true; }
    bool DidIAPFetch() const { return true; }
    void Purchase(const std::string& /*screenName*/) {}
};

}  // namespace od
