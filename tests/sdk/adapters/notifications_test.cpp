/*
 * Takes notifications from a call in the game through the manager's queue to the local
 * notification center, and on to display, tap or expiry. Much of this hangs on focus: leaving the
 * game schedules what is queued, and what a return does to the schedule depends on the operating
 * mode. The tests therefore switch focus and move the clock by hand, then compare the center's
 * schedule, the stored notifications.bin and the events raised. Two tests stand apart and check
 * the quiet window and the byte format alone.
 */
#include "engine/platform/desktop.hpp"
#include "engine/platform/main_loop.hpp"
#include "engine/storage/files.hpp"
#include "sdk/adapters/local_notifications/default_serializer.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/remote_config/remote_config_manager.hpp"
#include "sdk/managers/notifications/notification_manager.hpp"
#include "sdk/managers/notifications/quiet_window.hpp"
#include "services/notifications/local_notification_center.hpp"
#include "services/push_messaging/local_push_messaging.hpp"
#include "support/sdk_test.hpp"

namespace od::sdk {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// The tests begin on the 4th at ten in the morning.
DateTime March(int day, int hour, int minute = 0, int second = 0) {
    return {2027, 3, day, hour, minute, second};
}

TEST(QuietWindowTest, IncludesItsEndsAndMayCrossMidnight) {
    struct Case {
        const char* from;
        const char* to;
        DateTime time;
        std::optional<TimeSpan> delay;
    };
    for (const Case& c : {Case{"0100", "0800", March(5, 1), 7h},
                          {"0100", "0800", March(5, 8), 0h},
                          {"0100", "0800", March(5, 8, 0, 1), {}},
                          {"0100", "0800", March(5, 23), {}},
                          {"2200", " 0600", March(5, 23), 7h},
                          {"2200", "0600", March(5, 2), 4h},
                          {"2200", "0600", March(5, 12), {}},
                          {"2500", "0600", March(5, 2), {}}}) {
        // The quiet time runs from endHour to startHour, which is why `from` is passed as the end
        // and `to` as the start. The result is the time left until it is over: 23:00 with 2200 to
        // 0600 gives 7 hours. One second past the end there is no delay, nor is there one when the
        // hour is an impossible 25.
        EXPECT_EQ(IsInsideRestrictTime({.startHour = c.to, .endHour = c.from}, c.time), c.delay)
            << c.from << " " << DeliveryTimeText(c.time);
    }
}

/// One record after the version byte: id 258, "Hi", a body of 130 letters, no subtitle, channel "c", then `data`, no
/// badge, 2027-03-05 08:00, priority -1, delayed.
std::string RecordBytes(const std::string& data) {
    // The s suffix matters: without it a literal would end at its first zero byte. Literals are
    // also split so that a hex escape does not swallow the next letter, as "\x01c" would be one
    // character. Numbers are little-endian, so 02 01 00 00 is 258, and the length 130 is written
    // as 0x82 0x01, which is 2 + 1 * 128.
    return "\x01\0\0\0"s + "\x01\x02\x01\0\0"s + "\x02Hi" + "\x82\x01" + std::string(130, 'b') + "\0"s + "\x01" + "c" +
           data + "\0"s + "\x00\x40\xE8\xAB\x5E\x99\xDF\x08"s + "\xFF\xFF\xFF\xFF" + "\x01";
}

TEST(NotificationFileTest, MatchesHandWrittenBytesOfEveryVersion) {
    const std::string current = "\x02" + RecordBytes("\x01"s + "d");
    const auto read = DefaultSerializer::Decode(current);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].id, 258);
    EXPECT_EQ(read[0].text.size(), 130u);
    EXPECT_EQ(read[0].intentData, "d");
    EXPECT_EQ(read[0].number, std::nullopt);
    EXPECT_EQ(read[0].fireTime, March(5, 8));
    EXPECT_EQ(read[0].priority, -1);
    EXPECT_EQ(DefaultSerializer::Encode(read), current);
    EXPECT_EQ(DefaultSerializer::Encode({}), "\x02\0\0\0\0"s);

    // In version 0 a record has no data field at all, so nothing is put between the channel and
    // the badge.
    const auto oldest = DefaultSerializer::Decode("\0"s + RecordBytes(""));
    EXPECT_EQ(oldest.at(0).intentData, std::nullopt);
    EXPECT_TRUE(oldest.at(0).delayed);

    // Cuts the file at every length, from nothing to one byte short; each cut has to end in a
    // StorageError and not in a partial list.
    for (std::size_t length = 0; length < current.size(); ++length) {
        EXPECT_THROW(DefaultSerializer::Decode(current.substr(0, length)), StorageError) << length;
    }
    // A record count of 2147483647 with a few bytes behind it must be refused with the same error
    // as a short file.
    EXPECT_THROW(DefaultSerializer::Decode("\x02\xFF\xFF\xFF\x7F\0\xFF\xFF\xFF\xFF\x07"s), StorageError);
}

class RecordingDesktop final : public Desktop {
public:
    void ShowNotification(const std::string& title, const std::string& /*body*/) override { shown.push_back(title); }
    std::vector<std::string> shown;
};

class NotificationsTest : public test::SdkTest {
protected:
    void StartSdk(NotificationOperatingMode mode = NotificationOperatingMode::QueueClearAndReschedule) {
        Settings::Get().notificationMode = mode;
        CreateSdk();
        ASSERT_TRUE(RunUntil([] { return Manager().IsInitialized(); }));
    }
    static NotificationManager& Manager() { return *MarketingSDK::NotificationManager(); }
    static services::LocalNotificationCenter& Center() {
        // The cast holds as long as the installed center is a LocalNotificationCenter; a test that
        // installs another kind must not use Center.
        return static_cast<services::LocalNotificationCenter&>(Use<services::NotificationCenter>());
    }
    static int Queue(const std::string& title, DateTime time, int priority = 0, bool reschedule = false) {
        return Manager().SendNotification(
            {.title = title, .deliveryTime = time, .data = title, .priority = priority, .reschedule = reschedule});
    }
    /// Earliest first.
    static std::vector<std::string> Scheduled() {
        std::vector<std::string> titles;
        for (const auto& notification : Center().Scheduled()) titles.push_back(notification.title);
        return titles;
    }
};

TEST_F(NotificationsTest, QueuedOnesAreScheduledOnLeavingAndOnlyThoseToRescheduleOutliveTheReturn) {
    StartSdk();
    Queue("once", March(4, 12));
    Queue("again", March(4, 13), 0, true);
    // Due 1.5 seconds after it is queued, which is too close to be scheduled on leaving.
    Queue("too soon", clock->Now() + 1500ms);
    EXPECT_THAT(Scheduled(), IsEmpty());
    engine.SetFocus(false);
    EXPECT_THAT(Scheduled(), ElementsAre("once", "again")) << "sent in one tick, they still have ids of their own";

    engine.SetFocus(true);
    EXPECT_THAT(Scheduled(), IsEmpty());
    // The return cleared the schedule, and "once" was dropped with it; "again" was sent with
    // reschedule and so is scheduled a second time.
    engine.SetFocus(false);
    EXPECT_THAT(Scheduled(), ElementsAre("again"));
}

TEST_F(NotificationsTest, TheQuietWindowDefersTheMostImportantAndEvictsOnlyAmongThem) {
    for (const auto mode :
         {NotificationOperatingMode::QueueAndClear, NotificationOperatingMode::ClearOnForegrounding}) {
        // The second mode needs a fresh SDK in the foreground, since the first round ended in the
        // background.
        root.DestroyChildren();
        engine.SetFocus(true);
        StartSdk(mode);
        Queue("daytime", March(4, 15), 1);
        for (const int priority : {12, 8, 15, 10, 9, -1}) Queue(std::to_string(priority), March(5, 3), priority);
        engine.SetFocus(false);

        // Three of the six night notifications survive, those with priorities 15, 12 and 10. The
        // daytime one stays although its priority of 1 is lower than the evicted 8 and 9. Being
        // the earliest, it is also the one that drop(1) skips below.
        EXPECT_THAT(Scheduled(), UnorderedElementsAre("daytime", "10", "12", "15"));
        for (const auto& deferred : Center().Scheduled() | std::views::drop(1)) {
            EXPECT_GE(deferred.fireTime, March(5, 8));
            EXPECT_LE(deferred.fireTime, March(5, 10));
        }
    }
}

TEST_F(NotificationsTest, BadgesAreNumberedByTimeOnlyWhenNoneHasOne) {
    StartSdk();
    for (const int hour : {13, 15, 12}) {
        Manager().SendNotification(
            {.title = "t", .deliveryTime = March(4, hour), .badgeNumber = -1, .reschedule = true});
    }
    engine.SetFocus(false);
    // The badges 1, 2 and 3 follow the delivery hours 12, 13 and 15, not the order of sending. The
    // stored record still has no number, so the badges belong to this schedule alone.
    for (int badge = 1; const auto& notification : Center().Scheduled()) EXPECT_EQ(notification.number, badge++);
    EXPECT_EQ(DefaultSerializer::Decode(dataDir.Read("notifications.bin")).at(2).number, std::nullopt);
}

TEST_F(NotificationsTest, WhatFallsDueInTheBackgroundIsShownAndItsTapIsRemembered) {
    auto& desktop = engine.Install<Desktop, RecordingDesktop>();
    StartSdk();
    MarketingSDK::RemoteConfig()->SetLoadingCompleted();
    const int id = Queue("noon", March(4, 12));
    Queue("evening", March(4, 19));
    engine.SetFocus(false);
    clock->Advance(3h);
    Send<BackgroundTick>();
    EXPECT_THAT(desktop.shown, ElementsAre("noon"));
    // A newly made center finds "evening" still scheduled, so it has read the schedule from
    // storage; "noon" left it when shown.
    EXPECT_EQ(services::LocalNotificationCenter().Scheduled().size(), 1u) << "the schedule outlasts the process";
    EXPECT_FALSE(Manager().IsAppOpenedUsingNotification());

    Center().Open(id);
    engine.SetFocus(true);
    EXPECT_EQ(Manager().GetOpenedNotificationData(), "noon");
    EXPECT_EQ(Manager().GetLastNotificationInfo()->DeliveryTime, March(4, 12));
    EXPECT_THAT(Center().Displayed(), IsEmpty());
}

TEST_F(NotificationsTest, InTheForegroundAQueuedOneExpiresAndAScheduledOneIsDelivered) {
    StartSdk();
    std::vector<std::string> reports;
    scope.Listen(Manager().OnLocalNotificationExpired,
                 [&](const auto& info) { reports.push_back("expired " + *info.Title); });
    scope.Listen(Manager().OnLocalNotificationDelivered,
                 [&](const auto& info) { reports.push_back("got " + *info.Title); });
    Manager().SendNotification({.title = "queued"}, 3);
    RunSeconds(5);
    // Changes the mode while the SDK runs, and the next send already follows it. With a queue a
    // notification due in the foreground expires; without one it is delivered.
    Settings::Get().notificationMode = NotificationOperatingMode::NoQueue;
    Manager().SendNotification({.title = "direct"}, 3);
    RunSeconds(5);
    EXPECT_THAT(reports, ElementsAre("expired queued", "got direct"));
}

TEST_F(NotificationsTest, WithoutClearingTheyAreKnownAgainAfterEveryReturn) {
    StartSdk(NotificationOperatingMode::NoQueue);
    Queue("kept", March(4, 12));
    for (const bool focus : {false, true, false}) engine.SetFocus(focus);
    EXPECT_EQ(DefaultSerializer::Decode(dataDir.Read("notifications.bin")).size(), 1u);
}

TEST_F(NotificationsTest, TheSwitchWorksBeforeTheStartAndAGarbageFileIsMovedAside) {
    dataDir.Write("notifications.bin", "\x02garbage");
    CreateSdk();
    Manager().SetIsEnabled(true);
    Manager().SetIsEnabled(false);
    EXPECT_EQ(Queue("early", March(4, 12)), -1);
    ASSERT_TRUE(RunUntil([] { return Manager().IsInitialized(); }));
    EXPECT_EQ(log.TakeErrors("notifications.bin"), 1);
    EXPECT_EQ(dataDir.Read("notifications.bin.unreadable"), "\x02garbage");

    Queue("held", March(4, 12), 0, true);
    engine.SetFocus(false);
    engine.SetFocus(true);
    EXPECT_THAT(Scheduled(), IsEmpty());
    // What was queued while notifications were off has been kept, so switching them on is enough
    // for the next leave to schedule it.
    Manager().SetIsEnabled(true);
    engine.SetFocus(false);
    EXPECT_THAT(Scheduled(), ElementsAre("held"));
}

TEST_F(NotificationsTest, PushIsHeardOnceAfterPermissionAndItsTokenIsNeverLogged) {
    engine.Install<services::NotificationCenter, services::LocalNotificationCenter>(
        services::PostPermission::NotRequested);
    auto& push = engine.Install<services::PushMessaging, services::LocalPushMessaging>();
    Settings::Get().isAutoRequestNotificationPermission = false;
    Settings::Get().modules.push_back(
        {true, ModuleType::RemoteNotification, {"com.qorvane.marketingsdk.firebasemessaging"}});
    StartSdk();
    int messages = 0;
    scope.Listen(Manager().OnMessageReceived, [&] { ++messages; });
    push.Publish({.data = {{"too", "early"}}});
    RunFrames(10);
    EXPECT_EQ(Manager().GetPermissionStatus(), PermissionStatus::NotDetermined);

    Manager().RequestPermission();
    Manager().RequestPermission();
    const std::vector<GameNotificationChannel> channels{{"news"}, {"no spaces"}};
    Manager().SubscribeNotificationChannels(channels);
    RunFrames(10);
    push.Publish({.data = {{"gift", "7"}}}, "news");
    push.Publish({.notification = {{.title = "Hello"}}});
    RunFrames();

    EXPECT_EQ(messages, 1);
    EXPECT_EQ(Logged("Title: Hello"), 1);
    // An empty token would make the log search after it meaningless, so it is ruled out first.
    ASSERT_FALSE(Manager().RegistrationToken().empty());
    EXPECT_EQ(Logged(Manager().RegistrationToken()), 0);
    EXPECT_EQ(log.TakeErrors("SubscribeAsync_no spaces encounted an error.") + log.TakeErrors("Error.InvalidTopicName"),
              2);
}

}  // namespace
}  // namespace od::sdk
