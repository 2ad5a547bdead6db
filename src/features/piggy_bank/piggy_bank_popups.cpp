/*
 * Draws the bank in its fill stages, runs the popup where it is filled and bought, and plays the
 * popup where it breaks. PiggyBankPopup reads the bank from the manager and redraws after an
 * advert or a purchase, while signals refresh its price and button or close it. PiggyBreakPopup is
 * a small state machine: it alternates between None and Idle until the tap, then plays the break,
 * whose end brings back the close button.
 */
#include "features/piggy_bank/piggy_bank_popups.hpp"

#include <fmt/core.h>

#include <cmath>

#include "app/app_manager.hpp"
#include "app/localization/amount_text.hpp"
#include "app/signals/ad_signals.hpp"
#include "app/signals/feature_signals.hpp"
#include "engine/animation/clip_player.hpp"
#include "engine/particles/particle_system.hpp"
#include "features/piggy_bank/piggy_bank_manager.hpp"
#include "ui/framework/controls/text_buttons.hpp"
#include "ui/framework/widgets/progress/progress_bars.hpp"

namespace od {
namespace {

constexpr float kIdleIntervalSeconds = 1.8f;
constexpr const char* kIdleClip = "idle";
constexpr const char* kBreakClip = "break";
// Has to match the event's name in the break clip, or OnBreakStarted is not called and no rewards
// appear.
constexpr const char* kBreakStartEvent = "breakStart";

float Share(std::int64_t part, std::int64_t whole) {
    // A maximum of 0 gives an empty share and no division by zero; 2500 of 5000 gives 0.5.
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

}  // namespace

void PiggyBankObject::Init(std::int64_t minBreakable, std::int64_t maxBreakable) {
    _minBreakable = minBreakable;
    _maxBreakable = maxBreakable;
}

void PiggyBankObject::DecideState(std::int64_t amount) {
    using enum PiggyBankObjectState;
    // Each limit belongs to the higher state. With limits of 2500 and 5000, 2499 is BeforeMin,
    // 2500 to 4999 is AfterMin, and 5000 is Max.
    _state = amount < _minBreakable ? BeforeMin : amount < _maxBreakable ? AfterMin : Max;
}

void PiggyBankObject::UpdateCoins(std::int64_t amount) {
    DecideState(amount);
    // Images are matched to states by position, so their order has to follow the enum's values. At
    // most one is active afterwards.
    for (int stage = 0; const Handle<Node>& images : _stageImages) {
        images->SetActive(stage++ == static_cast<int>(_state));
    }
}

void PiggyBankObjectWithAmount::UpdateCoins(std::int64_t amount) {
    PiggyBankObject::UpdateCoins(amount);
    _bestValueImage->SetActive(State() == PiggyBankObjectState::Max);
}

void PiggyBankObjectWithAmount::SetAmount(std::int64_t amount) {
    _amountText->SetText(std::to_string(amount));
}

void PiggyBankPopup::OnCreate() {
    _manager = AppManager::Instance()->Get<PiggyBankManager>();
    BuildView();
    Listen(_purchaseButton->OnClick, [this] { OnPurchaseClicked(); });
    Listen(_rewardedButton->OnClick, [this] { ShowRewardedAd(); });
}

void PiggyBankPopup::On_UIOpen() {
    if (_manager->Bank()) {
        OnPiggyBankIAPInfoUpdated();
        UpdateAllUI(true);
    } else {
        // While the feature is locked there is only the bank to come.
        const auto bank = PiggyBankSaveItem::From(PiggyBankRemoteData::FromRemoteConfig());
        // There is nothing to buy yet, so false goes where the other path passes IsClaimable().
        _purchaseButton->SetButtonPrice(bank.iapProductData.price, bank.iapProductData.CurrencyCode(), false);
        Draw(bank, true);
    }
    WhileOpen().Listen<PiggyBankIAPInfoUpdated>([this] { OnPiggyBankIAPInfoUpdated(); });
    WhileOpen().Listen<PiggyRewardGiven>([this] { UI_Close(); });
    WhileOpen().Listen<PiggyBankClaimableChanged>(
        [this](bool claimable) { _purchaseButton->SetInteractable(claimable); });
}

void PiggyBankPopup::OnPiggyBankIAPInfoUpdated() {
    // Whether the bank can be broken depends on the store's answer too, so the button gets that
    // state together with the price.
    _purchaseButton->SetButtonPrice(_manager->IAPPrice(), _manager->IAPCurrencyCode(), _manager->IsClaimable());
}

void PiggyBankPopup::UpdateAllUI(bool isInstant) {
    // Breaking the bank of a feature that has been switched off leaves none.
    if (const auto& bank = _manager->Bank()) Draw(*bank, isInstant);
}

void PiggyBankPopup::Draw(const PiggyBankSaveItem& bank, bool isInstant) {
    const std::int64_t min = bank.breakableAmountMin;
    const std::int64_t max = bank.breakableAmountMax;
    // The order matters: Init sets the limits, UpdateCoins derives the state from them, and
    // UpdateDescText picks its text by that state.
    _piggyObject->Init(min, max);
    _piggyObject->SetAmount(bank.amount);
    _piggyObject->UpdateCoins(bank.amount);
    UpdateDescText(max);
    _multiplierText->SetText("x" + ShortAmount(bank.multiplier));
    // Switches the parent node, so that what surrounds the text goes with it. A multiplier of 1
    // shows nothing.
    _multiplierText->GetNode().Parent()->SetActive(bank.multiplier > 1);

    _minMarkerText->SetText(std::to_string(min));
    _maxMarkerText->SetText(std::to_string(max));
    _progressBar->SetFill(Share(bank.amount, max), isInstant);
    // Puts the marker at the minimum's share of the bar, rounded up: 2500 of 5000 on a bar 601
    // wide gives 300.5, so 301. Its height stays as it was.
    _minMarker->SetAnchoredPosition(
        {std::ceil(_fillArea->Size().x * Share(min, max)), _minMarker->AnchoredPosition().y});

    // Shows what would really go in: at 4800 of 5000 a reward of 500 reads "+200".
    _rewardedAmountText->SetText(fmt::format("+{}", bank.Addible(bank.rvRewardAmount)));
    // A full bank has no room, so the advert's button goes away.
    _rewardedButton->GetNode().SetActive(bank.amount < max);
    _purchaseButton->SetInteractable(_manager->IsClaimable());
}

void PiggyBankPopup::UpdateDescText(std::int64_t breakableMax) {
    switch (_piggyObject->State()) {
        case PiggyBankObjectState::BeforeMin: _description->SetTerm("PiggyBank/ReachMin"); break;
        case PiggyBankObjectState::AfterMin:
            _description->SetTerm("PiggyBank/ReachMax", {{"MAX", breakableMax}});
            break;
        case PiggyBankObjectState::Max: _description->SetTerm("PiggyBank/Full"); break;
    }
}

void PiggyBankPopup::ShowRewardedAd() {
    const auto onClosed = [this](bool watched) {
        if (!watched) return;
        _manager->AddRewardedAmount();
        // The gold is already in the bank here, so the redraw shows the new amount; false asks for
        // a fill that is not instant.
        UpdateAllUI(false);
        _addParticle->Play();
        PlaySingleGoldSound();
    };
    Send<RequestRewardedAd>(RewardedAdRequest{RewardedAdOrigin::piggy_bank_add_coin, GetScreenId(), Guard(onClosed)});
}

void PiggyBankPopup::OnPurchaseClicked() {
    _manager->Purchase(EnumName(GetScreenId()));
    // Reads the bank afresh, as Purchase may have put an empty one in its place.
    UpdateAllUI(false);
}

void PiggyBreakPopup::OnCreate() {
    BuildView();
    Listen(_breakButton->OnClick, [this] { OnClaimClicked(); });
    Listen(_piggy->Completed, [this] { OnAnimationCompleted(); });
    Listen(_piggy->EventReached, [this](const std::string& name) {
        if (name == kBreakStartEvent) OnBreakStarted();
    });
}

void PiggyBreakPopup::On_UIOpen() {
    _titleText->SetText(Properties().title);
    // An earlier opening may have left the piggy broken and the buttons switched, so from here on
    // everything is put back to its start.
    _piggy->ResetPose();
    _state = AnimationState::None;
    _playBreakNext = false;
    SetCloseButtonActivity(false);
    _tapToClaim->SetActive(false);
    _breakButton->GetNode().SetActive(true);
    // The handle is kept so that OnClaimClicked can stop the loop.
    _idleRoutine = WhileOpen().Start(Idle());
}

Routine PiggyBreakPopup::Idle() {
    _piggyIdleBackParticle->Play();
    while (true) {
        // The wait comes first, so for the first 1.8 seconds the state is still None and a tap
        // breaks the piggy at once.
        co_await Seconds(kIdleIntervalSeconds);
        _piggy->Play(kIdleClip);
        _state = AnimationState::Idle;
    }
}

void PiggyBreakPopup::OnClaimClicked() {
    _breakButton->GetNode().SetActive(false);
    // Left running, the loop would play an idle clip over the break and set the state back to
    // Idle.
    _idleRoutine.Stop();
    if (_state == AnimationState::Idle) {
        // The idle clip is allowed to finish, and OnAnimationCompleted then sees the flag and
        // starts the break. In None there is no clip to wait for.
        _playBreakNext = true;
    } else if (_state == AnimationState::None) {
        PlayBreak();
    }
}

void PiggyBreakPopup::PlayBreak() {
    // Tells OnAnimationCompleted that the next clip to finish is the break and not an idle one.
    _state = AnimationState::Break;
    _piggy->Play(kBreakClip);
}

void PiggyBreakPopup::OnAnimationCompleted() {
    if (_state == AnimationState::Break) {
        _tapToClaim->SetActive(true);
        // On_UIOpen took the close button away; it comes back only here, when the break has ended.
        SetCloseButtonActivity(true);
    } else if (std::exchange(_playBreakNext, false)) {
        // exchange clears the flag as it reads it, so one tap starts one break.
        PlayBreak();
    } else {
        // Marks the pause between two idle clips, in which a tap needs no waiting.
        _state = AnimationState::None;
    }
}

void PiggyBreakPopup::OnBreakStarted() {
    // Read once, so that the rewards and the burst of particles start from the same point.
    const Vec2 middle = _piggyMiddleObject->Position();
    AnimateRewards(middle);
    _piggyIdleBackParticle->Stop();
    _openPiggyParticle->GetNode().SetPosition(middle);
    _openPiggyParticle->Play();
    PlaySound(AudioEnum::LockBreak);
}

}  // namespace od
