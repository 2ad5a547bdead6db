#pragma once

#include "app/manager.hpp"
#include "engine/scene/component.hpp"

namespace od {

class PiggyBankManager final : public Component, public IManager {
public:
    /// Told the gold of every level's end; a bank that is locked takes none of it.
    void AddLevelEndAmount(int /*amount*/) {}
};

}  // namespace od
