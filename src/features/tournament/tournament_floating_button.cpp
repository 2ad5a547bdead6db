#include "features/tournament/tournament_floating_button.hpp"

#include <fmt/format.h>

#include "app/app_manager.hpp"
#include "features/tournament/tournament_manager.hpp"

namespace od {
namespace {

TournamentManager& Tournament() {
    return AppManager::Instance()->Get<TournamentManager>();
}

}  // namespace

TournamentFloatingButton::TournamentFloatingButton()
    : CustomFloatingButton({.icon = "items/trophy",
                            .caption = "Tournament/Race",
                            .type = CustomButtonType::TournamentFloatingButton,
                            .progressItem = "icons/arrow_up"}) {}

void TournamentFloatingButton::OnCreate() {
    CustomFloatingButton::OnCreate();
    GetNode().Add<TournamentRankController>(*this);
    Listen<TournamentStateChanged>([this] { UpdateFloatingButton(); });
    // Starting a level drops the rank animations that still wait, and with them their refresh.
    Listen<AppStateChanged>([this](AppState /*previous*/, AppState state) {
        if (state == AppState::Gameplay) UpdateFloatingButton();
    });
    Listen<TournamentBotScoreChanged>([this] { UpdateFloatingButton(); });
}

IUnlockable* TournamentFloatingButton::Manager() const {
    return &Tournament();
}

void TournamentFloatingButton::UpdateFloatingButton() {
    CustomFloatingButton::UpdateFloatingButton();
    const TournamentManager& tournament = Tournament();
    if (tournament.GetClaimable()) {
        UseClaimFooter();
    } else if (tournament.IsTournamentOnGoing()) {
        UseCountdownFooter(tournament.TournamentFinishDate());
    } else {
        UseDefaultFooter();
    }
    const bool isRanked = tournament.IsTournamentOnGoing() || tournament.IsTournamentFinished();
    SetBehindText(isRanked && tournament.GetRank() > 0 ? fmt::format("#{}", tournament.GetRank()) : "");
}

void TournamentFloatingButton::UpdateNotifierVisibility() {
    SetMarker(Tournament().IsTournamentFinished());
}

void TournamentRankController::OnCreate() {
    Listen<TournamentRankUpdated>([this](const MenuProgressData& data, const DiffInfo& diff) {
        const auto* change = dynamic_cast<const TournamentRankMenuProgressData*>(&data);
        if (!change || change->amount == 0) return;
        if (change->amount < 0) return _floatingButton->UpdateFloatingButton();
        Announce(diff, *change);
    });
}

void TournamentRankController::Animate(const MenuData& /*data*/) {
    _floatingButton->PlayProgressAnimation(Guard([this] { AnimationCompleted(); }));
}

void TournamentRankController::AnimationCompleted() {
    _floatingButton->UpdateFloatingButton();
    MenuRewardsControllerBase::AnimationCompleted();
}

}  // namespace od
