/*
 * Runs the HTTP client against a loopback server, both through callbacks and through awaited
 * tasks. Callback requests append to one shared list, from which Next takes the newest arrival.
 * Tasks pass through Store, which puts the awaited value into a local of Await. Both helpers keep
 * the engine running until the answer is there.
 */
#include "sdk/core/http/qorvane_http_client.hpp"

#include "engine/net/http_client.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/core/vireo_main_thread_dispatcher.hpp"
#include "support/engine_test.hpp"
#include "support/loopback_server.hpp"

namespace od::sdk {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
using Client = QorvaneHttpClient;

// Keys that are not listed here, such as the token in a later test, are skipped when a basket is
// read.
struct Basket {
    int pears = 0;
    OD_JSON_FIELDS(pears);
};

template <class T>
Routine Store(Task<T> task, std::optional<T>* answer) {
    *answer = co_await task;
}

class QorvaneHttpClientTest : public test::EngineTest {
protected:
    QorvaneHttpClientTest() {
        VireoMainThreadDispatcher::Create();
        server.Answer("/ok", {.body = R"({"pears": 3})"});
        server.Answer("/denied", {.status = 403, .body = "hush"});
        server.Answer("/garbled", {.body = R"({"token": "hush)"});
        // An hour's delay means that a request to this path ends only by timeout, abort or
        // cancellation within a test.
        server.Answer("/slow", {.delay = 1h});
    }

    Client::Completion Collect() {
        return [this](const Client::Response& response) { responses.push_back(response); };
    }
    Client::Response Next() {
        // The count is taken on entry, so only a response that arrives during this call is
        // returned. One that is already in the list would be passed over, and at() throws if none
        // arrives.
        const std::size_t count = responses.size();
        RunUntilReally([&] { return responses.size() > count; });
        return responses.at(count);
    }
    template <class T>
    T Await(Task<T> task) {
        std::optional<T> answer;
        scope.Start(Store(std::move(task), &answer));
        RunUntilReally([&] { return answer.has_value(); });
        return answer.value();
    }

    test::LoopbackServer server;
    std::vector<Client::Response> responses;
};

TEST_F(QorvaneHttpClientTest, RoutinesReportEachOutcomeOnce) {
    scope.Start(Client::GetRoutine(server.Url("/ok"), Collect()));
    EXPECT_EQ(Next().response, R"({"pears": 3})");
    // The path has a body, but a HEAD request succeeds with an empty response.
    Client::HeadRoutineOwnerless(server.Url("/ok"), Collect());
    const auto head = Next();
    EXPECT_EQ(head.result, HttpResult::Success);
    EXPECT_EQ(head.response, "");
    Client::GetRoutineOwnerless(server.Url("/denied"), Collect());
    EXPECT_EQ(Next().result, HttpResult::ProtocolError);
    // A limit of 1 against an hour's delay forces the timeout, which is reported as a
    // ConnectionError.
    Client::GetRoutineOwnerless(server.Url("/slow"), Collect(), 1);
    EXPECT_EQ(Next().result, HttpResult::ConnectionError);
    Client::GetRoutineOwnerless("", Collect());
    EXPECT_EQ(Next().result, HttpResult::ConnectionError);

    // The extra second gives a repeated callback time to show up. Five calls gave five responses
    // but only four requests, because the empty URL failed before it reached the server.
    RunSeconds(1);
    EXPECT_EQ(responses.size(), 5u);
    EXPECT_EQ(server.Requests().size(), 4u);
}

TEST_F(QorvaneHttpClientTest, AGivenHeaderReplacesTheSerializationsContentType) {
    const auto json = std::make_shared<JsonSerializationOption>();
    Await(Client::PostAsync(server.Url("/ok"), "päron", {10, {}, json}));
    // The first post gets its type from the serialization option. Here both name one, and the
    // explicit header wins.
    Await(Client::PostAsync(server.Url("/ok"), "", {10, {{"Content-Type", "text/plain"}}, json}));
    const auto seen = server.Requests();
    EXPECT_EQ(seen.at(0).body, "päron");
    EXPECT_EQ(seen.at(0).headers.at("content-type"), "application/json");
    EXPECT_EQ(seen.at(1).headers.at("content-type"), "text/plain");
}

TEST_F(QorvaneHttpClientTest, AbortingAndCancellingEndOnlyThatRequest) {
    Client::GetRoutineOwnerless(server.Url("/slow"), Collect(), 3600, 7);
    Client::GetRoutineOwnerless(server.Url("/slow"), Collect(), 3600, 8);
    Client::AbortRoutineRequest(7);
    EXPECT_EQ(Next().error, "Request aborted");
    // Aborting an id that has already ended does nothing: the count at the end of the test is
    // still one response.
    Client::AbortRoutineRequest(7);

    std::stop_source cancel;
    // The stop is requested before the request is even made, and the result is still Canceled.
    cancel.request_stop();
    EXPECT_EQ(Await(Client::GetAsync(server.Url("/slow"), 3600, cancel.get_token())).result, HttpResult::Canceled);
    // Only request 8 may remain. Ending the others takes some frames, so the number is waited for
    // and not read at once.
    EXPECT_TRUE(RunUntilReally([] { return Use<HttpClient>().RequestsUnderWay() == 1; }));
    EXPECT_EQ(responses.size(), 1u);
}

TEST_F(QorvaneHttpClientTest, ATypedPostReadsItsAnswerOrFailsAsAConnectionError) {
    const auto basket = Await(Client::PostAsyncWithType<Basket>(server.Url("/ok"), "{}"));
    EXPECT_EQ(basket.result, HttpResult::Success);
    EXPECT_EQ(basket.data.pears, 3);
    // A refused status is a ProtocolError in the callback form, but the typed form reports both it
    // and an unreadable body as ConnectionError, with one log line each.
    for (const char* path : {"/denied", "/garbled"}) {
        EXPECT_EQ(Await(Client::PostAsyncWithType<Basket>(server.Url(path), "{}")).result, HttpResult::ConnectionError);
        EXPECT_EQ(log.TakeErrors("SendRequestTask"), 1);
    }
}

TEST_F(QorvaneHttpClientTest, TheLogShowsNoQueryHeaderOrBody) {
    SDKLog::SetLogLevel(LogLevel::Debug, true);
    const Client::Options options(10, {{"Authorization", "hush"}});
    Client::PostRoutineOwnerless(server.Url("/denied?key=hush"), "hush", Collect(), options);
    Next();
    Await(Client::PostAsyncWithType<Basket>(server.Url("/garbled?key=hush"), "hush", options));
    EXPECT_EQ(JsonSerializationOption().Deserialize<Basket>(R"({"pears": 2, "token": "hush"})").pears, 2);
    // Text that breaks off yields a default basket, so pears is 0 and nothing is thrown.
    EXPECT_EQ(JsonSerializationOption().Deserialize<Basket>(R"({"token": "hush)").pears, 0);
    EXPECT_EQ(log.TakeErrors(), 2);
    // The logged URL stops before the question mark. The word searched for below was put in the
    // query, the header, the body and the answers, so it would betray a leak from any of them.
    EXPECT_THAT(log.Text(), HasSubstr("Sent POST request. Url: " + server.Url("/denied")));
    EXPECT_THAT(log.Text(), Not(HasSubstr("hush")));
}

}  // namespace
}  // namespace od::sdk
