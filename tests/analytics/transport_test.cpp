/*
 * Runs the transport layer against a local HTTP server and checks both its results and the
 * requests it made. A connecting client fetches its configuration and probes the regions listed
 * there to choose one. A record stream then obtains temporary keys from Cognito and sends events
 * to Kinesis, reporting the indices that failed. Real requests and game time are kept apart, so
 * waits between retries can be measured.
 */
#include <fmt/core.h>

#include <thread>

#include "analytics/qorvmetrics_logs.hpp"
#include "analytics/transport/client.hpp"
#include "analytics/transport/record_stream.hpp"
#include "engine/net/http_client.hpp"
#include "support/analytics_back_end.hpp"
#include "support/engine_test.hpp"

namespace od::analytics {
namespace {

using namespace std::chrono_literals;
using test::AnalyticsBackEnd;
using test::LoopbackServer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Reply = LoopbackServer::Reply;

// Replies are set per path on the back end, and a later Answer or Handle for a path takes the
// place of the earlier one. That lets one test go through several situations in turn.
class AnalyticsTransport : public test::EngineTest {
protected:
    // Debug level lets the tests look for the transport's messages in the log. The settings must
    // name the local server before a client is started.
    AnalyticsTransport() {
        QorvmetricsLogs::SetLogLevel(sdk::LogLevel::Debug, true);
        sdk::Settings::Patch(Data::Parse(backEnd.SettingsPatch(), "patch"));
    }

    /// Game time passes only while no request is under way, so it measures the client's waits.
    bool Connect(sdk::QVTrackingEnvironment environment = sdk::QVTrackingEnvironment::Production) {
        // A fresh client for each call, so nothing learned by an earlier connection can affect the
        // next.
        client = std::make_unique<Client>();
        scope.Start(client->Initialize(environment));
        // Initialisation runs as a routine owned by the scope and is over, successfully or not,
        // once no routine is left.
        while (!scope.Owned(Activity::Kind::Routine).empty()) {
            const bool isAsking = Use<HttpClient>().RequestsUnderWay() > 0;
            if (isAsking) std::this_thread::sleep_for(2ms);
            // A frame of length 0 still lets the routine notice a finished request without adding
            // to the measured time.
            engine.RunFrame(isAsking ? 0 : 1.0 / 60, false);
        }
        return client->Initialized();
    }

    /// Of two regions, "a" and "b", with those probe hosts.
    std::string ChosenRegion(const std::string& hostA, const std::string& hostB) {
        // The keys are spelt in mixed case on purpose: "CLOUDPING" and "cloudPing", "region" and
        // "Region" all have to be understood.
        backEnd.Answer("/config", {.body = fmt::format(R"({{"Regions": [{{"CLOUDPING": "{}", "region": "a"}},
                                                                        {{"cloudPing": "{}", "Region": "b"}}]}})",
                                                       hostA, hostB)});
        // A failed connection gives "none", which cannot be mistaken for either region.
        return Connect() ? client->Config().bestRegion : "none";
    }

    /// The replies in turn, the last one from then on.
    void AnswerInTurn(const std::string& path, std::vector<Reply> replies) {
        // The lambda owns its copy of the replies and its position. With two replies it serves 0,
        // 1, 1 and so on. The list must not be empty, or size() - 1 would wrap round.
        backEnd.Handle(path, [replies, next = std::size_t{0}](const auto&) mutable {
            return replies[std::min(next++, replies.size() - 1)];
        });
    }

    // Declared before the client and so destroyed after it: the server outlives whatever the
    // client still has under way.
    AnalyticsBackEnd backEnd;
    std::unique_ptr<Client> client;
    const Region region{.region = "eu-west-1", .poolId = "eu-west-1:pool", .streamName = "events"};
    const std::vector<CachedEvent> events{{"{}", "a"}, {"[]", "b"}, {"1", "c"}};
};

TEST_F(AnalyticsTransport, TriesForTheConfigurationEightTimesWithDoublingWaits) {
    // Six server errors, then a null body, which also counts as worth another try, then a usable
    // document: success on the eighth and last attempt.
    std::vector<Reply> replies(6, {.status = 500});
    replies.insert(replies.end(), {{.body = "null"}, {.body = backEnd.Document(R"("status": "ok")")}});
    AnswerInTurn("/config", replies);
    ASSERT_TRUE(Connect());
    // Eight tries have seven waits between them, doubling from 0.1 s to 6.4 s: 0.1 x (2^7 - 1) =
    // 12.7 s.
    EXPECT_THAT(Time::RealElapsed(), testing::AllOf(testing::Gt(0.9 * 12.7), testing::Lt(13.2)));
    // The document has no client settings, so these are the defaults.
    const ClientConfig& config = client->Config().config;
    EXPECT_THAT((std::vector{config.sessionIdleTimeout, config.batchSize, config.batchTimeoutMs}),
                ElementsAre(60, 10, 2000));

    // A 404 is retried like a 500. This connection uses up all eight tries, making 16 requests
    // with the earlier eight.
    backEnd.Answer("/config", {.status = 404});
    EXPECT_FALSE(Connect());
    EXPECT_EQ(backEnd.RequestsTo("/config").size(), 16);
}

TEST_F(AnalyticsTransport, GivesUpAtOnceOnADocumentThatIsOfNoUse) {
    std::size_t tries = 0;
    // Text that is not JSON, wrong types, no regions, and lastly a region name with a slash and
    // probe hosts with a user part or a path. Each must cost exactly one request, as asking again
    // would not help.
    for (const char* body : {"<html>", "[]", R"({"regions": 7})", R"({"regions": []})",
                             R"({"regions": [{"region": "evil.example/", "cloudPing": "127.0.0.1:1"}]})",
                             R"({"regions": [{"region": "a", "cloudPing": "user@127.0.0.1:1"}]})",
                             R"({"regions": [{"region": "a", "cloudPing": "127.0.0.1:1/admin?"}]})"}) {
        backEnd.Answer("/config", {.body = body});
        EXPECT_FALSE(Connect()) << body;
        EXPECT_EQ(backEnd.Requests().size(), ++tries) << body;
    }
    // Fails without any request, so the count stays where the loop left it.
    EXPECT_FALSE(Connect(sdk::QVTrackingEnvironment::Sandbox));
    EXPECT_EQ(backEnd.Requests().size(), tries);
    EXPECT_THAT(log.Text(), HasSubstr("Couldn't fetch AnalyticsConfig | Client"));
}

TEST_F(AnalyticsTransport, ChoosesTheQuickestRegionUnlessAnEarlierProbeFails) {
    LoopbackServer slow;
    const std::string slowHost = AnalyticsBackEnd::HostOf(slow);
    const std::string quickHost = AnalyticsBackEnd::HostOf(backEnd);
    // A refusal is still an answer: the probe measures the time taken, not the status.
    backEnd.Answer("/ping", {.status = 403});
    slow.Answer("/ping", {.delay = 400ms});
    EXPECT_EQ(ChosenRegion(slowHost, quickHost), "b");
    // Each probe carries a token of eight letters or digits as its "m" parameter.
    EXPECT_THAT(slow.Requests().at(0).query.at("m"), testing::MatchesRegex("[A-Za-z0-9]{8}"));

    // A probe this slow counts as failed. Listed after the quick region it does no harm, but
    // listed before it the whole probing fails and the first region is taken, although "b"
    // answered.
    slow.Answer("/ping", {.delay = 60s});
    EXPECT_EQ(ChosenRegion(quickHost, slowHost), "a");
    EXPECT_THAT(log.Text(), Not(HasSubstr("PingRegionsAsync failed")));
    EXPECT_EQ(ChosenRegion(slowHost, quickHost), "a");
    EXPECT_THAT(log.Text(), HasSubstr("PingRegionsAsync failed"));
    // A host that cannot be reached behaves like the slow one and leads back to the first region.
    // Text that is no host at all merely drops its region, which leaves "b".
    EXPECT_EQ(ChosenRegion("127.0.0.1:1", quickHost), "a");
    EXPECT_EQ(ChosenRegion("not a host", quickHost), "b");
}

TEST_F(AnalyticsTransport, SignsWithThePoolsKeysAndRenewsThem) {
    RecordStream stream(region);
    const auto lastToken = [this] { return backEnd.RequestsTo("/kinesis").back().headers.at("x-amz-security-token"); };
    EXPECT_THAT(stream.PutRecords(std::span(events).first(1)), IsEmpty());
    EXPECT_TRUE(stream.PutRecord(events[1]));

    const auto requests = backEnd.Requests();
    // Identity, keys, PutRecords, PutRecord: the second send reuses the keys the first one
    // fetched.
    ASSERT_EQ(requests.size(), 4);
    EXPECT_EQ(requests[0].body, R"({"IdentityPoolId":"eu-west-1:pool"})");
    EXPECT_EQ(requests[1].headers.at("x-amz-target"), "AWSCognitoIdentityService.GetCredentialsForIdentity");
    EXPECT_EQ(requests[1].body, R"({"IdentityId":"eu-west-1:me"})");
    // The data travels as Base64, so "{}" becomes "e30=" and "[]" below becomes "W10=".
    EXPECT_EQ(requests[2].body, R"({"StreamName":"events","Records":[{"Data":"e30=","PartitionKey":"a"}]})");
    EXPECT_THAT(requests[2].headers.at("authorization"),
                testing::ContainsRegex("Credential=key1/[0-9]+/eu-west-1/kinesis/"));
    EXPECT_EQ(requests[3].headers.at("x-amz-target"), "Kinesis_20131202.PutRecord");
    EXPECT_EQ(requests[3].body, R"({"StreamName":"events","Data":"W10=","PartitionKey":"b"})");

    // An hour later the first keys no longer serve, so new ones are fetched before sending.
    clock->Advance(1h);
    stream.PutRecords(events);
    EXPECT_EQ(lastToken(), "hush-token2");
    // Here the stream itself rejects the keys. They have to be renewed and the same records sent
    // again within one call, so the caller sees no failure.
    AnswerInTurn("/kinesis", {{400, R"({"__type": "ExpiredTokenException"})"}, {200, R"({"FailedRecordCount": 0})"}});
    EXPECT_THAT(stream.PutRecords(events), IsEmpty());
    EXPECT_EQ(lastToken(), "hush-token3");

    clock->Advance(9h);
    // The keys are due again but the reply is cut off in the middle. All three records count as
    // failed, and no part of the secret may reach the log; the tokens share its "hush" prefix, so
    // one search covers both.
    backEnd.Answer("/cognito", {.body = R"({"Credentials": {"SecretKey": "hush)"});
    EXPECT_THAT(stream.PutRecords(events), ElementsAre(0, 1, 2));
    EXPECT_THAT(log.Text(), Not(HasSubstr("hush")));
}

TEST_F(AnalyticsTransport, CountsAsDeliveredOnlyWhatTheStreamConfirms) {
    struct Case {
        Reply reply;
        std::vector<std::size_t> failed;
        std::size_t requests;
    };
    // Only a well-formed confirmation counts. One result for three records, or no failure count at
    // all, means that all failed. A 400 is final after one request, while a 503 is tried four
    // times.
    const Case cases[] = {
        {{200, R"({"FailedRecordCount": 1, "Records": [{"ShardId": "s"}, {"ErrorCode": "e"}, {"ShardId": "s"}]})"},
         {1},
         1},
        {{200, R"({"FailedRecordCount": 1, "Records": [{"ShardId": "s"}]})"}, {0, 1, 2}, 1},
        {{200, "{}"}, {0, 1, 2}, 1},
        {{200, "<html>Log in to this network</html>"}, {0, 1, 2}, 1},
        {{400, R"({"__type": "ResourceNotFoundException"})"}, {0, 1, 2}, 1},
        {{503, ""}, {0, 1, 2}, 4},
    };
    RecordStream stream(region);
    for (const auto& [reply, failed, requests] : cases) {
        // Requests add up over the cases, so each case is judged by the difference.
        const std::size_t before = backEnd.RequestsTo("/kinesis").size();
        backEnd.Answer("/kinesis", reply);
        EXPECT_EQ(stream.PutRecords(events), failed) << reply.body;
        EXPECT_EQ(backEnd.RequestsTo("/kinesis").size() - before, requests) << reply.body;
    }
    EXPECT_THAT(log.Text(), HasSubstr("Failed Records: 1 \nSuccessful Records Sent : 2"));
    // The 503 from the last case still stands, so a single record fails as well.
    EXPECT_FALSE(stream.PutRecord(events[0]));

    // PutRecords takes at most 500 records, so 502 are split into 500 and 2. The second request
    // fails, and its indices must refer to the whole list: 500 and 501, not 0 and 1.
    AnswerInTurn("/kinesis", {{200, R"({"FailedRecordCount": 0})"}, {400, ""}});
    EXPECT_THAT(stream.PutRecords(std::vector(502, events[0])), ElementsAre(500, 501));
}

}  // namespace
}  // namespace od::analytics
