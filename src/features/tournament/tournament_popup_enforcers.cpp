#include "features/tournament/tournament_popup_enforcers.hpp"

#include "app/app_manager.hpp"
#include "features/tournament/tournament_joinable_popup_properties.hpp"
#include "features/tournament/tournament_manager.hpp"
#include "features/tournament/tournament_save_data.hpp"

namespace od {

void TournamentEnforcerBase::OnCreate() {
    RegisterWhenRemoteConfigLoaded();
    RegisterAfterEachLevel();
    Listen<TournamentStateChanged>([this] { RegisterForcePopup(); });
}

bool TournamentPopupEnforcer::CanEnforcePopup() const {
    const TournamentState state = TournamentSaveData::tournamentState;
    return state == TournamentState::Finished || (state == TournamentState::OnGoing && TournamentSaveData::isFirstTime);
}

TournamentJoinablePopupEnforcer::TournamentJoinablePopupEnforcer()
    : TournamentEnforcerBase(PopupEnforcerPriority::TournamentJoinable, ScreenId::TournamentJoinablePopup),
      _properties(Share(TournamentJoinablePopupProperties(TournamentSaveData::isFirstTime))) {}

bool TournamentJoinablePopupEnforcer::CanEnforcePopup() const {
    const auto* tournament = AppManager::Instance()->Find<TournamentManager>();
    return tournament && tournament->IsTournamentJoinable();
}

}  // namespace od
