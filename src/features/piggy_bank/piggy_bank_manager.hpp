#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/manager.hpp"
#include "app/unlocks/unlockable.hpp"
#include "engine/scene/component.hpp"
#include "features/piggy_bank/piggy_bank_data.hpp"

namespace od {

/// Collects gold on the side, from levels and adverts. Taking its product breaks it for a multiple of what it holds.
class PiggyBankManager final : public Component, public IManager, public IUnlockable {
public:
    bool Locked() const override { return !PiggyBankSaveData::unlocked; }
    bool Available() const override { return PiggyBankRemoteConfig::PiggyBankAvailable; }
    std::optional<UnlockConditionsToBeOrd> UnlockConditions() const override;
    void Unlock() override;
    void Lock() override;

    /// Nothing while locked.
    const std::optional<PiggyBankSaveItem>& Bank() const { return PiggyBankSaveData::piggyBankSaveItem; }
    std::int64_t CurrentPiggyBankAmount() const { return Bank() ? Bank()->amount : 0; }
    // The limits throw without a bank.
    std::int64_t BreakableAmountMin() const { return Bank().value().breakableAmountMin; }
    std::int64_t BreakableAmountMax() const { return Bank().value().breakableAmountMax; }
    /// What the next advert would add.
    int AddibleRvAmount() const { return Bank() ? Bank()->Addible(Bank()->rvRewardAmount) : 0; }

    bool IAPAvailable() const { return _didIAPFetch && !_productData.CurrentStoreId().empty(); }
    float IAPPrice() const { return _productData.price; }
    std::string IAPCurrencyCode() const { return _productData.CurrencyCode(); }
    bool IsClaimable() const;

    /// Told the gold of every level's end; a bank that is locked takes none of it.
    void AddLevelEndAmount(int amount);
    void AddRewardedAmount();
    /// Answers how much went in.
    int Add(int amount);
    /// Breaks the bank if it can be broken.
    void Purchase(std::string_view screenName);
    /// Starts an empty bank, or locks the feature when it has been switched off.
    void Restart();
    void ResetSaveItem();
    /// Makes sure of a bank and asks the store for its price.
    void DecideProductData();

    void Initialize() override;

private:
    void OnPiggyBankClaimed();

    sdk::IAPProductData _productData;
    /// Ends with its bank, so that a late answer cannot price the next one.
    Scope _priceRequest;
    bool _didIAPFetch = false;
};

}  // namespace od
