/*
 * Lets the player refill all lives for gold or for an advert, under a countdown to the next life.
 * OnCreate builds both buttons, and Show, needed at each opening, sets the price, picks the button
 * and starts the countdown. The owner learns of success through two events and decides itself what
 * to close. Lives and gold are read afresh at each step, since both can change while the offer is
 * on screen.
 */
#include "ui/screens/common/life_refill_offer.hpp"

#include "app/app_manager.hpp"
#include "app/lives/player_health_manager.hpp"
#include "app/localization/amount_text.hpp"
#include "app/saves/global_save_data.hpp"
#include "app/signals/ad_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "ui/framework/widgets/countdowns/timer_text.hpp"
#include "ui/screens/common/illustration.hpp"

namespace od {
namespace {

PlayerHealthManager& Lives() {
    return AppManager::Instance()->Get<PlayerHealthManager>();
}

// Full or unlimited lives leave nothing to sell and nothing to count down to.
bool NeedsRefill() {
    return !Lives().IsPlayerMaxHealth() && !Lives().IsPlayerUnlimitedHealth();
}

}  // namespace

void LifeRefillOffer::OnCreate() {
    using namespace theme;
    Node& root = GetNode();
    AddText(root, "nextLife", Aligned(kBodyText, TextAlign::Right), {{-170, 105}, {300, 70}}, "Lives/NextLife");
    _timer = AddBox(root, "timer", {{155, 105}, {280, 78}}).Add<TimerWidget>();
    _timer->Timer().completeText = "Lives/Ready";

    // Both buttons share this box, so ChooseButton must leave exactly one of them active.
    const Box place{{0, -60}, {620, 160}};
    const PriceButton gold = AddGoldPriceButton(root, "refillButton", place, "Lives/Refill");
    _refillButton = gold.button;
    _coinAmount = gold.price;
    _rewardedRefillButton =
        AddButton<CustomRewardedButton>(root, "rewardedRefillButton", place,
                                        {.color = ButtonColor::Blue, .term = "Lives/Refill", .icon = "icons/video"});

    Listen(_refillButton->OnClick, [this] { RefillForGold(); });
    Listen(_rewardedRefillButton->OnClick, [this] { RefillForAdvert(); });
    // This listener outlasts an opening, hence the check; Show sets the countdown anyway when the
    // offer comes back.
    Listen<ConsumableEarnedGiven>([this] {
        if (IsRunning()) ShowCountdown();
    });
}

void LifeRefillOffer::Show(int goldPrice) {
    _goldPrice = std::max(goldPrice, 0);
    _coinAmount->SetText(ShortAmount(_goldPrice));
    // A finished refill leaves its button disabled, and the same component serves the next
    // opening.
    _refillButton->SetInteractable(true);
    _rewardedRefillButton->SetInteractable(true);
    ChooseButton();
    ShowCountdown();
}

void LifeRefillOffer::ChooseButton() {
    const bool canPay = GlobalSaveData::Gold.CanUse(_goldPrice);
    _refillButton->GetNode().SetActive(canPay);
    _rewardedRefillButton->GetNode().SetActive(!canPay);
}

void LifeRefillOffer::ShowCountdown() {
    _timer->SetWaitUntil(NeedsRefill() ? Lives().NextHealthDate() : DateTime());
}

void LifeRefillOffer::RefillForGold() {
    // Lives and gold may both have changed since the popup opened.
    if (NeedsRefill()) {
        // With a price of 900 and 850 gold left, nothing is charged or raised: the advert button
        // takes over and the popup stays open.
        if (!GlobalSaveData::Gold.CanUse(_goldPrice)) return ChooseButton();
        Send<ConsumableConsumed>(ConsumableRewardSignalMeta::Unanimated({ConsumableItemType::Gold, _goldPrice}),
                                 Diff());
        Lives().RefillPlayerHealth(Diff());
    }
    // Disabled before the event, so a second click can't pay again while the owner closes.
    _refillButton->SetInteractable(false);
    OnRefilledForGold.Raise();
}

void LifeRefillOffer::RefillForAdvert() {
    // Off while the request is pending, so that one offer doesn't ask for two adverts. An
    // unwatched advert turns it on again.
    _rewardedRefillButton->SetInteractable(false);
    const auto onAnswer = [this](bool watched) {
        if (!watched) return _rewardedRefillButton->SetInteractable(true);
        Lives().RefillPlayerHealth(Diff());
        OnRefilledForAdvert.Raise();
    };
    // The answer uses this component and may come long after the click, so it is passed through
    // Guard.
    Send<RequestRewardedAd>({_terms.adOrigin, _terms.screenId, Guard(onAnswer)});
}

}  // namespace od
