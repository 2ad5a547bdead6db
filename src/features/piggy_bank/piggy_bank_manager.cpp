/*
 * Runs the life of the piggy bank. Unlocking makes a bank from the remote config and asks the
 * store for its price, level ends and adverts fill it through Add, and Purchase pays out a
 * claimable bank and starts over. The bank lives in the save data, so one that exists is kept at
 * start-up along with the product it was made with, even if the config has changed. Popups and
 * buttons follow it through the signals sent here.
 */
#include "features/piggy_bank/piggy_bank_manager.hpp"

#include <fmt/core.h>

#include "app/common/app_log.hpp"
#include "app/localization/localization_helper.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/signals/item_signals.hpp"

namespace od {

void PiggyBankManager::Initialize() {
    Send<AddUnlockable>(this);
    if (!Locked()) DecideProductData();
}

std::optional<UnlockConditionsToBeOrd> PiggyBankManager::UnlockConditions() const {
    return UnlockConditionsToBeOrd::FromJson(PiggyBankRemoteConfig::PiggyBankUnlockConditionsJson);
}

void PiggyBankManager::Unlock() {
    PiggyBankSaveData::unlocked = true;
    // Drops any bank that is left, because DecideProductData keeps an existing one and would not
    // read the current config.
    ResetSaveItem();
    DecideProductData();
    Send<LockChanged>(this);
}

void PiggyBankManager::Lock() {
    PiggyBankSaveData::unlocked = false;
    ResetSaveItem();
    Send<LockChanged>(this);
}

bool PiggyBankManager::IsClaimable() const {
    // Enough gold is not sufficient: IAPAvailable() stays false until a first product answer has
    // come, and the bank cannot be broken before that.
    return !Locked() && Bank() && Bank()->amount >= Bank()->breakableAmountMin && IAPAvailable();
}

void PiggyBankManager::DecideProductData() {
    if (!Bank()) {
        PiggyBankSaveData::piggyBankSaveItem = PiggyBankSaveItem::From(PiggyBankRemoteData::FromRemoteConfig());
    }
    _productData = Bank()->iapProductData;
    _productData.productType = sdk::ProductType::Consumable;
    // Has to come before the new request, which is tied to the same scope.
    _priceRequest.Clear();
    sdk::RequestProductInfo(_priceRequest, _productData.Definition(), [this](const sdk::IAPProductMeta& meta) {
        _productData.TakePrice(meta);
        _didIAPFetch = true;
        Send<PiggyBankIAPInfoUpdated>();
    });
}

void PiggyBankManager::ResetSaveItem() {
    PiggyBankSaveData::piggyBankSaveItem = std::nullopt;
    Send<PiggyBankClaimableChanged>(false);
}

int PiggyBankManager::Add(int amount) {
    if (Locked() || !Bank()) return 0;
    // Read before the gold goes in, so that the signal is sent only when the answer changes. With
    // a minimum of 2500 and a known product, going from 2400 to 2600 sends it, while going from
    // 2600 to 2700 does not.
    const bool wasClaimable = IsClaimable();
    const int added = PiggyBankSaveData::piggyBankSaveItem.Edit()->Add(amount);
    if (IsClaimable() != wasClaimable) Send<PiggyBankClaimableChanged>(!wasClaimable);
    return added;
}

void PiggyBankManager::AddLevelEndAmount(int amount) {
    if (!Locked()) Send<PiggyBankRewardEarnedGiven>(OldRewardSignalMeta{Add(amount)});
}

void PiggyBankManager::AddRewardedAmount() {
    if (Locked()) return;
    Send<PiggyBankRewardEarnedGiven>(OldRewardSignalMeta{.amount = Add(AddibleRvAmount()), .preventAnimation = true});
}

void PiggyBankManager::Purchase(std::string_view screenName) {
    AppLog::Info(fmt::format("{} was asked for in {}", _productData.CurrentStoreId(), screenName));
    OnPiggyBankClaimed();
}

void PiggyBankManager::OnPiggyBankClaimed() {
    if (!IsClaimable()) return;
    // The payout is worked out before Restart() removes the bank. The callback holds copies of it,
    // so it does not matter whether it runs at once or later.
    const ConsumableRewardSignalMeta meta{{ConsumableItemType::Gold, Bank()->Payout()}};
    const DiffInfo diff{DiffReason::piggy_bank, DiffReasonAction::piggy_bank_claimed};
    Send<ConsumableEarned>(meta, diff, [meta, diff](bool granted) {
        if (!granted) return;
        Send<PiggyRewardGiven>(LocalizationHelper::GetPiggyBankTranslation("Piggy Bank"), std::vector{meta}, diff);
    });
    Restart();
    Send<PurchaseIAPProductSucceeded>();
}

void PiggyBankManager::Restart() {
    ResetSaveItem();
    if (Available()) {
        DecideProductData();
    } else {
        Lock();
    }
}

}  // namespace od
