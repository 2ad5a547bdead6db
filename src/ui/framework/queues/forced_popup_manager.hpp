#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/signals/app_signals.hpp"
#include "sdk/core/remote_config/remote_key.hpp"
#include "ui/framework/queues/popup_enforcer.hpp"

namespace od {

enum class TournamentState : int;

struct ForcedPopupRemoteConfig {
    OD_REMOTE_KEY(int, MaxEnforcedPopupCount, 10);
};

/// Asks the registered enforcers, at fixed moments, whether their popups are due; the process queues then space them.
class ForcedPopupManager final : public Component {
public:
    explicit ForcedPopupManager(std::function<bool()> isFirstTournament)
        : _isFirstTournament(std::move(isFirstTournament)) {}

    void OnCreate() override;

private:
    void Add(IPopupEnforcer* enforcer);
    /// Those of one priority, or all.
    void CheckForcedPopups(std::optional<PopupEnforcerPriority> priority = std::nullopt) const;
    void OnTournamentStateChanged(TournamentState state) const;

    std::function<bool()> _isFirstTournament;
    /// By priority.
    std::vector<IPopupEnforcer*> _popupEnforcers;
    AppState _appState = AppState::None;
};

}  // namespace od
