/*
 * Turns remote settings into a bank and does the bank's arithmetic. Read rejects unusable values,
 * FromRemoteConfig falls back on the built-in ones, and From makes an empty bank that holds its
 * own copy of them. Filling and paying out are both clamped.
 */
#include "features/piggy_bank/piggy_bank_data.hpp"

#include <algorithm>
#include <limits>

#include "app/common/nullable_json_parser.hpp"
#include "app/rewards/reward_data.hpp"

namespace od {

PiggyBankRemoteData PiggyBankRemoteData::Read(const Data& data) {
    const auto bank = FromJson<PiggyBankRemoteData>(data);
    if (bank.breakableMax < 1 || bank.breakableMin < 0 || bank.breakableMin > bank.breakableMax) {
        data.Fail("needs a breakableMax above 0 and a breakableMin from 0 up to it");
    }
    if (bank.multiplier < 1) data.Fail("needs a multiplier of at least 1");
    // The advert's button would show "+0" and put nothing in.
    RewardData::ReadAmount(data, "rvRewardAmount");
    return bank;
}

PiggyBankRemoteData PiggyBankRemoteData::FromRemoteConfig() {
    using Parser = NullableJsonParser<PiggyBankRemoteData>;
    const auto remote = Parser::Parse(PiggyBankRemoteConfig::PiggyBankDataJson, "PiggyBankDataJson");
    return remote ? *remote : Parser::Parse(PiggyBankRemoteConfig::kDefaultData).value();
}

PiggyBankSaveItem PiggyBankSaveItem::From(const PiggyBankRemoteData& data) {
    return {0, data.breakableMin, data.breakableMax, data.multiplier, data.rvRewardAmount, data.iapProductData};
}

int PiggyBankSaveItem::Addible(int gold) const {
    // A bank holding 4800 of 5000 takes 200 of an offered 500; a full bank or a negative offer
    // gives 0. The result is never above a positive `gold`, so the cast back to int loses nothing.
    return static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(gold, breakableAmountMax - amount)));
}

int PiggyBankSaveItem::Add(int gold) {
    const int added = Addible(gold);
    amount += added;
    return added;
}

int PiggyBankSaveItem::Payout() const {
    constexpr std::int64_t kMost = std::numeric_limits<int>::max();
    // The amount is capped before the multiplication, so that two factors of int size cannot
    // overflow 64 bits; the outer cap then fits the product into an int. 5000 with a multiplier of
    // 2 pays 10000.
    return static_cast<int>(std::min(std::min(amount, kMost) * multiplier, kMost));
}

}  // namespace od
