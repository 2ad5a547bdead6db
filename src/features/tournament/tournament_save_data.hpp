#pragma once

#include "app/signals/feature_signals.hpp"

namespace od {

struct TournamentSaveData {
    static inline bool isFirstTime = true;
    static inline TournamentState tournamentState = TournamentState::NotEligible;
};

}  // namespace od
