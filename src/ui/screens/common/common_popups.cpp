/*
 * Holds what the common popups do once their views are built. OnCreate builds the view first and
 * then listens to the handles that this filled, while On_UIOpen refreshes what may have changed
 * since the last opening. Listeners made through WhileOpen serve a single opening. Results leave
 * as signals, so the popups themselves don't touch the player's gold or lives.
 */
#include "ui/screens/common/common_popups.hpp"

#include "app/ads/ad_remote_config.hpp"
#include "app/lives/player_health_remote_configs.hpp"
#include "app/localization/amount_text.hpp"
#include "app/saves/global_save_data.hpp"
#include "app/signals/ad_signals.hpp"
#include "app/signals/app_signals.hpp"
#include "app/signals/feature_signals.hpp"
#include "engine/platform/app_info.hpp"
#include "gameplay/gameplay_signals.hpp"
#include "services/app_store/app_store.hpp"
#include "ui/screens/common/life_refill_offer.hpp"
#include "ui/screens/rewards/skip_it_widget.hpp"

namespace od {

void AdBreakPopup::On_UIOpen() {
    // A negative amount from the config counts as zero, here and in GiveReward, so the notice
    // names the sum that is paid.
    _goldText->SetText("+" + ShortAmount(std::max(AdRemoteConfig::AdBreakGoldAmount, 0)));
    WhileOpen().Listen<AdBreakShow>([this] {
        // The callback is static and holds no pointer to this popup, which closes on the next
        // line, before the advert is over.
        Send<RequestPotentialInterstitialAd>({InterstitialAdOrigin::ad_break, GetScreenId(), &GiveReward});
        UI_Close();
    });
    // A break that is called off, as when the level fails meanwhile, would never close its notice.
    WhileOpen().Listen<AdBreakTimerWanted>([this] { UI_Close(); });
}

void AdBreakPopup::GiveReward() {
    const ConsumableRewardSignalMeta gold{{ConsumableItemType::Gold, std::max(AdRemoteConfig::AdBreakGoldAmount, 0)}};
    const DiffInfo diff{DiffReason::ad_break, DiffReasonAction::ad_break_inter_shown};
    // The follow-up signals wait for the answer: a refused grant must not be announced as given.
    Send<ConsumableEarned>(gold, diff, [gold, diff](bool granted) {
        if (!granted) return;
        Send<ConsumableEarnedGiven>(gold, diff);
        Send<InstantRunRewards>();
    });
}

void StartWithPieceRewardedPopup::OnCreate() {
    BuildView();
    _skipItWidget->SetData(GetScreenId(), {DiffReason::start_with_piece, DiffReasonAction::skip_it},
                           RewardedAdOrigin::start_with_piece);
    Listen(_noThanksButton->OnClick, [this] { UI_Close(); });
    // Without success the popup stays open, so the player can try again or decline.
    Listen(_skipItWidget->OnResult, [this](bool success) {
        if (!success) return;
        UI_Close();
        Send<StartWithPiece>();
    });
}

void StartWithPieceRewardedPopup::On_UIOpen() {
    _skipItWidget->Show();
}

void MoreLivesPopup::OnCreate() {
    // BuildView has to run first, as the offer lives on the node that it returns.
    _offer = BuildView().Add<LifeRefillOffer>(
        LifeRefillOffer::Terms{GetScreenId(), DiffReason::more_lives, RewardedAdOrigin::more_lives});
    Listen(_offer->OnRefilledForGold, [this] { UI_Close(); });
    Listen(_offer->OnRefilledForAdvert, [this] { UI_Close(); });
}

void MoreLivesPopup::On_UIOpen() {
    _offer->Show(PlayerHealthRemoteConfigs::PlayerHealthRefillCost);
    ShowLives();
    // Lives can arrive while the popup is open, so the number is read again after a grant.
    WhileOpen().Listen<ConsumableEarnedGiven>([this] { ShowLives(); });
}

void MoreLivesPopup::ShowLives() {
    _currentHealthText->SetText(ShortAmount(GlobalSaveData::Health.Amount()));
}

void GenericRewardPopup::On_UIOpen() {
    _titleText->SetText(Properties().title);
    AnimateRewards({});
}

void GenericRewardPopup::On_UIClose() {
    // The tournament hears of its reward when the popup closes, not when it opens; rewards for
    // other actions send nothing here.
    if (Properties().diffInfo.diffReasonAction == DiffReasonAction::watermelon_race_earn) Send<TournamentRewardGiven>();
}

void ConnectionRequiredPopup::OnCreate() {
    BuildView();
    // The button merely asks for a new check. Closing is left to the signal that reports a
    // connection.
    Listen(_refreshButton->OnClick, [] { Send<RefreshConnectionStatus>(); });
}

void ConnectionRequiredPopup::On_UIOpen() {
    WhileOpen().Listen<InternetStateChanged>([this](bool connected) {
        if (connected) UI_Close();
    });
}

void UpdateRequiredPopup::OnCreate() {
    BuildView();
    Listen(_updateButton->OnClick, [] { Use<services::AppStore>().OpenStorePage(std::string(kAppId)); });
}

}  // namespace od
