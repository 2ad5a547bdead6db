/*
 * Keeps a capped list of enforcers, sorted by priority, which signals fill and empty, and walks it
 * when the menu is reached or when the day, progress or tournament changes. Each enforcer that a
 * walk selects is asked whether its popup is due and, if so, told to force it. The list holds
 * plain pointers, so an enforcer has to send its removal before it is destroyed.
 */
#include "ui/framework/queues/forced_popup_manager.hpp"

#include <algorithm>

#include "app/signals/feature_signals.hpp"
#include "app/signals/level_signals.hpp"
#include "app/signals/ui_signals.hpp"
#include "gameplay/gameplay_signals.hpp"

namespace od {

void ForcedPopupManager::OnCreate() {
    Listen<AddPopupEnforcer>([this](IPopupEnforcer* enforcer) { Add(enforcer); });
    Listen<RemovePopupEnforcer>([this](IPopupEnforcer* enforcer) { std::erase(_popupEnforcers, enforcer); });
    Listen<AppStateChanged>([this](AppState before, AppState now) {
        _appState = now;
        if (before == AppState::Loading && now == AppState::Menu) CheckForcedPopups();
    });
    Listen<ReturnToMainMenu>([this] { CheckForcedPopups(); });
    Listen<Midnight>([this] { CheckForcedPopups(); });
    Listen<GameProgressChanged>([this](int, int amount, float) {
        if (amount == 0) CheckForcedPopups(PopupEnforcerPriority::StoreBundle);
    });
    Listen<TournamentStateChanged>([this](TournamentState, TournamentState now) { OnTournamentStateChanged(now); });
}

void ForcedPopupManager::Add(IPopupEnforcer* enforcer) {
    if (std::ranges::count(_popupEnforcers, enforcer) == 0) _popupEnforcers.push_back(enforcer);
    std::ranges::stable_sort(_popupEnforcers, {}, &IPopupEnforcer::PopupPriority);
    // Sorting comes first so that the cut drops the highest priority values and, among equals, the
    // latest to register. A negative limit counts as 0: cast directly, -1 would become a huge size
    // and lift the cap.
    const auto most = static_cast<std::size_t>(std::max(ForcedPopupRemoteConfig::MaxEnforcedPopupCount, 0));
    _popupEnforcers.resize(std::min(_popupEnforcers.size(), most));
}

void ForcedPopupManager::CheckForcedPopups(std::optional<PopupEnforcerPriority> priority) const {
    // A copy, because a popup that opens may make enforcers register.
    for (IPopupEnforcer* enforcer : std::vector(_popupEnforcers)) {
        if ((!priority || enforcer->PopupPriority() == priority) && enforcer->CanEnforcePopup()) enforcer->ForcePopup();
    }
}

void ForcedPopupManager::OnTournamentStateChanged(TournamentState state) const {
    if (_appState == AppState::Gameplay) return;
    if (state == TournamentState::NotStarted) {
        CheckForcedPopups(PopupEnforcerPriority::TournamentJoinable);
    } else if (state == TournamentState::Finished || (state == TournamentState::OnGoing && _isFirstTournament())) {
        // An ongoing tournament prompts only if it is the first one; a finished one does so
        // whichever it is.
        CheckForcedPopups(PopupEnforcerPriority::Tournament);
    }
}

}  // namespace od
