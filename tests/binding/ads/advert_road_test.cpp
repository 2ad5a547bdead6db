/*
 * Follows interstitials, rewarded videos and banners from the request signal to the answer the
 * game gets back. Tests launch the game with remote values and one of three platforms: one that
 * does nothing, one with test adverts, or local mediation whose faults can be set. Requests go out
 * as signals, and their callbacks and the completion signal are recorded in order, so that a test
 * can tell an advert that was shown from a request that merely ended. The later tests cover
 * cooldowns, the daily cap, banner layout and the offers tied to interstitials.
 */
#include <fmt/core.h>

#include "app/app_manager.hpp"
#include "app/signals/ad_signals.hpp"
#include "app/signals/ui_signals.hpp"
#include "features/no_ads/no_ads_manager.hpp"
#include "gameplay/gameplay_signals.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/qorv_premium.hpp"
#include "sdk/managers/ads/ad_manager.hpp"
#include "services/ad_mediation/local_ad_mediation.hpp"
#include "support/game_test.hpp"
#include "ui/screens/common/banner_room.hpp"

namespace od::test {
namespace {

using services::LocalAdMediation;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Origin = InterstitialAdOrigin;

constexpr const char* kTestAds = R"({"ShowDummyAds": true})";
constexpr const char* kMediation = R"({
    "SDKConfigs": {"IronSourceAndroidAppId": "local"},
    "packageImportSettings": {"modules": [
        {"toggle": true, "type": "RemoteConfig", "packageBundle": ["com.qorvane.marketingsdk.firebaseremoteconfig"]},
        {"toggle": true, "type": "Ad", "packageBundle": ["com.qorvane.marketingsdk.ironsource"]}]}})";

/// No waiting between interstitials, and `more` keys.
std::string Unhindered(std::string_view more = R"("IsInterstitialAdsActive": true)") {
    // Doubled braces are literal ones for fmt. The extra keys are spliced in after a comma, so
    // they must be bare JSON members without braces of their own.
    return fmt::format(R"({{"InterstitialCooldown": 0, "FirstSessionWithoutAdsDuration": 0, {}}})", more);
}

class AdvertRoad : public GameTest {
protected:
    // Recording starts after the launch, so `steps` and `shown` hold nothing from the launch
    // itself.
    void Begin(const LaunchOptions& options) {
        Launch(options);
        scope.Listen<InterstitialAdCompleted>([this] { steps.emplace_back("completed"); });
        scope.Listen(sdk::MarketingSDK::Ads()->OnInterstitialShowed, [this] { ++shown; });
        ASSERT_TRUE(RunUntil([] { return AppManager::Instance()->IsLoadingFinished(); }));
        RunSeconds(1);
    }

    // The callback adds "exit" and the signal adds "completed", which makes the order of the two
    // visible in `steps`.
    void Request(Origin origin = Origin::reset_level) {
        Send<RequestPotentialInterstitialAd>({origin, ScreenId::MenuWindow, [this] { steps.emplace_back("exit"); }});
        RunFrames(3);
    }
    /// For the do-nothing platform, where a request ends at once whether or not it counts as shown.
    bool Shows(Origin origin = Origin::reset_level) {
        // `shown` is compared with its earlier value because a refused request completes in the
        // same way as a shown one. `steps` must be empty on entry, and is again on return.
        const int before = shown;
        Request(origin);
        ExpectCompletedOnce();
        return shown > before;
    }
    // The exchange empties `steps`, so a second completion of this request would turn up in the
    // next check.
    void ExpectCompletedOnce() { EXPECT_THAT(std::exchange(steps, {}), ElementsAre("exit", "completed")); }

    void RequestReward() {
        Send<RequestRewardedAd>(
            {RewardedAdOrigin::wheel_spin, ScreenId::MenuWindow, [this](bool earned) { rewards.push_back(earned); }});
        RunFrames(3);
    }
    /// Without the popup that celebrates it.
    static void ReachLevel(int level) {
        // This removes the listeners of that popup signal for the rest of the test, so the popup
        // cannot cover the controls or the banner.
        EventOf<OpenNewGameProgressLevelPopup>().RemoveAllListeners();
        Send<GameProgressChanged>(level, 1, 0.5f);
    }
    void TapAndSettle(std::string_view control) {
        Tap(control);
        RunFrames(3);
    }
    // The cast is unchecked, so it holds only where the installed mediation is the local one, as
    // in the tests launched with kMediation.
    static LocalAdMediation& Mediation() { return static_cast<LocalAdMediation&>(Use<services::AdMediation>()); }

    std::vector<std::string> steps;
    std::vector<bool> rewards;
    int shown = 0;
};

TEST_F(AdvertRoad, AsShippedEveryRequestEndsAtOnceAndARewardPays) {
    Begin({.remote = Unhindered(R"("IsFailScreenRetryInterstitialEnabled": false)")});
    EXPECT_TRUE(Shows(Origin::finish_fail_to_home));
    // Refused by the remote switch, the retry still has to complete, or the player would be stuck
    // on the fail screen.
    EXPECT_FALSE(Shows(Origin::finish_fail_retry));
    EXPECT_FALSE(Shows(Origin::start_level));
    RequestReward();
    EXPECT_THAT(rewards, ElementsAre(true));
}

TEST_F(AdvertRoad, AnInterstitialCompletesOnceWhetherShownFailedOrUnfilled) {
    Begin({.remote = Unhindered(), .settings = kMediation});
    Request();
    // While the advert is up the game stands still and nothing has been reported; both come right
    // on closing.
    EXPECT_THAT(steps, IsEmpty());
    EXPECT_EQ(Time::Scale(), 0);
    TapAndSettle("backToGameButton");
    ExpectCompletedOnce();
    EXPECT_EQ(Time::Scale(), 1);

    // The faults show up one after the other. The first request has an advert that fails to show
    // and logs the error; the next has none to show and must end without an error.
    Mediation().faults = {.noFill = true, .failToShow = true};
    Request();
    ExpectCompletedOnce();
    EXPECT_EQ(log.TakeErrors("interstitial ad show failed"), 1);

    Request();
    RunSeconds(5);
    ExpectCompletedOnce();
    EXPECT_EQ(shown, 1);
}

TEST_F(AdvertRoad, RequestsDuringAnAdvertAreTurnedDownAndDoNotReplaceItsCompletion) {
    Begin({.remote = Unhindered(), .settings = kTestAds});
    int firstExits = 0;
    // This request has a callback of its own, so an "exit" in `steps` can only come from the
    // second request.
    Send<RequestPotentialInterstitialAd>({Origin::reset_level, ScreenId::MenuWindow, [&] { ++firstExits; }});
    Request();
    ExpectCompletedOnce();
    RequestReward();
    EXPECT_THAT(rewards, ElementsAre(false));
    EXPECT_EQ(firstExits, 0);

    TapAndSettle("closeButton");
    EXPECT_EQ(firstExits, 1);
    // The refused request has already had its "exit", so closing the advert adds just the
    // completion signal of the first one.
    EXPECT_THAT(steps, ElementsAre("completed"));
}

TEST_F(AdvertRoad, ACompletionMayAskForTheNextAdvert) {
    Begin({.remote = Unhindered(), .settings = kTestAds});
    Send<RequestRewardedAd>({.callback = [this](bool) {
        Send<RequestPotentialInterstitialAd>({Origin::reset_level, {}, [this] { steps.emplace_back("exit"); }});
    }});
    RunFrames();
    TapAndSettle("claimButton");
    // The interstitial opened inside the reward callback, so time must still be stopped. If ending
    // the video restored the time scale after the callback, the game would run on behind the new
    // advert.
    EXPECT_EQ(Time::Scale(), 0);
    TapAndSettle("closeButton");
    ExpectCompletedOnce();
}

TEST_F(AdvertRoad, ATestVideoPaysOnlyWhenClaimed) {
    Begin({.settings = kTestAds});
    for (const char* button : {"closeButton", "claimButton"}) {
        RequestReward();
        EXPECT_EQ(Time::Scale(), 0);
        TapAndSettle(button);
    }
    EXPECT_THAT(rewards, ElementsAre(false, true));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdvertRoad, AMediatedVideoPaysOnlyWhenWatchedAndALateRewardPaysNoOther) {
    Begin({.settings = kMediation});
    // Closing is always the last step here, so what pays is having watched long enough: 4 seconds
    // do not, 5 do.
    const auto watch = [this](double seconds) {
        RequestReward();
        RunSeconds(seconds);
        EXPECT_EQ(CanTap("claimButton"), seconds >= LocalAdMediation::kVideoSeconds);
        TapAndSettle("closeButton");
    };
    watch(4);
    watch(5);
    // The third video is watched in full but its reward comes after closing, so it is answered
    // false. The fourth, watched for 1 second, must not collect that late reward.
    Mediation().faults.rewardAfterClosing = true;
    watch(5);
    watch(1);
    EXPECT_THAT(std::exchange(rewards, {}), ElementsAre(false, true, false, false));

    // Assigning the whole struct also switches the late reward off again.
    Mediation().faults = {.failToShow = true};
    RequestReward();
    EXPECT_THAT(rewards, ElementsAre(false));
    EXPECT_EQ(log.TakeErrors("rewarded ad showing failed"), 1);
}

TEST_F(AdvertRoad, WithoutAVideoThePlayerIsToldSo) {
    // The fault is set before the game starts, so that no video has been loaded by the time one is
    // asked for.
    Launch({.settings = kMediation}, [] { Mediation().faults.noFill = true; });
    RunSeconds(5);
    RequestReward();
    EXPECT_THAT(rewards, ElementsAre(false));
    EXPECT_THAT(Texts(), Contains("No ads available yet"));
    RunSeconds(2);
    EXPECT_THAT(Texts(), Not(Contains("No ads available yet")));
}

TEST_F(AdvertRoad, TheFirstSessionIsProtectedAndThenTheCooldownHolds) {
    Begin({.remote = R"({"FirstSessionWithoutAdsDuration": 20, "InterstitialCooldown": 4})"});
    // Running up to second 19 of real time leaves out how long loading took. One more second
    // reaches the 20 of the protection.
    RunSeconds(19 - Time::RealElapsed());
    EXPECT_FALSE(Shows());
    RunSeconds(1);
    EXPECT_TRUE(Shows());

    // Three things start the cooldown afresh: an interstitial, here the one shown just above,
    // hence the empty action, then a rewarded video, then the reset signal.
    const std::vector<Action> restarts{[] {}, [this] { RequestReward(); },
                                       [] { Send<RequestInterstitialCooldownReset>(); }};
    for (const Action& restart : restarts) {
        restart();
        RunSeconds(3);
        EXPECT_FALSE(Shows());
        RunSeconds(1);
        // Asking for availability instead of showing one keeps the next round's cooldown down to
        // its own restart.
        EXPECT_TRUE(sdk::MarketingSDK::Ads()->IsInterstitialAvailable());
    }
}

TEST_F(AdvertRoad, TheFirstInterstitialMaySkipTheProtection) {
    Begin({.remote = R"({"PreventCooldownOnFirstInterstitial": true})"});
    EXPECT_TRUE(Shows());
    RunSeconds(2);
    EXPECT_FALSE(Shows());
}

TEST_F(AdvertRoad, TheDailyCapEndsAtMidnightInTheGameOrAwayFromIt) {
    Begin({.remote = Unhindered(R"("MaxDailyInterstitialCount": 1)"), .now = "2027-03-04T23:59:50"});
    EXPECT_TRUE(Shows());
    // Losing and regaining focus on the same day must not clear the count.
    SetFocus(false);
    SetFocus(true);
    EXPECT_FALSE(Shows());
    EXPECT_EQ(Saved("AdSaveData")["_todaysShownInterstitialCount"].As<int>(), 1);

    // The launch was at 23:59:50, so ten more seconds cross midnight with the game open. Further
    // down a whole day passes while it is out of focus.
    RunSeconds(10);
    EXPECT_TRUE(Shows());
    EXPECT_FALSE(Shows());

    SetFocus(false);
    MoveClock(24 * 3600);
    SetFocus(true);
    EXPECT_TRUE(Shows());
}

TEST_F(AdvertRoad, APremiumPlayerSeesOnlyRewardedVideos) {
    Begin({.remote = Unhindered(), .settings = kMediation});
    ReachLevel(1);
    EXPECT_FALSE(Mediation().ShownBanner()) << "the session has made no progress yet";
    ReachLevel(2);
    ASSERT_TRUE(Mediation().ShownBanner());

    sdk::QorvPremium::EnablePremium(sdk::PremiumProviderType::IAP);
    // The banner is looked at again after a change of state, by which time premium must have
    // removed it.
    Send<AppStateChanged>(AppState::Menu, AppState::Gameplay);
    EXPECT_FALSE(Mediation().ShownBanner());
    EXPECT_FALSE(Shows());
    RequestReward();
    EXPECT_EQ(Mediation().ShownFullScreen(), LocalAdMediation::FullScreen::RewardedVideo);
}

TEST_F(AdvertRoad, TheBannerWaitsForTheProtectionAndThenFollowsTheAppState) {
    Begin({.remote = R"({"FirstSessionWithoutAdsDuration": 5})", .settings = kMediation});
    Send<StartGameplay>();
    ReachLevel(2);
    RunSeconds(3);
    EXPECT_FALSE(CanTap("bannerAd"));
    // The controls are listed before the banner appears; each must still be there beside it
    // afterwards.
    std::vector<std::string> controls = Controls();
    RunSeconds(2);
    controls.emplace_back("bannerAd");
    EXPECT_THAT(Controls(), testing::IsSupersetOf(controls)) << "it covers none of the level's controls";
    AppManager::Instance()->OnPauseGameplay();
    EXPECT_FALSE(Mediation().ShownBanner());
}

TEST_F(AdvertRoad, AMenuBannerCoversNoControlAndItsRoomIsGivenBackWithNoAds) {
    Begin({.remote = Unhindered(R"("IsInMenuBannerAdsActive": true, "IsInGameBannerAdsActive": false)"),
           .settings = kMediation});
    // Y grows upwards, so the foot is the lower edge. Nodes are looked up anew on each call, and
    // `bannerTop` needs a banner on screen.
    const auto footOf = [this](std::string_view name) { return Root().Find(name)->WorldRect().min.y; };
    const auto bannerTop = [this] { return Root().Find("bannerAd")->WorldRect().Max().y; };
    Tap("playButton");
    WaitFor("GameplayWindow");
    ReachLevel(2);
    RunSeconds(1);
    ASSERT_TRUE(CanTap("bannerAd")) << "the first one comes in the level, though that switch is off";
    EXPECT_GE(footOf("clearSmallPiecesButton"), bannerTop());

    Tap("homeButton");
    WaitFor("MenuWindow");
    RunSeconds(1);
    ASSERT_TRUE(CanTap("bannerAd"));
    const float lifted = footOf("homeTab");
    // The gap is measured while the banner is up, to check after the purchase that the tabs and
    // the play button came down together.
    const float playAboveTabs = footOf("playButton") - lifted;
    EXPECT_NEAR(lifted, bannerTop(), 1);

    AppManager::Instance()->Get<NoAdsManager>().Purchase("test");
    RunSeconds(1);
    EXPECT_NEAR(footOf("homeTab"), lifted - kBannerHeight, 1);
    EXPECT_NEAR(footOf("playButton") - footOf("homeTab"), playAboveTabs, 10);
}

TEST_F(AdvertRoad, ThePlayButtonShowsOneOnlyAfterALongStayInTheMenu) {
    Begin({.remote = Unhindered(R"("ShowInterstitialOnPlayButtonSeconds": 3)")});
    EXPECT_FALSE(Shows(Origin::start_level));
    RunSeconds(4);
    EXPECT_FALSE(Shows(Origin::start_level)) << "the early press ended the count";

    // Arriving in the menu again starts a new count: 3.5 seconds pass the limit of 3, and the
    // press that shows the advert ends the count.
    Send<AppStateChanged>(AppState::Gameplay, AppState::Menu);
    RunSeconds(3.5);
    EXPECT_TRUE(Shows(Origin::start_level));
    EXPECT_FALSE(Shows(Origin::start_level));
}

TEST_F(AdvertRoad, OffersFollowTheSecondAndFifthInterstitial) {
    Begin({.remote = Unhindered(R"("NoAdsAvailable": true, "LimitedOfferAvailable": true)")});
    // The game's own listeners go first, so no popup opens. Done after the two Listen calls below,
    // this would remove the test's listeners as well.
    EventOf<OpenLimitedOfferPopup>().RemoveAllListeners();
    EventOf<OpenNoAdsPopup>().RemoveAllListeners();
    std::vector<std::string> offers;
    // Each finished request leaves two steps, and the offer arrives before its own request has
    // finished: with 2 steps recorded, 2 / 2 + 1 names request 2. The loop must therefore not
    // empty `steps`.
    scope.Listen<OpenLimitedOfferPopup>([&] { offers.push_back(fmt::format("limited {}", steps.size() / 2 + 1)); });
    scope.Listen<OpenNoAdsPopup>([&] { offers.push_back(fmt::format("no ads {}", steps.size() / 2 + 1)); });
    for (int request = 0; request < 8; ++request) Request();
    EXPECT_THAT(offers, ElementsAre("limited 2", "no ads 5"));
}

}  // namespace
}  // namespace od::test
