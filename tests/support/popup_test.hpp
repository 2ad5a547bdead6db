#pragma once

#include <string>
#include <vector>

#include "app/saves/global_save_data.hpp"
#include "app/signals/ad_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "support/game_test.hpp"

namespace od::test {

/// The whole game from its menu on, with a note of every spend and advert request.
class PopupTest : public GameTest {
protected:
    void StartInMenu(std::string remote = "{}") {
        Launch({.remote = std::move(remote)});
        WaitFor("MenuWindow");
        scope.Listen<ConsumableConsumedGiven>([this](const ConsumableRewardSignalMeta& meta, const DiffInfo& diff) {
            if (meta.rewardData.itemType == ConsumableItemType::Health) return;
            spends.push_back(std::to_string(meta.rewardData.amount) + " " + EnumName(meta.rewardData.itemType) + " " +
                             EnumName(diff.diffReason) + " " + EnumName(diff.diffReasonAction));
        });
        NoteAdverts();
    }

    /// From now on a request waits for the test to answer it.
    void HoldAdverts() {
        EventOf<RequestPotentialInterstitialAd>().RemoveAllListeners();
        EventOf<RequestRewardedAd>().RemoveAllListeners();
        NoteAdverts();
    }

    void Show(const std::string& screen) {
        Do("show", R"({"screen": ")" + screen + R"("})");
        WaitFor(screen);
    }
    /// Taps, and waits for the screen that it leads to.
    void TapTo(std::string_view control, std::string_view nextScreen) {
        Tap(control);
        WaitFor(nextScreen, 5);
    }
    std::string Current() { return Do("screens")["current"].As<std::string>(); }
    static std::int64_t Gold() { return GlobalSaveData::Gold.Amount(); }

    /// A count that goes up whenever `S` is sent.
    template <class S>
    const int& Count() {
        const auto count = std::make_shared<int>(0);
        scope.Listen<S>([count] { ++*count; });
        return *count;
    }

    /// "100 Gold level_fail buy"; lives are left out.
    std::vector<std::string> spends;
    /// The origins asked for, of both kinds.
    std::vector<std::string> adverts;
    InterstitialAdRequest interstitial;
    RewardedAdRequest rewarded;

private:
    void NoteAdverts() {
        scope.Listen<RequestPotentialInterstitialAd>([this](const InterstitialAdRequest& request) {
            if (request.adOrigin == InterstitialAdOrigin::start_level) return;
            interstitial = request;
            adverts.push_back(EnumName(request.adOrigin));
        });
        scope.Listen<RequestRewardedAd>([this](const RewardedAdRequest& request) {
            rewarded = request;
            adverts.push_back("rewarded " + EnumName(request.adOrigin));
        });
    }
};

}  // namespace od::test
