/*
 * Shows the state of the tournament on its menu button and reacts when it changes. Signals about
 * the race's state or a bot's score redraw the footer and rank from the manager, so the button
 * keeps no copy of them. A second component, added on creation, handles changes of the player's
 * rank and decides whether they are announced or just redrawn.
 */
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
    Listen<TournamentBotScoreChanged>([this] { UpdateFloatingButton(); });
}

IUnlockable* TournamentFloatingButton::Manager() const {
    return &Tournament();
}

void TournamentFloatingButton::UpdateFloatingButton() {
    CustomFloatingButton::UpdateFloatingButton();
    const TournamentManager& tournament = Tournament();
    // A waiting reward goes before the countdown.
    if (tournament.GetClaimable()) {
        UseClaimFooter();
    } else if (tournament.IsTournamentOnGoing()) {
        UseCountdownFooter(tournament.TournamentFinishDate());
    } else {
        UseDefaultFooter();
    }
    const bool isRanked = tournament.IsTournamentOnGoing() || tournament.IsTournamentFinished();
    // A rank of 0 or less is not shown, and the empty text clears a rank from an earlier race.
    SetBehindText(isRanked && tournament.GetRank() > 0 ? fmt::format("#{}", tournament.GetRank()) : "");
}

void TournamentFloatingButton::UpdateNotifierVisibility() {
    SetMarker(Tournament().IsTournamentFinished());
}

void TournamentRankController::OnCreate() {
    FloatingButtonRewardController::OnCreate();
    Listen<TournamentRankUpdated>([this](const MenuProgressData& data, const DiffInfo& diff) {
        // The signal carries the base type, so progress of another kind is filtered out by the
        // cast. A gain of places is announced; a loss redraws the button without an animation.
        const auto* change = dynamic_cast<const TournamentRankMenuProgressData*>(&data);
        if (!change || change->amount == 0) return;
        if (change->amount < 0) return FloatingButton().UpdateFloatingButton();
        Announce(diff, *change);
    });
}

}  // namespace od
