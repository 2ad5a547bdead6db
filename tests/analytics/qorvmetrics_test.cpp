/*
 * Drives the analytics client through the SDK's managers and checks the JSON events it leaves in
 * its cache. A test starts the SDK, hands over user data, triggers something on the client or on
 * another manager, then reads the cached events back from the data directory by name. Time comes
 * from a fake clock, so session lengths and idle limits are exact. The client refuses events until
 * user data is set, so sending has to follow that step. The tests with a back end also watch
 * cached events disappear once they are uploaded.
 */
#include "analytics/qorvmetrics.hpp"

#include "analytics/qorvmetrics_logs.hpp"
#include "analytics/qorvmetrics_saves.hpp"
#include "sdk/core/identity/user_utils.hpp"
#include "sdk/core/remote_config/remote_config_manager.hpp"
#include "sdk/managers/analytics/analytics_manager.hpp"
#include "sdk/managers/app_tracking/app_tracking_manager.hpp"
#include "sdk/managers/consent/data_collection_manager.hpp"
#include "sdk/managers/notifications/notification_manager.hpp"
#include "sdk/managers/qorvmetrics/qorvmetrics_manager.hpp"
#include "support/analytics_back_end.hpp"
#include "support/game_script.hpp"
#include "support/sdk_test.hpp"

namespace od::analytics {
namespace {

using namespace std::chrono_literals;
using sdk::MarketingSDK;
using test::JsonText;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// The client inside the SDK. Unless a test gives it a back end, its start fails and its events stay in the cache.
class AnalyticsClient : public test::SdkTest {
protected:
    // The patch has to be in place before CreateSdk, because the client is only switched on by
    // these settings. The Info level also decides which lines reach the log in the last test.
    AnalyticsClient() {
        sdk::Settings::Patch(Data::Parse(R"({"isActiveQorvmetrics": true, "LogLevel": "Info", "packageImportSettings":
            {"modules": [{"toggle": true, "type": "Analytic", "packageBundle": ["com.qorvane.marketingsdk.qorvmetrics"]}]}})",
                                         "patch"));
    }

    // User data can only be given once the SDK exists, as Client() dereferences the manager it
    // holds. The five frames let the client's first start attempt play out, so tests begin after
    // its result is known.
    void Begin() {
        CreateSdk();
        SetUserData();
        RunFrames(5);
    }
    // The full user data carries NetworkReach::None, yet tests expect "wifi" in the events. The
    // reach an event reports is therefore not taken from here.
    static void SetUserData() {
        Client().SetUserData(std::make_shared<UserData>(UserData{"full", 1, NetworkReach::None}),
                             std::make_shared<UserDataLite>(UserDataLite{{"lite"}}));
    }
    static sdk::QorvmetricsManager& Client() { return *MarketingSDK::Qorvmetrics(); }

    // Reads the data directory anew on each call, so an event counts only once it has been written
    // there, and uploaded events drop out of the result.
    std::vector<Data> Events(std::string_view name) const { return test::CachedEvents(dataDir.Path(), name); }
    // Keeps just the event_data part as JSON text, in the order the events were cached. Comparing
    // text makes the order of the keys and the number format, such as 0.0, part of the check.
    std::vector<std::string> EventData(std::string_view name) const {
        std::vector<std::string> texts;
        for (const Data& event : Events(name)) texts.push_back(JsonText(event["event_data"]));
        return texts;
    }
    // The newest click is the last one, so the copy returned is the one just sent. The send has to
    // succeed: back() on an empty vector is undefined, so this must not be used where the event is
    // refused.
    Data Click() {
        Client().SendClickEvent({"screen", "button"});
        return Events("click").back();
    }
    // The clock moves only between pause and resume, so the client sees the whole length as time
    // away and none of it as play. No frame runs in between.
    void PauseFor(TimeSpan length) {
        engine.SetPaused(true);
        clock->Advance(length);
        engine.SetPaused(false);
    }
};

TEST_F(AnalyticsClient, CachesAnEventWithTheGlobalDataAndItsKindOfUserData) {
    CreateSdk();
    // There is no user data yet, so this click is refused and accounts for both errors taken
    // below.
    Client().SendClickEvent({"too", "early"});
    EXPECT_EQ(log.TakeErrors(), 2);
    SetUserData();
    // An empty screen name fails twice over: the generator reports the field and returns null,
    // then the cache reports the null event. Each message is expected once.
    Client().SendClickEvent({"", "invalid"});
    EXPECT_EQ(log.TakeErrors("Cannot marshal type string - path: screen_name | GenerateEvent"), 1);
    EXPECT_EQ(log.TakeErrors("Couldn't save event because generated event is null | CacheEvent"), 1);

    // Session time is in whole seconds rounded down, so 2900 ms shows up as "session_time":2.
    clock->Advance(2900ms);
    const Data click = Click();
    Client().SendTutorialEvent({1, "step", "name"});
    // Three clicks were sent but only the valid one is cached, which shows that refused events
    // leave nothing behind.
    ASSERT_EQ(Events("click").size(), 1);
    EXPECT_EQ(click["user_id"].As<std::string>(), sdk::UserUtils::UserId());
    EXPECT_EQ(JsonText(click["event_ts"]), fmt::format(R"("{}")", clock->UtcNow().UnixSeconds()));
    EXPECT_THAT(
        JsonText(click),
        testing::EndsWith(
            R"("game_type":"casual","server_region":"","session_time":2,"user_data_app_name":"lite","user_data_version":1,)"
            R"("event_name":"click","event_schema_version":1,"event_data":{"screen_name":"screen","button_name":"button"}})"));
    EXPECT_NE(JsonText(Events("tutorial").at(0)["event_uuid"]), JsonText(click["event_uuid"]));
    EXPECT_THAT(EventData("tutorial"), ElementsAre(HasSubstr(R"("network_reachability":"wifi")")));
}

TEST_F(AnalyticsClient, ReportsTheReachOfTheLastPollWithoutAskingTheSystemForEachEvent) {
    // Captured by reference in the lambda below, so changing this variable later changes what the
    // system answers.
    NetworkReach links = NetworkReach::LocalNetwork;
    Reachability& reach = Use<Reachability>();
    reach = Reachability([&links] { return links; });  // the system's answer, as in play
    Begin();
    // Taken after startup, so queries made while starting are left out of the comparison that
    // follows.
    const std::size_t asked = reach.SystemQueries();
    EXPECT_GE(asked, 1);
    // No frame runs during these twenty sends, so no poll can happen. A single extra query would
    // mean an event asked the system itself.
    for (int step = 0; step < 20; ++step) Client().SendTutorialEvent({step, "step", "name"});
    EXPECT_EQ(Events("tutorial").size(), 20);
    EXPECT_EQ(reach.SystemQueries(), asked);
    EXPECT_THAT(EventData("tutorial").back(), HasSubstr(R"("network_reachability":"wifi")"));
    // The poll, by the second, still asks, and what it hears is what the next events report.
    links = NetworkReach::Carrier;
    // A little over two seconds holds two one-second polls, hence exactly two more queries. The
    // spare 0.1 s keeps the second poll from falling on the edge.
    RunSeconds(2.1);
    EXPECT_EQ(reach.SystemQueries(), asked + 2);
    Client().SendTutorialEvent({20, "step", "name"});
    EXPECT_THAT(EventData("tutorial").back(), HasSubstr(R"("network_reachability":"carrier")"));
}

TEST_F(AnalyticsClient, WaitsForANetworkAndThenUploadsUnderTheBackEndsConfiguration) {
    test::AnalyticsBackEnd backEnd;
    // The two values differ from the defaults so that their effect can be seen: five idle seconds
    // end a session, and a batch that is not full waits 60 seconds.
    backEnd.Answer(
        "/config",
        {.body = backEnd.Document(
             R"("requestIp": "203.0.113.9", "config": {"sessionIdleTimeout": 5, "batchTimeoutMs": 60000})")});
    sdk::Settings::Patch(Data::Parse(backEnd.SettingsPatch(), "patch"));
    // Forced before Begin, so the client finds no network on its very first attempt. After five
    // seconds the server must not have been contacted at all.
    Use<Reachability>().Force(NetworkReach::None);
    Begin();
    Click();
    RunSeconds(5);
    EXPECT_THAT(backEnd.Requests(), IsEmpty());

    Use<Reachability>().Force(NetworkReach::Carrier);
    // The server answers in real time rather than by the fake clock, so this wait has to let real
    // time pass.
    ASSERT_TRUE(RunUntilReally(&Qorvmetrics::Initialized));
    ASSERT_TRUE(test::PollUntil([&] { return Events("click").empty(); }));
    EXPECT_EQ(backEnd.RequestsTo("/kinesis").size(), 1);

    // Six seconds exceed the configured idle limit of five, so resuming opens a new session and
    // caches a session event. The default limit of 60 would not have done so.
    PauseFor(6s);
    const Data session = Events("session").at(0);
    EXPECT_EQ(session["server_region"].As<std::string>(), "eu-west-1");
    EXPECT_EQ(session["event_data"]["client_ip"].As<std::string>(), "203.0.113.9");
    // 55 seconds fall short of the 60000 ms batch wait, so the event has to be in the cache still.
    // It may leave only after the rest of the wait.
    RunSeconds(55);
    EXPECT_EQ(Events("session").size(), 1);
    EXPECT_TRUE(RunUntilReally([&] { return Events("session").empty(); }));
}

TEST_F(AnalyticsClient, KeepsItsAddressWhenTheDocumentGivesNone) {
    test::AnalyticsBackEnd backEnd;
    backEnd.Answer("/config", {.body = backEnd.Document(R"("config": {"batchSize": -1, "batchTimeoutMs": 0})")});
    // A refusing stream leaves the session event in the cache, where the test can read it.
    backEnd.Answer("/kinesis", {.status = 400});
    sdk::Settings::Patch(Data::Parse(backEnd.SettingsPatch(), "patch"));
    Begin();
    ASSERT_TRUE(RunUntilReally(&Qorvmetrics::Initialized));
    // One second over the default idle limit of 60, which applies because the document sets none.
    PauseFor(61s);
    EXPECT_THAT(EventData("session"), ElementsAre(StartsWith(R"({"client_ip":"0.0.0.0",)")));
}

TEST_F(AnalyticsClient, CountsSessionsAndSignsUpOnce) {
    Begin();
    // Optional, so that a callback that never ran (empty) differs from one that reported failure
    // (false). The start already failed in Begin, so the answer has to come during the call
    // itself.
    std::optional<bool> started;
    Qorvmetrics::Initialize([&](bool success) { started = success; });
    EXPECT_EQ(started, false);
    const auto session = [this] {
        const Data click = Click();
        return std::pair(click["session_id"].As<int>(), click["session_time"].As<int>());
    };
    clock->Advance(10s);
    // A pause of exactly 60 seconds still belongs to the same session, and paused time is not
    // counted: 10 s played and 60 s away give a session time of 10.
    PauseFor(60s);
    EXPECT_EQ(session(), std::pair(1, 10));
    EXPECT_THAT(Events("session"), IsEmpty());
    // One second more ends the session. The id goes to 2, the time restarts at 0 and the new
    // session gets its event.
    PauseFor(61s);
    EXPECT_EQ(session(), std::pair(2, 0));
    EXPECT_EQ(Events("session").at(0)["session_id"].As<int>(), 2);
    // Setting the clock back must neither make the session time negative nor start another
    // session, so it stays at 0.
    clock->Advance(-30s);
    EXPECT_EQ(session(), std::pair(2, 0));

    clock->Advance(1h);
    // Takes the SDK down as a restart would. The frame lets the destruction finish before a second
    // SDK is created.
    root.DestroyChildren();
    RunFrames();
    // Both values are reset in memory before the second start. The test still expects a single
    // sign-up event and session 3, so the client must not go by these zeros.
    QorvmetricsAdapterSave::IsSignedUp = false;
    SessionHelperSave::SessionCount = 0;
    Begin();
    EXPECT_THAT(EventData("sign_up"),
                ElementsAre(R"({"client_ip":"0.0.0.0","is_referred":false,"reference_token":""})"));
    EXPECT_EQ(session().first, 3);
}

TEST_F(AnalyticsClient, ReportsWhatTheOtherManagersAnnounce) {
    Begin();
    // The three-letter code is reported as the two-letter "de". Country and username are set
    // before loading completes, since the session event is expected after that and has to carry
    // them.
    sdk::UserUtils::SetCountryCode("DEU");
    Client().SetUsername("Pip");
    MarketingSDK::RemoteConfig()->SetLoadingCompleted();
    ASSERT_TRUE(RunUntil([&] { return !Events("session").empty(); }));
    const Data session = Events("session").at(0)["event_data"];
    EXPECT_THAT(JsonText(session), HasSubstr(R"("is_notification_login":false,"notification_id":"","country":"de")"));
    EXPECT_THAT(JsonText(session), HasSubstr(R"("att_status":"not_determined","username":"Pip","install_source":"")"));
    EXPECT_THAT(JsonText(session["identifications"]["mediation_id"]), HasSubstr(sdk::UserUtils::UserId()));

    // Raises each consent status in enum order. Together with the permission change below, exactly
    // three consent events may result, with the reject first.
    for (const auto status : EnumValues<sdk::ConsentStatus>())
        MarketingSDK::DataCollectionManager()->OnConsentStatusChanged.Raise(status);
    MarketingSDK::NotificationManager()->OnPermissionChanged.Raise(sdk::PermissionStatus::Authorized);
    EXPECT_THAT(EventData("consent"),
                ElementsAre(HasSubstr(R"("action":"reject","type":"gdpr","screen":"sign_up")"),
                            HasSubstr(R"("action":"accept")"), HasSubstr(R"("action":"accept")")));

    // The token becomes the detail and the last argument the reason.
    MarketingSDK::AppTracking()->OnInviteLinkGenerated.Raise("link", "token", "menu");
    EXPECT_THAT(EventData("social"),
                ElementsAre(StartsWith(
                    R"({"type":"social_share","action":"share_link_create","reason":"menu","detail":"token")")));
}

TEST_F(AnalyticsClient, KeepsOneEntryForEachABTest) {
    Begin();
    // A local test has no id or audience of its own and is reported with id 0 and false.
    MarketingSDK::Analytics()->UpdateABTestData("local", "a");
    Client().AddOrUpdateAbTestData({true, 7, "remote", "x"});
    // A negative id is refused with one error and must not take up an entry.
    Client().AddOrUpdateAbTestData({false, -1, "bad", "x"});
    EXPECT_EQ(log.TakeErrors("A/B test"), 1);
    // Entries are matched by name, so this changes the variant from "a" to "b" in place and
    // "local" remains ab_test_1.
    MarketingSDK::Analytics()->UpdateABTestData("local", "b");
    EXPECT_EQ(JsonText(Click()["ab_test_obj"]),
              R"({"ab_test_1":{"is_for_new_user":false,"test_id":0,"test_name":"local","test_variant":"b"},)"
              R"("ab_test_2":{"is_for_new_user":true,"test_id":7,"test_name":"remote","test_variant":"x"}})");
}

TEST_F(AnalyticsClient, ReportsAReinstallOnceTheOldUserIdIsBack) {
    Begin();
    // Puts the user id back into its unchecked state, with a temporary id in use, so that
    // CheckUserId below has something to replace.
    sdk::UserUtilsSave::IsCheckedUserId = false;
    sdk::UserUtilsSave::TempUserId = "temporary";
    // Has to come before the check: it is the play that makes play_before_reclaim true.
    Client().SendLevelEvent({});
    sdk::UserUtils::CheckUserId();
    EXPECT_THAT(EventData("reinstall"),
                ElementsAre(HasSubstr(R"({"play_before_reclaim":true,"redundant_user_id":"temporary"})")));
}

TEST_F(AnalyticsClient, TurnsAdvertsAndPurchasesIntoEvents) {
    Begin();
    sdk::AnalyticsManager& analytics = *MarketingSDK::Analytics();
    // The revenue of -1 must be reported as a cpm of 0.0, not as a negative amount.
    const sdk::AdInfo info{.NetworkName = "net", .Placement = "place", .Revenue = -1};
    analytics.LogBannerAdImpressionEvent("p", "u", "MenuWindow", info);
    // With both names empty, the event falls back to the ad name "default".
    analytics.LogRewardedAdImpressionEvent("p", "u", "", "", info);
    // Audio ads and ad errors give the ad type as a number, 1 for interstitial and 3 for rewarded,
    // while impressions give it as text.
    analytics.LogInterstitialAdShowFailedEvent("p", "u", "LevelFail", "", sdk::AdFailReason::NotReady);
    analytics.LogAudioAdCompletedFail("", "", sdk::AdType::Interstitial, "net", "place",
                                      sdk::AudioAdPlaybackResult::Canceled, {});
    analytics.LogAudioAdCompletedSuccess("Radio", "", sdk::AdType::Rewarded, "net", "place",
                                         {.EstimatedRevenue = 0.5f});
    // The local price is amount 2 in EUR, kept apart from the price of 1.5. Of the two receipt
    // strings it is the second that is reported.
    analytics.LogPurchaseEvent({"Gold", "gold_1", "Consumable", "first", "second", 1.5, "EUR", 2, "Store"});
    // Expected to leave no level event in this casual game. The next test shows the hyper casual
    // counterpart.
    analytics.LogLevelEvent({.progressIndex = 2, .id = "0"});

    EXPECT_THAT(EventData("ad_impression"),
                ElementsAre(R"({"ad_name":"menu_window","ad_type":"banner","placement_id":"place","cpm":0.0,)"
                            R"("cpm_currency":"usd","network":"net","screen_name":"menu_window"})",
                            StartsWith(R"({"ad_name":"default","ad_type":"rewarded")")));
    EXPECT_THAT(EventData("ad_error"),
                ElementsAre(HasSubstr(
                    R"({"ad_error_name":"not_ready","ad_error_code":1,"ad_type":1,"ad_name":"level_fail"})")));
    EXPECT_THAT(EventData("audio_ad_error"), ElementsAre(HasSubstr(R"("canceled","ad_error_code":4,"ad_type":1,)")));
    EXPECT_THAT(EventData("audio_ad_success"), ElementsAre(HasSubstr(R"({"ad_name":"radio","ad_type":3,"cpm":0.5,)")));
    EXPECT_THAT(
        EventData("iap"),
        ElementsAre(HasSubstr(
            R"("price":1.5,"local_price":2.0,"local_currency":"EUR","receipt_info":"second","screen_name":"Store")")));
    EXPECT_THAT(Events("level"), IsEmpty());
}

TEST_F(AnalyticsClient, MakesAHyperCasualGamesLevelEventsAndUserData) {
    // Set before Begin, so that the SDK is created with this game type.
    sdk::Settings::Get().GameType = sdk::GameType::HyperCasual;
    Begin();
    MarketingSDK::Analytics()->UpdateLevel(4);
    // Level index 4 is reported as new_level 4 with old_level 3, and Success as "finish". The lite
    // user data also gains the prefix "hyper_casual_".
    MarketingSDK::Analytics()->LogLevelEvent({4, "cave", sdk::LevelStatus::Success, 2.5f});
    EXPECT_EQ(Events("level").at(0)["user_data_app_name"].As<std::string>(), "hyper_casual_lite");
    EXPECT_THAT(EventData("level"),
                ElementsAre(R"({"old_level":3,"new_level":4,"progress_type":"finish","progress_detail":"experience",)"
                            R"("level_id":"cave","level_time":2.5,"network_reachability":"wifi",)"
                            R"("level":{"property_name":"level","property_amount":4}})"));
}

TEST_F(AnalyticsClient, HasOneInstanceAndALogOfItsOwn) {
    CreateSdk();
    SetUserData();
    // The newcomer has to give way, not the running client, which goes on sending in session 1.
    root.AddChild("second").Add<Qorvmetrics>();
    EXPECT_EQ(log.TakeErrors("Destroying second instance!"), 1);
    EXPECT_EQ(Click()["session_id"].As<int>(), 1);

    clock->Advance(5500ms);
    QorvmetricsLogs::Info("heard", "Tag");
    // Below the Info level set in the constructor, so the "heard" line stays the last in the log.
    // Its 5.5 is the 5500 ms just added to the clock.
    QorvmetricsLogs::Debug("unheard", "Tag");
    EXPECT_THAT(log.Text(), testing::EndsWith("[Qorvmetrics-INFO] [Fr:5.5] heard | Tag\n"));
}

}  // namespace
}  // namespace od::analytics
