#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>

#include "engine/core/date_time.hpp"
#include "engine/core/strings.hpp"
#include "engine/storage/files.hpp"
#include "support/analytics_back_end.hpp"
#include "support/game_process.hpp"
#include "support/kinesalite.hpp"
#include "support/poll.hpp"

namespace od {
namespace {

using test::AnalyticsBackEnd;
using test::GameProcess;
using Reply = AnalyticsBackEnd::Reply;

class AnalyticsDelivery : public testing::Test {
protected:
    // Points the game at the fixture's own back end, so every process started with these options
    // talks to the same one.
    test::LaunchOptions Options() const {
        return {.settings = test::ExampleConfig("all-modules", backEnd.SettingsPatch())};
    }

    /// Numbered events; all of one call fall into the same second, and so into one file.
    void Send(GameProcess& game, int count) {
        // The end is fixed before the loop because `sent` itself moves. It runs on across calls
        // and processes, so no number is used twice in a test.
        for (const int end = sent + count; sent < end; ++sent) {
            game.SendSignal("ScreenOpenAnalyticsSignal", fmt::format(R"(["numbered", "{}"])", sent));
        }
    }
    // Fifty events for each second of the game's clock, so 20 seconds make 1000 events.
    void Play(GameProcess& game, int seconds) {
        for (int second = 0; second < seconds; ++second) {
            Send(game, 50);
            game.MoveClock(1);
            game.RunFrames(2);
        }
    }
    static bool RunUntil(GameProcess& game, const std::function<bool()>& done) {
        return test::PollUntil(done, 120, [&] { game.RunFrames(); });
    }
    // An empty cache folder is the sign that nothing is left to deliver.
    bool Drain(GameProcess& game) const {
        return RunUntil(game, [this] { return std::filesystem::is_empty(test::EventCacheFolder(dataDir.Path())); });
    }

    test::TempDir dataDir;
    AnalyticsBackEnd backEnd;
    int sent = 0;
};

/// Stands between the game and the stream.
class FaultyLine {
public:
    // Outage answers 503 and passes nothing on; LostAnswer passes the records on but holds back
    // the reply for 60 seconds.
    enum Fault { None, Outage, EveryThirdRecord, LostAnswer };

    FaultyLine(AnalyticsBackEnd& backEnd, test::Kinesalite& stream) : _backEnd(backEnd), _stream(stream) {
        backEnd.Handle("/kinesis", [this](const auto& request) { return Relay(request.body); });
    }
    // The handler holds `this`, and the back end outlives this object, so a plain answer has to
    // replace it.
    ~FaultyLine() { _backEnd.Answer("/kinesis", {.status = 503}); }

    /// Counts the requests afresh.
    void Set(Fault fault) {
        _fault = fault;
        requests = 0;
    }

    // Raised only after the stream has been called, so under LostAnswer a count above zero means
    // that the stream has had the records.
    std::atomic<int> requests = 0;

private:
    Reply Relay(const std::string& body) {
        // Read once, so that a change of fault in the middle of a request can't mix two
        // behaviours.
        const Fault fault = _fault;
        if (fault == EveryThirdRecord) return RejectEveryThird(body);
        if (fault != Outage) _stream.Call("PutRecords", body);
        ++requests;
        if (fault == Outage) return {.status = 503};
        return {.body = R"({"FailedRecordCount": 0})", .delay = std::chrono::seconds(fault == LostAnswer ? 60 : 0)};
    }

    // Of seven records the third and the sixth are refused and five go on to the stream. A request
    // of one or two records passes whole, so repeated retries of the refused ones come to an end.
    Reply RejectEveryThird(const std::string& body) {
        std::vector<std::string> passed;
        std::vector<std::string_view> results;
        for (const Data& record : Data::Parse(body, "request")["Records"].Items()) {
            const bool isRejected = results.size() % 3 == 2;
            // One result for each record, in the order of the request, refused ones included.
            results.push_back(isRejected ? R"({"ErrorCode": "InternalFailure"})" : R"({"ShardId": "shardId-0"})");
            if (!isRejected) passed.push_back(test::JsonText(record));
        }
        _stream.Call("PutRecords", fmt::format(R"({{"StreamName": "{}", "Records": [{}]}})",
                                               AnalyticsBackEnd::kStreamName, fmt::join(passed, ",")));
        ++requests;
        return {.body = fmt::format(R"({{"FailedRecordCount": {}, "Records": [{}]}})", results.size() - passed.size(),
                                    fmt::join(results, ","))};
    }

    AnalyticsBackEnd& _backEnd;
    test::Kinesalite& _stream;
    std::atomic<Fault> _fault = None;
};

/// Cheaper than parsing ten thousand records.
std::string_view TextMember(std::string_view json, std::string_view key) {
    // Matches only compact JSON with no space after the colon, and takes the first match. From
    // {"opened_from":"42"} it gives 42, as a view into `json` with escapes left as they are;
    // without the key it gives an empty view.
    const std::string label = fmt::format(R"("{}":")", key);
    const std::size_t at = json.find(label);
    if (at == json.npos) return {};
    json.remove_prefix(at + label.size());
    return json.substr(0, json.find('"'));
}

TEST_F(AnalyticsDelivery, LosesNoneOfTenThousandEvents) {
    test::Kinesalite stream(AnalyticsBackEnd::kStreamName);
    FaultyLine line(backEnd, stream);

    GameProcess first(dataDir.Path(), Options());
    Play(first, 20);
    line.Set(FaultyLine::Outage);
    Play(first, 20);
    // Holds the outage until at least five requests have failed.
    ASSERT_TRUE(RunUntil(first, [&] { return line.requests > 4; }));
    line.Set(FaultyLine::EveryThirdRecord);
    Play(first, 20);
    first.SetNetwork(false);
    Play(first, 10);
    first.SetNetwork(true);
    ASSERT_TRUE(Drain(first));
    EXPECT_EQ(first.TakeErrorCount(), 0) << first.LogText();

    // The game is killed while the stream has records of which it has not heard back.
    const int firstThatMayRepeat = sent;
    // Set before the next events are sent, with the cache drained, so only events 3500 to 3999 can
    // reach the stream unconfirmed.
    line.Set(FaultyLine::LostAnswer);
    Play(first, 10);
    ASSERT_TRUE(RunUntil(first, [&] { return line.requests > 0; }));
    first.Kill();
    const int lastThatMayRepeat = sent - 1;

    // The next run starts in the same second as the first did, so it continues this torn file. It dies offline.
    const std::string tornFile = fmt::format("events_{}.dat", DateTime(2027, 3, 4, 10).UnixSeconds());
    AppendToFile(test::EventCacheFolder(dataDir.Path()) / tornFile, "bm90IGEgd2hvbGUgbGlu");
    GameProcess second(dataDir.Path(), Options());
    second.SetNetwork(false);
    Send(second, 1000);
    Play(second, 40);
    second.Kill();

    // The last run speaks to the stream itself.
    GameProcess third(dataDir.Path(),
                      {.settings = ReplaceAll(Options().settings, backEnd.Url("/kinesis"), stream.Url())});
    Play(third, 60);
    ASSERT_TRUE(Drain(third));
    EXPECT_EQ(third.TakeErrorCount(), 0) << third.LogText();
    third.Quit();

    // 3500 before the lost answers, 500 during them, then 3000 from the second run and 3000 from
    // the third.
    ASSERT_EQ(sent, 10'000);
    std::vector<int> arrivals(sent);
    for (const auto& [partitionKey, data] : stream.ReadAll()) {
        ASSERT_EQ(partitionKey, TextMember(data, "event_uuid"));
        // Events without a number, which the test did not send, are passed over.
        if (const auto number = ParseNumber<int>(TextMember(data, "opened_from"))) ++arrivals.at(*number);
    }
    for (int number = 0; number < sent; ++number) {
        const bool mayRepeat = number >= firstThatMayRepeat && number <= lastThatMayRepeat;
        // Zero arrivals always fail; two pass only for the events whose answer was lost.
        ASSERT_THAT(arrivals[number], testing::AnyOf(1, mayRepeat ? 2 : 1)) << "event " << number;
    }
}

TEST_F(AnalyticsDelivery, IsNotWaitedForByAFrameOrTheQuit) {
    // Each step of the delivery hangs in turn, with a fresh back end but the same data folder.
    for (const char* path : {"/config", "/cognito", "/kinesis"}) {
        AnalyticsBackEnd hanging;
        hanging.Answer(path, {.delay = std::chrono::minutes(10)});
        GameProcess game(dataDir.Path(), {.settings = test::ExampleConfig("all-modules", hanging.SettingsPatch())});
        Send(game, 1);
        ASSERT_TRUE(RunUntil(game, [&] { return !hanging.RequestsTo(path).empty(); })) << path;
        const auto start = std::chrono::steady_clock::now();
        Send(game, 1);
        game.RunFrames(10);
        game.Quit();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(25)) << "it waited for a time-out";
        // Nothing was delivered, so the cache keeps the events of the earlier rounds too: 2, then
        // 4, then 6.
        EXPECT_EQ(test::CachedEvents(dataDir.Path(), "screen_open").size(), sent) << path;
    }
}

TEST_F(AnalyticsDelivery, CarryTheStartingGoldAndLivesFromTheFirstEventOfAFirstLaunch) {
    test::Kinesalite stream(AnalyticsBackEnd::kStreamName);
    GameProcess game(dataDir.Path(),
                     {.settings = ReplaceAll(Options().settings, backEnd.Url("/kinesis"), stream.Url())});
    game.WaitFor("MenuWindow");
    game.Tap("playButton");
    game.WaitFor("GameplayWindow");
    ASSERT_TRUE(Drain(game));
    game.Quit();

    // "event_name gold health" of each event that carries the full user data.
    std::vector<std::string> amounts;
    for (const auto& record : stream.ReadAll()) {
        const Data event = Data::Parse(record.data, "record");
        const Data& data = event["event_data"];
        if (!data.Has("gold")) continue;
        amounts.push_back(fmt::format("{} {} {}", event["event_name"].As<std::string>(),
                                      data["gold"]["currency_amount"].As<int>(),
                                      data["health"]["currency_amount"].As<int>()));
    }
    EXPECT_THAT(amounts, testing::Contains("session 100 5"));
    // The spaces keep 1100 from passing as 100. An empty list would pass here, but not the check
    // above.
    EXPECT_THAT(amounts, testing::Each(testing::HasSubstr(" 100 ")));
}

}  // namespace
}  // namespace od
