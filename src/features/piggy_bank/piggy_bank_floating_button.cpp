/*
 * Keeps the bank's menu button up to date and announces the gold that flies to it. Once the remote
 * config has loaded, the button looks up its manager, adds the reward controller to its own node
 * and redraws on the bank's signals. The controller works separately, from the signal for earned
 * consumables.
 */
#include "features/piggy_bank/piggy_bank_floating_button.hpp"

#include "app/app_manager.hpp"
#include "app/localization/amount_text.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/signals/item_signals.hpp"

namespace od {

PiggyBankFloatingButton::PiggyBankFloatingButton()
    : CustomFloatingButton(
          {"items/piggy", "PiggyBank/Caption", CustomButtonType::PiggyBankFloatingButton, "items/gold"}) {}

void PiggyBankFloatingButton::OnRemoteConfigLoaded() {
    // Comes first, because Manager(), the refresh below and the controller's lock check all read
    // this handle.
    _piggyBankManager = AppManager::Instance()->Get<PiggyBankManager>();
    GetNode().Add<PiggyBankCurrencyHudRewardController>(*this);
    const auto refresh = [this] { UpdateFloatingButton(); };
    Listen<PiggyBankClaimableChanged>(refresh);
    Listen<PiggyBankIAPInfoUpdated>(refresh);
    Listen<PiggyRewardGiven>(refresh);
    Listen<PiggyBankEnded>(refresh);
    // A level's gold shows when it has flown in; an advert's does not fly.
    Listen<PiggyBankRewardEarnedGiven>([this](const OldRewardSignalMeta& meta) {
        if (meta.preventAnimation) UpdateFloatingButton();
    });
    CustomFloatingButton::OnRemoteConfigLoaded();
}

void PiggyBankFloatingButton::UpdateFloatingButton() {
    CustomFloatingButton::UpdateFloatingButton();
    // Without a bank the amount is 0, so this needs no check of its own.
    SetOverText(ShortAmount(_piggyBankManager->CurrentPiggyBankAmount()));
}

void PiggyBankCurrencyHudRewardController::OnCreate() {
    FloatingButtonRewardController::OnCreate();
    Listen<ConsumableEarnedGiven>([this](const ConsumableRewardSignalMeta& meta, const DiffInfo& diff) {
        const bool isLevelGold =
            meta.rewardData.itemType == ConsumableItemType::Gold && diff.diffReason == DiffReason::level_end;
        // Other items, and gold earned for other reasons, are passed over. A locked bank gets no
        // flight because Add would put nothing into it.
        if (!isLevelGold || FloatingButton().Manager()->Locked()) return;
        Announce(diff, GoldMenuRewardData(MenuOperationType::PiggyBank, meta.rewardData, meta.position));
    });
}

}  // namespace od
