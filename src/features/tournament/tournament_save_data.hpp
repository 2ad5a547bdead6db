#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/items/item_types.hpp"
#include "app/saves/auto_save_data.hpp"
#include "app/signals/feature_signals.hpp"
#include "features/tournament/tournament_attendant_info.hpp"

namespace od {

struct TournamentSaveData : AAutoSaveData<TournamentSaveData> {
    static inline Auto<bool> unlocked = false;
    /// The standings have never been opened.
    static inline Auto<bool> isFirstTime = true;
    /// Local time; the zero date between races.
    static inline Auto<DateTime> tournamentStartDate;
    static inline Auto<TournamentState> tournamentState = TournamentState::NotEligible;
    static inline Auto<ProgressItemType> currentTargetType = ProgressItemType::Level;
    static inline Auto<int> _fruitTargetId = 0;
    static inline Auto<int> _tournamentStartCount = 0;
    /// The player's fruit when the race began.
    static inline Auto<std::int64_t> _tournamentStartFruitCount = 0;
    static inline Auto<PlayerPointChangeHistory> playerPointChangeHistory;
    /// The player; nobody before the first race.
    static inline Auto<std::optional<TournamentAttendantInfo>> attendant;
    /// Kept by `TournamentBotManager`.
    static inline Auto<std::string> botsJson;

    OD_SAVE_CLASS("Game.Modules.Tournament.TournamentSaveData", Local, unlocked, isFirstTime, tournamentStartDate,
                  tournamentState, currentTargetType, _fruitTargetId, _tournamentStartCount, _tournamentStartFruitCount,
                  playerPointChangeHistory, attendant, botsJson);
};

}  // namespace od
