/*
 * Fills and drives the two tournament popups, whose nodes are made by BuildView. Creation wires
 * the buttons once, and each opening refreshes texts, pictures and standings from the tournament
 * manager. While the standings are open, every change of the tournament's state runs
 * HandleBasedOnState again, so the layout follows the race without reopening.
 */
#include "features/tournament/tournament_popups.hpp"

#include <utility>

#include "app/app_manager.hpp"
#include "app/signals/ad_signals.hpp"
#include "app/signals/level_signals.hpp"
#include "app/signals/ui_signals.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "features/tournament/tournament_line_item_list.hpp"
#include "features/tournament/tournament_save_data.hpp"
#include "ui/framework/controls/custom_button.hpp"
#include "ui/framework/widgets/countdowns/timer_text.hpp"

namespace od {
namespace {

TournamentManager& Tournament() {
    return AppManager::Instance()->Get<TournamentManager>();
}

}  // namespace

void TournamentJoinablePopup::OnCreate() {
    // Must come first: it fills the button handle that the next statement dereferences.
    BuildView();
    Listen(_joinButton->OnClick, [this] {
        Tournament().StartTournament();
        UI_Close();
    });
}

void TournamentJoinablePopup::On_UIOpen() {
    // A race for another piece is announced in words that fit any, beside its picture.
    const bool isForWatermelons = IsWatermelonRace();
    const bool isFirstWatermelon = Properties().isFirstTime && isForWatermelons;
    _upperDescription->SetTerm(isFirstWatermelon ? "Tournament/FirstWatermelon" : "Tournament/NewRace");
    _lowerDescription->SetTerm(isForWatermelons ? "Tournament/Rules" : "Tournament/RulesForThisFruit");
    _target->SetSprite(TournamentTargetSprite());
}

void TournamentPopup::OnCreate() {
    BuildView();
    Listen(_claimButton->OnClick, [this] { Claim(); });
    Listen(_continueButton->OnClick, [this] {
        Tournament().ResetTournament();
        UI_Close();
    });
}

void TournamentPopup::On_UIOpen() {
    // Read before it is cleared below. The member then carries the fact until On_UIClose, so only
    // the first closing can lead into a level.
    if (TournamentSaveData::isFirstTime) _forceToGameplay = true;
    TournamentSaveData::isFirstTime = false;
    HandleBasedOnState();
    WhileOpen().Listen<TournamentStateChanged>([this] { HandleBasedOnState(); });
}

void TournamentPopup::On_UIClose() {
    _forceToGameplay = false;
}

// A running race gets the small panel and the timer. A finished one shows its result and hides the
// close button, which leaves Claim or Continue as the way out, depending on whether a reward is
// claimable.
void TournamentPopup::HandleBasedOnState() {
    const TournamentManager& tournament = Tournament();
    const bool isRunning = tournament.IsTournamentOnGoing();
    const bool isFinished = tournament.IsTournamentFinished();

    _panel->SetSize(isRunning ? kSmallSize : kDefaultSize);
    _claimButton->GetNode().SetActive(tournament.GetClaimable());
    _continueButton->GetNode().SetActive(isFinished && !tournament.GetClaimable());
    SetCloseButtonActivity(!isFinished);

    _timer->GetNode().SetActive(isRunning);
    if (isRunning) _timer->SetWaitUntil(tournament.TournamentFinishDate());
    _resultText->GetNode().SetActive(isFinished);
    _resultText->SetTerm(tournament.GetClaimable() ? "Tournament/Won" : "Tournament/Lost");
    if (isRunning || isFinished) ShowStandings();
}

void TournamentPopup::ShowStandings() {
    const auto standings = Tournament().GetStandings();
    _lineItemList->UpdateItems(standings);
    for (std::size_t place = 0; place < kPodiumPlaces; ++place) {
        // Ranks start at 1, so place 0 asks for the reward of rank 1. With two attendants, place 2
        // gets a null pointer. The pointers refer to the local standings and end with this call.
        _prizes[place]->Show(Tournament().GetRewardByRank(static_cast<int>(place) + 1),
                             place < standings.size() ? &standings[place] : nullptr);
    }
}

void TournamentPopup::Claim() {
    Tournament().ClaimTournamentReward();
    Send<ClickAnalyticsSignal>(GetScreenId(), _claimButton->GetCustomButtonType());
    UI_Close();
}

void TournamentPopup::OnCloseClicked() {
    // Decided before UI_Close, because On_UIClose resets _forceToGameplay.
    const bool startsLevel = _forceToGameplay && AppManager::Instance()->CurrentAppState() == AppState::Menu;
    UI_Close();
    if (!startsLevel) return;
    const auto start = [] { Send<StartGameplay>(); };
    // With no gameplay to be started, the signal goes out at once without an ad request. Otherwise
    // the request carries it along as a callback.
    if (!AppManager::Instance()->CanStartGamePlay()) return start();
    Send<RequestPotentialInterstitialAd>({InterstitialAdOrigin::start_level, ScreenId::TournamentJoinablePopup, start});
}

}  // namespace od
