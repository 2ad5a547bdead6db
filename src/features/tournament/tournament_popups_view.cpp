/*
 * Builds the node trees of both tournament popups and stores the handles that their opening and
 * state code later fills, shows or hides.
 */
#include "features/tournament/tournament_line_item_list.hpp"
#include "features/tournament/tournament_popups.hpp"
#include "ui/framework/theme/theme.hpp"
#include "ui/framework/widgets/countdowns/timer_text.hpp"
#include "ui/screens/common/illustration.hpp"

namespace od {

using namespace theme;

void TournamentJoinablePopup::BuildView() {
    Node& panel =
        AddFrame({.title = "Tournament/Tournament", .size = {920, 1340}, .ribbon = "theme/ribbon_blue"}).panel;
    _upperDescription = AddText(panel, "upperDescription", kHeadingText, {{0, 470}, {760, 140}});

    Node& illustration = AddIllustration(panel, {0, 60}, kGold,
                                         {{"tournament/flags", {0, 50}, 600},
                                          {"items/trophy", {0, 60}, 310},
                                          {"tournament/cart_rival", {-260, -172}, 210, 6}});
    // Fruit, face and cart share this box, so that the sway moves them as one.
    Node& leader = AddBox(illustration, "leader", {{235, -160}, {}});
    leader.Add<Sway>(Sway::Settings{.offset = {0, 5}, .degrees = 3, .periodSeconds = 1.3f});
    // Made without a sprite; On_UIOpen sets the one for the current race.
    _target = AddPicture(leader, "target", {}, {{8, 118}, {170, 170}});
    AddPicture(_target->GetNode(), "face", "faces/excited", {{}, {170, 170}});
    AddPicture(leader, "cart", "tournament/cart_player", {{}, {270, 206}});

    _lowerDescription = AddMessage(panel, "lowerDescription", -304, "Tournament/Rules");
    _joinButton =
        AddButton(panel, "joinButton", {{0, -500}, kMainButton}, {.term = "Tournament/Join", .breathes = true});
}

void TournamentPopup::BuildView() {
    // Starts at the larger size and is resized by state. Children anchored to the top or the
    // bottom keep their distance from that edge.
    _panel = AddFrame({.title = "Tournament/Tournament", .size = kDefaultSize, .ribbon = "theme/ribbon_blue"}).panel;
    Node& panel = *_panel;

    Node& podium = AddBox(panel, "tournamentPrizes", {{0, -425}, {}, anchor::kTop});
    podium.SetSiblingIndex(0);  // its rays pass behind the ribbon
    const auto steps = AddPodium(podium);
    // Place 0 is the first rank, the same order in which ShowStandings fills the prizes.
    for (std::size_t place = 0; place < kPodiumPlaces; ++place) _prizes[place] = steps[place]->Add<TournamentPrizeUI>();

    _timer = AddBox(panel, "timer", {{0, -172}, {290, 68}, anchor::kTop}).Add<TimerWidget>();
    // Lies at the timer's height, since the timer shows during a race and the result after it.
    _resultText = AddText(panel, "resultText", Plain(50), {{0, -172}, {620, 76}, anchor::kTop});
    _lineItemList =
        AddBox(panel, "tournamentLineItemList", {{0, -1010}, {640, 710}, anchor::kTop}).Add<TournamentLineItemList>();

    // Both buttons can share one box: Claim needs a claimable reward and Continue needs there to
    // be none.
    const Box action{{0, 152}, {500, 150}, anchor::kBottom};
    _claimButton = AddButton(panel, "claimButton", action,
                             {.term = "Hud/Claim", .type = CustomButtonType::TournamentClaimReward, .breathes = true});
    _continueButton = AddButton(panel, "continueButton", action, {.term = "Tournament/Continue"});
}

}  // namespace od
