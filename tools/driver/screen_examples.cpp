#include "driver/screen_examples.hpp"

#include "app/app_manager.hpp"
#include "app/localization/localization_helper.hpp"
#include "app/signals/feature_signals.hpp"
#include "features/chests/opening_chest_popup_properties.hpp"
#include "features/daily_rewards/weekly_daily_reward_manager.hpp"
#include "features/progressive_event/progressive_event_manager.hpp"
#include "features/progressive_event/progressive_event_start_popup_properties.hpp"
#include "features/store/store_popup_properties.hpp"
#include "features/tournament/tournament_joinable_popup_properties.hpp"
#include "features/tournament/tournament_manager.hpp"
#include "features/tournament/tournament_save_data.hpp"
#include "features/wheel/wheel_reward_popup_properties.hpp"
#include "sdk/core/time_manager.hpp"
#include "ui/screens/boosters/buy_booster_popup_properties.hpp"
#include "ui/screens/common/save_notice_popup.hpp"
#include "ui/screens/level_end/fail_leaderboard_popup_properties.hpp"
#include "ui/screens/rewards/reward_popup_properties.hpp"
#include "ui/screens/settings/settings_popup_properties.hpp"
#include "ui/screens/unlocks/unlock_popup_properties.hpp"

namespace od::drive {
namespace {

using enum ConsumableItemType;

ScreenPropertiesPtr Rewards(std::initializer_list<std::pair<ConsumableItemType, int>> amounts,
                            std::string_view titleTerm = "Reward/Title") {
    std::vector<ConsumableRewardSignalMeta> metas;
    for (const auto& [item, amount] : amounts) {
        auto& reward = metas.emplace_back().rewardData;
        reward.itemType = item;
        reward.amount = amount;
    }
    return Share(RewardPopupProperties(LocalizationHelper::GetTranslation(titleTerm), metas,
                                       {DiffReason::test, DiffReasonAction::test}));
}

ScreenPropertiesPtr NewOrange() {
    const PieceVisuals visuals{"pieces/fruit/05_orange", "faces/default_05", Color::Hex(0xFF9D1E)};
    return Share(NewPieceUnlockedRewardedPopupProperties("Orange", visuals, true));
}

ScreenPropertiesPtr NewPear() {
    const PieceVisuals visuals{"pieces/fruit/06_pear", "faces/default_06", Color::Hex(0xB8DE3C)};
    return Share(NewPieceUnlockedPopupProperties("Pear", visuals));
}

/// The ladder shows the saved event, so one is opened where there is none.
ScreenPropertiesPtr RunningEvent() {
    if (auto& event = AppManager::Instance()->Get<ProgressiveEventManager>(); event.Locked()) event.Unlock();
    return nullptr;
}

/// The standings show the saved race, so one is started where there is none.
ScreenPropertiesPtr RunningRace() {
    auto& tournament = AppManager::Instance()->Get<TournamentManager>();
    if (tournament.IsTournamentOnGoing() || tournament.IsTournamentFinished()) return nullptr;
    TournamentSaveData::unlocked = true;
    TournamentSaveData::isFirstTime = false;
    tournament.StartTournament();
    return nullptr;
}

ScreenPropertiesPtr LemonEvent() {
    const DateTime end = sdk::TimeManager::GetSystemTime() + std::chrono::days(3);
    return Share(ProgressiveEventStartPopupProperties(end, {ProgressiveEventMissionType::Lemon, "LemonadeStand"},
                                                      {"items/gold", 500}));
}

/// Really earned, so that it can be opened.
ScreenPropertiesPtr EarnedChest() {
    Send<GenerateGenericChest>(ChestType::Medium, {DiffReason::test, DiffReasonAction::test});
    return Share(OpeningChestPopupProperties(ChestType::Medium));
}

/// The popup has no properties, and is empty while the calendar is locked.
ScreenPropertiesPtr RunningCalendar() {
    auto& calendar = AppManager::Instance()->Get<WeeklyDailyRewardManager>();
    if (calendar.Locked()) calendar.Unlock();
    return nullptr;
}

/// The longest name that a file set aside can have.
ScreenPropertiesPtr SetAsideSave() {
    const auto file =
        Engine::Current().DataDir() / "saves/default_0f8fad5b-d9cb-469f-a165-70867728950e.db.unreadable-2";
    return Share(SaveNoticePopupProperties({sdk::SaveTrouble::SetAside, file}));
}

}  // namespace

ScreenPropertiesPtr ExampleProperties(ScreenId id) {
    // One line a screen, in alphabetical order.
    switch (id) {
        case ScreenId::BuyBoosterPopup: return Share(BuyBoosterPopupProperties(Booster::Hammer, 3));
        case ScreenId::DailyRewardPopup: return RunningCalendar();
        case ScreenId::FinishFailLeaderboardPopup: return Share(FailLeaderboardPopupProperties(false));
        case ScreenId::GenericRewardPopup: return Rewards({{Gold, 250}, {Hammer, 2}, {Rainbow, 1}});
        case ScreenId::NewGameProgressLevelPopup: return Share(NewGameProgressLevelPopupProperties(4));
        case ScreenId::NewPieceUnlockedPopup: return NewPear();
        case ScreenId::NewPieceUnlockedRewardedPopup: return NewOrange();
        case ScreenId::NewSetUnlockedPopup: return Share(NewSetUnlockedPopupProperties("pieces/fruit/10_watermelon"));
        case ScreenId::PiggyBreakPopup: return Rewards({{Gold, 1500}}, "PiggyBank/Piggy Bank");
        case ScreenId::OpeningChestPopup: return EarnedChest();
        case ScreenId::ProgressiveEventChallengePopup: return RunningEvent();
        case ScreenId::ProgressiveEventStartPopup: return LemonEvent();
        case ScreenId::SaveNoticePopup: return SetAsideSave();
        case ScreenId::SettingsPopup: return Share(SettingsPopupProperties(AppState::Menu));
        case ScreenId::StoreBundlePopup: return Share(StoreBundlePopupProperties(0, "driver"));
        case ScreenId::StoreNeedGoldPopup: return Share(StoreNeedGoldPopupProperties(900));
        case ScreenId::StorePopup: return Share(StorePopupProps("driver"));
        case ScreenId::TournamentJoinablePopup: return Share(TournamentJoinablePopupProperties(true));
        case ScreenId::TournamentPopup: return RunningRace();
        case ScreenId::WheelRewardPopup: return Share(WheelRewardPopupProperties({.rewardAmount = 100}));
        default: return nullptr;
    }
}

}  // namespace od::drive
