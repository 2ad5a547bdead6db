#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/saves/auto_save_data.hpp"
#include "app/unlocks/unlockable.hpp"
#include "sdk/core/remote_config/remote_key.hpp"
#include "sdk/managers/iap/iap_product.hpp"

namespace od {

struct PiggyBankRemoteConfig {
    static constexpr const char* kDefaultData =
        R"({"breakableMax":5000,"breakableMin":2500,"rvRewardAmount":500,"multiplier":2,"iapProductData":)"
        R"({"androidStoreId":"piggy_bank","iosStoreId":"piggy_bank","price":4.99,"currencyCode":"USD"}})";

    OD_REMOTE_KEY_CHECKED(std::string, PiggyBankUnlockConditionsJson, UnlockConditionsToBeOrd::Check,
                          R"({"or":[{"and":[{"type":"0","count":3}]},{"and":[{"type":"1","count":70}]}]})");
    /// Switched off, a bank that exists works until it is broken.
    OD_REMOTE_KEY(bool, PiggyBankAvailable, false);
    OD_REMOTE_KEY(std::string, PiggyBankDataJson, kDefaultData);
};

/// What a new bank is made from.
struct PiggyBankRemoteData {
    int breakableMax = 0;
    int breakableMin = 0;
    int multiplier = 0;
    int rvRewardAmount = 0;
    sdk::IAPProductData iapProductData;

    /// A bank that could never be broken, or would pay nothing, or whose advert would add nothing, is a `DataError`.
    static PiggyBankRemoteData Read(const Data& data);
    /// The built-in values when the remote ones cannot be used.
    static PiggyBankRemoteData FromRemoteConfig();

    OD_JSON_FIELDS(breakableMax, breakableMin, multiplier, rvRewardAmount, iapProductData);
    bool operator==(const PiggyBankRemoteData&) const = default;
};

/// One bank. It keeps the values that it was made with until it is broken.
struct PiggyBankSaveItem {
    std::int64_t amount = 0;
    std::int64_t breakableAmountMin = 0;
    std::int64_t breakableAmountMax = 0;
    int multiplier = 0;
    int rvRewardAmount = 0;
    sdk::IAPProductData iapProductData;

    static PiggyBankSaveItem From(const PiggyBankRemoteData& data);
    /// How much of `gold` there is room for.
    int Addible(int gold) const;
    /// Answers how much went in.
    int Add(int gold);
    void ResetAmount() { amount = 0; }
    /// The gold that breaking it grants.
    int Payout() const;

    OD_JSON_FIELDS(amount, breakableAmountMin, breakableAmountMax, multiplier, rvRewardAmount, iapProductData);
};

struct PiggyBankSaveData : AAutoSaveData<PiggyBankSaveData> {
    /// Nothing while locked.
    static inline Auto<std::optional<PiggyBankSaveItem>> piggyBankSaveItem;
    static inline Auto<bool> unlocked = false;

    OD_SAVE_CLASS("Game.Modules.PiggyBank.PiggyBankSaveData", Local, piggyBankSaveItem, unlocked);
};

}  // namespace od
