/*
 * Plays the game with the analytics modules switched on and compares what ends up on disk with the
 * text the back end expects. Actions reach the analytics through taps, signals or direct helper
 * calls; events are then read back by name from the event cache in the data folder, while the logs
 * of the other services are read as files. Moving the clock while the game is paused brings about
 * new sessions and the end of a race. Since events are compared as JSON text, the order of members
 * matters as well as their values.
 */
#include "app/lives/player_health_manager.hpp"
#include "app/saves/global_save_data.hpp"
#include "app/signals/analytics_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "app/signals/ui_signals.hpp"
#include "binding/analytics/qorvmetrics_event_helper.hpp"
#include "engine/platform/main_loop.hpp"
#include "engine/storage/file_queue.hpp"
#include "features/tournament/tournament_manager.hpp"
#include "features/tournament/tournament_save_data.hpp"
#include "services/attribution/attribution.hpp"
#include "services/notifications/local_notification_center.hpp"
#include "support/analytics_back_end.hpp"
#include "support/game_test.hpp"

namespace od {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class GameAnalyticsEvents : public test::GameTest {
protected:
    void LaunchWithAnalytics() {
        Launch({.settings = test::ExampleConfig("all-modules")});
        WaitFor("MenuWindow");
    }
    // Returns the data of the cached events with that name, from the whole run since launch. Tests
    // that expect an exact list must count those the launch itself caused.
    std::vector<std::string> EventData(std::string_view name) const {
        std::vector<std::string> texts;
        for (const Data& event : test::CachedEvents(dataDir.Path(), name))
            texts.push_back(test::JsonText(event["event_data"]));
        return texts;
    }
    /// Leaves and comes back in the order that a window or a phone does.
    void StayAway(
        double seconds, const Action& meanwhile = [] {}) {
        SetFocus(false);
        SetPaused(true);
        MoveClock(seconds);
        // By now the clock has moved but the game is still paused, so `meanwhile` sees the world
        // as it is at the end of the absence.
        meanwhile();
        SetPaused(false);
        SetFocus(true);
    }
    void Play() {
        Tap("playButton");
        WaitFor("GameplayWindow");
        Tap("homeButton");
        WaitFor("MenuWindow");
    }
};

TEST_F(GameAnalyticsEvents, NoneAreCollectedAsShipped) {
    WaitFor("MenuWindow");
    Play();
    // The parent folder is checked, so even an empty cache folder would fail the test.
    EXPECT_FALSE(std::filesystem::exists(test::EventCacheFolder(dataDir.Path()).parent_path()));
    for (const std::string service : {"firebase", "facebook", "gameanalytics"})
        EXPECT_EQ(dataDir.Read("services/" + service + ".jsonl"), "");
}

TEST_F(GameAnalyticsEvents, ComeFromPlaying) {
    LaunchWithAnalytics();
    Play();
    // Going home in the middle of a level counts as a skip, so one visit gives a start and then a
    // skip.
    EXPECT_THAT(EventData("level"),
                ElementsAre(R"({"old_level":1,"new_level":1,"progress_type":"start","progress_detail":"experience",)"
                            R"("network_reachability":"wifi","star":{"property_name":"star","property_amount":0},)"
                            R"("level":{"property_name":"tier","property_amount":1}})",
                            StartsWith(R"({"old_level":0,"new_level":1,"progress_type":"skip")")));
    // There is one session, and it must already carry the installation id, 36 characters of hex
    // digits and dashes, between the two services named.
    EXPECT_THAT(EventData("session"),
                ElementsAre(testing::ContainsRegex(
                    R"("name":"appsflyer".*"firebase_installation_uuid":"[-0-9a-f]{36}".*"name":"ironsource")")));
    EXPECT_THAT(EventData("sign_up"), testing::SizeIs(1));
    EXPECT_THAT(EventData("remote_fetch"), ElementsAre(HasSubstr(R"("in_loading":true)")));
    EXPECT_THAT(dataDir.Read("services/firebase.jsonl"), HasSubstr(R"("LevelID":"0","LevelStatus":"Skip")"));
    EXPECT_THAT(dataDir.Read("services/facebook.jsonl"), HasSubstr(R"("event":"FirstSession")"));
    EXPECT_THAT(dataDir.Read("services/gameanalytics.jsonl"), HasSubstr(R"("status":"Start","progression":"1")"));
}

TEST_F(GameAnalyticsEvents, GoToTheServicesLogsOffTheFramesThatBeginAndEndALevel) {
    LaunchWithAnalytics();
    // Both counters are read after the launch, whose own appends are of no interest here.
    const std::uint64_t here = FileQueue::AppendsOfThisThread(), all = FileQueue::Appends();
    Play();
    // The queue is emptied first so that the total includes writes still waiting. The count for
    // this thread must not have moved, while the total must have.
    FileQueue::FlushAll();
    EXPECT_EQ(FileQueue::AppendsOfThisThread(), here);
    // The services' logs, as the level begins and ends; the event cache is written in the frame, so that a kill loses
    // no event.
    EXPECT_GE(FileQueue::Appends(), all + 6);
}

TEST_F(GameAnalyticsEvents, CreditATappedNotificationWithTheSessionItStartsAndNoOther) {
    LaunchWithAnalytics();
    StayAway(10 * 3600, [] {
        auto& center = static_cast<services::LocalNotificationCenter&>(Use<services::NotificationCenter>());
        // The tick lets the center display what fell due during the ten hours; Open then stands
        // for a tap on the first one displayed, before the game resumes.
        Send<BackgroundTick>();
        center.Open(center.Displayed().at(0).id.value());
    });
    // An absence of 61 seconds is enough for another session. The list is thus the launch, the
    // return by the notification and this plain return, which must not inherit the credit.
    StayAway(61);
    const auto plain = HasSubstr(R"("is_notification_login":false,"notification_id":"")");
    const auto credited = HasSubstr(R"("is_notification_login":true,"notification_id":"ReminderNotification")");
    EXPECT_THAT(EventData("session"), ElementsAre(plain, credited, plain));
}

TEST_F(GameAnalyticsEvents, NameTheCampaignAndTheReferrerThatBroughtThePlayer) {
    LaunchWithAnalytics();
    Use<services::Attribution>().Answered.Raise(
        services::AttributionAnswer::ConversionData,
        R"({"af_status":"Non-organic","is_first_launch":true,"media_source":"net","campaign":"spring","deep_link_sub10":"ann"})");
    // The answer comes after the launch's session was recorded, so a new session is needed to
    // carry it. The referrer in `deep_link_sub10` is reported as a notification login, with "ann"
    // as its id.
    StayAway(61);
    EXPECT_THAT(EventData("session").back(),
                AllOf(HasSubstr(R"("network_name":"net","campaign_name":"spring")"), HasSubstr(R"("is_organic":false)"),
                      HasSubstr(R"("is_notification_login":true,"notification_id":"ann")")));
}

TEST_F(GameAnalyticsEvents, ComeFromTheStore) {
    LaunchWithAnalytics();
    Tap("storeButton");
    WaitFor("StorePopup");
    Send<OpenBundlePopup>(1, "test");
    WaitFor("StoreBundlePopup");
    // The second argument names the popup whose button is meant, as the store was opened before
    // it.
    Tap("buyButton", "StoreBundlePopup");
    WaitFor("PurchaseCompletedPopup");

    // Other screens open along the way too, so the two are looked for among the rest.
    EXPECT_THAT(EventData("screen_open"),
                testing::IsSupersetOf({HasSubstr(R"({"screen_name":"StorePopup","opened_from":"MenuWindow"})"),
                                       HasSubstr(R"({"screen_name":"StoreBundlePopup","opened_from":"test"})")}));
    EXPECT_THAT(EventData("bundle_join"), ElementsAre(StartsWith(R"({"bundle_id":"AmazingBundle")")));
    EXPECT_THAT(EventData("diff"),
                Contains(HasSubstr(R"("item_amount":3500,"reason":"bundle_popup","reason_action":"purchase",)"
                                   R"("reason_id":"AmazingBundle")")));
    EXPECT_THAT(EventData("iap"), testing::IsEmpty()) << "no money was taken";
}

TEST_F(GameAnalyticsEvents, FollowARaceFromItsStartToItsEnd) {
    LaunchWithAnalytics();
    TournamentSaveData::unlocked = true;
    // The race must be unlocked before it can start; starting it gives the "join" event, and the 3
    // fruits come back as `claimed_missions`.
    Find<TournamentManager>().StartTournament();
    Send<ProgressEarned>({ProgressItemType::Fruit, 3}, {});
    // Thirty days outlast the race, and its end is noticed in the seconds after the return.
    StayAway(30 * 86400);
    RunSeconds(2);
    EXPECT_THAT(EventData("event"),
                ElementsAre(HasSubstr(R"("mission_id":0,"mission_type":"join")"),
                            HasSubstr(R"("claimed_missions":3,"total_missions":0,"mission_status":"watermelon")"),
                            HasSubstr(R"("mission_status":"finish")")));
}

TEST_F(GameAnalyticsEvents, CarryTheAmountsAsOfTheLastGrant) {
    LaunchWithAnalytics();
    // Gold goes from 100 to 150 with the grant and to 120 with the spending. The sink reports the
    // true balance of 120, but the later event reports 150, the amount at the last grant.
    GlobalSaveData::Gold.SetAmount(100);
    const DiffInfo reason{DiffReason::wheel, DiffReasonAction::wheel_claimed, "spin", 2};
    Send<ConsumableEarned>(ConsumableRewardSignalMeta::Unanimated({ConsumableItemType::Gold, 50}), reason, [](bool) {});
    Send<ConsumableConsumed>(ConsumableRewardSignalMeta::Unanimated({ConsumableItemType::Gold, 30}), reason);
    Send<GameEventAnalyticsSignal>(
        {.eventId = 9, .joinType = EventJoinType::Auto, .missionType = EventMissionType::Join});

    EXPECT_THAT(
        EventData("diff"),
        Contains(StartsWith(
            R"({"diff_type":"sink","item_id":"gold","item_type":"Consumable","item_amount":-30,"reason":"wheel",)"
            R"("reason_action":"wheel_claimed","reason_id":"spin","reason_step":2,"last_value":120,)")));
    EXPECT_THAT(EventData("event").back(),
                StartsWith(R"({"event_id":9,"event_type":"watermelon_race","join_type":"auto",)"));
    EXPECT_THAT(EventData("event").back(), HasSubstr(R"("gold":{"currency_name":"gold","currency_amount":150})"));
}

TEST_F(GameAnalyticsEvents, CarryWhatAGrantGaveWhicheverRoadItCameBy) {
    LaunchWithAnalytics();
    const DiffInfo refill{DiffReason::level_fail, DiffReasonAction::refill_health};
    // The gold grant comes while three lives are missing. Had the refill, which does not go
    // through ConsumableEarned here, failed to renew the recorded amounts, the event would still
    // report the lower number instead of 5.
    GlobalSaveData::Health.Use(3, {});
    Send<ConsumableEarned>(ConsumableRewardSignalMeta::Unanimated({ConsumableItemType::Gold, 5}), refill, [](bool) {});
    Find<PlayerHealthManager>().RefillPlayerHealth(refill);
    Send<GameEventAnalyticsSignal>({.eventId = 9, .joinType = EventJoinType::Auto});

    EXPECT_THAT(EventData("event").back(), HasSubstr(R"("health":{"currency_name":"health","currency_amount":5})"));
}

TEST_F(GameAnalyticsEvents, UseTheBackEndsNamesAndNumbers) {
    LaunchWithAnalytics();
    Send<NamedClickAnalyticsSignal>(ScreenId::PreRatingPopup, "feedback_3");
    // Sent by name with plain numbers, the signal must be turned into the back end's words: 12
    // becomes "tournament_popup" and 19 "tournament_claim_reward".
    SendSignal("ClickAnalyticsSignal", "[12, 19]");
    Send<BundleJoinAnalyticsSignal>({"b1", "RealMoney", "b1", "StoreBundlePopup", {{5, "Gold"}, {1, "SkipItTicket"}}});
    // Each entry of `createdFruits` is sent as a `link_size`. Its `link_count` is not simply its
    // index: the first entry goes out with 0, the second with 99.
    QorvmetricsEventHelper::SendLevelFailEvent({.levelTime = 8, .createdFruits = {4, 1}, .score = 30});
    // The two values tell the kinds of rounding apart. Halves go to the even number, so 2.5
    // becomes 2 and 3.5 becomes 4; rounding up would give 3 and 4, cutting off 2 and 3.
    for (const float seconds : {2.5f, 3.5f}) QorvmetricsEventHelper::SendRemoteFetchEvent(false, seconds);

    EXPECT_THAT(
        EventData("click"),
        ElementsAre(StartsWith(R"({"screen_name":"pre_rating_popup","button_name":"feedback_3")"),
                    StartsWith(R"({"screen_name":"tournament_popup","button_name":"tournament_claim_reward")")));
    EXPECT_THAT(EventData("bundle_join"),
                ElementsAre(AllOf(HasSubstr(R"("bundle_type":"real_money")"),
                                  HasSubstr(R"({"item_amount":1,"item_id":1,"item_type":"skip_it_ticket"}])"))));
    EXPECT_THAT(
        EventData("level"),
        ElementsAre(HasSubstr(
            R"("fail","progress_detail":"experience","level_time":8,"created_fruits":[{"link_count":0,"link_size":4},)"
            R"({"link_count":99,"link_size":1}],"is_watermelon_merge":false,"last_score":30,)")));
    // The first event is the fetch made while loading, whose time varies from run to run.
    EXPECT_THAT(EventData("remote_fetch"),
                ElementsAre(testing::_, HasSubstr(R"("fetch_time":2})"), HasSubstr(R"("fetch_time":4})")));
}

}  // namespace
}  // namespace od
