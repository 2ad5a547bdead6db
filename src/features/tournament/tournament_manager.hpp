#pragma once

#include "engine/scene/component.hpp"

namespace od {

class TournamentManager final : public Component {
public:
    bool IsTournamentJoinable() const { return false; }
};

}  // namespace od
