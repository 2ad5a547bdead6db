/*
 * Puts the features' components into places that two finished windows offer: the menu's columns,
 * event bar and store page, and a level's notification area and offer buttons. A widget goes
 * either on a new named child of such a place or straight on a node that the window already has.
 * `RegisterScreens` calls this once the windows are created, since it takes both by reference.
 */
#include "features/chests/chest_floating_buttons.hpp"
#include "features/daily_rewards/daily_reward_menu.hpp"
#include "features/no_ads/offer_buttons.hpp"
#include "features/piggy_bank/piggy_bank_floating_button.hpp"
#include "features/progressive_event/progressive_event_notifications.hpp"
#include "features/progressive_event/progressive_event_ui_controller.hpp"
#include "features/store/store_popup.hpp"
#include "features/tournament/tournament_floating_button.hpp"
#include "features/wheel/wheel_floating_button.hpp"
#include "game/registration.hpp"
#include "ui/screens/gameplay/gameplay_window.hpp"
#include "ui/screens/menu/menu_window.hpp"

namespace od {

void RegisterFeatureWidgets([[maybe_unused]] MenuWindow& menu, [[maybe_unused]] GameplayWindow& level) {
    // The menu's left column, from the top; four at most.
    menu.LeftColumn().AddChild("tournamentFloatingButton").Add<TournamentFloatingButton>();
    menu.LeftColumn().AddChild("wheelFloatingButton").Add<WheelFloatingButton>();
    menu.LeftColumn().AddChild("dailyRewardButton").Add<DailyRewardFloatingButton>();
    // The fourth child fills the column, so one more button here has to replace one of these.
    menu.LeftColumn().AddChild("levelChestButton").Add<LevelChestFloatingButton>();

    // Its right column.
    menu.RightColumn().AddChild("piggyBankFloatingButton").Add<PiggyBankFloatingButton>();
    menu.RightColumn().AddChild("limitedOfferFloatingButton").Add<LimitedOfferFloatingButton>();
    menu.RightColumn().AddChild("noAdsFloatingButton").Add<NoAdsFloatingButton>();
    menu.RightColumn().AddChild("starChestButton").Add<StarChestFloatingButton>();

    // Its event bar and its store page.
    menu.EventBar().Add<ProgressiveEventUIController>();
    menu.StorePage().Add<StorePage>();

    // A level's offer buttons and banners.
    level.NotificationArea().AddChild("missionBanner").Add<ProgressiveEventInGameNotification>();
    level.NotificationArea().AddChild("eventUnlockedBanner").Add<ProgressiveEventUnlockedNotification>();
    // Both buttons are arguments, so they exist before the controller is added and can be passed
    // to it. C++ leaves open which of the two is created first, so neither may depend on the
    // other.
    level.GetNode().Add<InGameInAppButtonController>(level.LimitedOfferButton().Add<InGameLimitedOfferButton>(),
                                                     level.NoAdsButton().Add<InGameNoAdsButton>());
}

}  // namespace od
