/*
 * Decides when the tournament's popups ask to be shown. The shared base registers a request once
 * the remote configuration has loaded, after each level and whenever the race's state changes, and
 * each derived class answers whether its popup is due at that moment.
 */
#include "features/tournament/tournament_popup_enforcers.hpp"

#include "app/app_manager.hpp"
#include "features/tournament/tournament_joinable_popup_properties.hpp"
#include "features/tournament/tournament_manager.hpp"
#include "features/tournament/tournament_save_data.hpp"
#include "ui/framework/screens/screen_controller.hpp"
#include "ui/framework/screens/ui_frame.hpp"
#include "ui/framework/screens/ui_frame_helper.hpp"

namespace od {

void TournamentEnforcerBase::OnCreate() {
    RegisterWhenRemoteConfigLoaded();
    RegisterAfterEachLevel();
    // The new state is saved before this signal is sent, so CanEnforcePopup judges by the new one.
    Listen<TournamentStateChanged>([this] { RegisterForcePopup(); });
}

bool TournamentPopupEnforcer::CanEnforcePopup() const {
    // Standings that are open follow the race by themselves; queued again, they would come back after the claim.
    const auto* popup = UIFrameHelper::Instance()->GetUIFrame().FindScreen(ScreenId::TournamentPopup);
    if (popup && popup->IsShown()) return false;
    const TournamentState state = TournamentSaveData::tournamentState;
    // A finished race qualifies whatever the flag says, a running one only while isFirstTime is
    // set.
    return state == TournamentState::Finished || (state == TournamentState::OnGoing && TournamentSaveData::isFirstTime);
}

TournamentJoinablePopupEnforcer::TournamentJoinablePopupEnforcer()
    : TournamentEnforcerBase(PopupEnforcerPriority::TournamentJoinable, ScreenId::TournamentJoinablePopup),
      _properties(Share(TournamentJoinablePopupProperties(TournamentSaveData::isFirstTime))) {}

bool TournamentJoinablePopupEnforcer::CanEnforcePopup() const {
    const auto* tournament = AppManager::Instance()->Find<TournamentManager>();
    // Without a manager there is nothing to join, so a null pointer means no popup.
    return tournament && tournament->IsTournamentJoinable();
}

}  // namespace od
