/*
 * Sends GraphQL requests to a loopback server and checks what each status and body turns into, and
 * that the log gives none of it away. The callback form and the awaited form both leave their
 * answer in one optional field. Await runs frames until that field is filled and then empties it,
 * so requests go out one at a time.
 */
#include "sdk/core/backend/graph_ql.hpp"

#include "sdk/core/sdk_log.hpp"
#include "sdk/core/vireo_main_thread_dispatcher.hpp"
#include "support/engine_test.hpp"
#include "support/loopback_server.hpp"
#include "support/poll.hpp"

namespace od::sdk {
namespace {

using Response = GraphQLResponse<Username>;
using enum GraphQLResult;

class GraphQLTest : public test::EngineTest {
protected:
    GraphQLTest() {
        // With debug lines switched on, the search for secrets in the log covers those lines as
        // well.
        SDKLog::SetLogLevel(LogLevel::Debug, true);
        VireoMainThreadDispatcher::Create();
    }

    Response Send(const std::string& url, const GraphQLRequest& request) {
        GraphQL::GetQueryResult<Username>(url, "Bearer secret", request, 5, {},
                                          [this](const Response& got) { response = got; });
        return Await();
    }
    // The request is taken by value and the URL and token are locals, so all three live in the
    // coroutine frame while it is suspended. A reference to the caller's temporary request would
    // dangle by then.
    Routine SendAwaiting(GraphQLRequest request, std::stop_token cancel) {
        const std::string url = server.Url(), token = "secret";
        response = co_await GraphQL::GetQueryResultAsync<Username>(url, token, request, 5, cancel);
    }
    Response Await() {
        test::PollUntil([this] { return response.has_value(); }, 20, [this] { RunFrames(); });
        // Emptying the field keeps the next wait from ending at once on an old answer. If polling
        // gave up, value() throws and the test fails here.
        return std::exchange(response, {}).value();
    }

    test::LoopbackServer server;
    std::optional<Response> response;
};

TEST_F(GraphQLTest, TurnsEveryAnswerIntoAResultAndLogsNoneOfIt) {
    struct Case {
        int status;
        std::string body;
        GraphQLResult result;
        std::string username;
        std::vector<std::string> errorTypes;
        int errorLines = 0;
    };
    // With status 200, an empty body or null still succeeds, without a username. An errors key
    // gives ResponseError even when its list is empty, and any data beside it is kept. Readable
    // errors also decide the 401 case, while the bare 500 is a ProtocolError. Each listed error
    // costs one log line, so A and B make two.
    const std::vector<Case> cases{
        {200, R"({"data":{"username":"secret ann"}})", Success, "secret ann"},
        {200, "", Success},
        {200, "null", Success},
        {200,
         R"({"data":{"username":"bo"},"errors":[{"errorType":"A","path":[0]},{"errorType":"B","message":"secret"}]})",
         ResponseError,
         "bo",
         {"A", "B"},
         2},
        {200, R"({"errors":[]})", ResponseError},
        {200, "<html>secret", InvalidParsing, "", {}, 1},
        {200, R"({"data":{"username":["secret"]}})", InvalidParsing, "", {}, 1},
        {401, R"({"errors":[{"errorType":"Unauthorized"}]})", ResponseError, "", {"Unauthorized"}, 1},
        {500, "", ProtocolError},
    };
    const GraphQLRequest request{"{me}", DataDictionary{{"pin", Data::Parse(R"("secret")", "pin")}}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.body);
        server.Answer("/", {expected.status, expected.body});
        const Response got = Send(server.Url(), request);
        EXPECT_EQ(got.result, expected.result);
        EXPECT_EQ(got.data.value_or(Username()).username, expected.username);
        EXPECT_EQ(got.errorTypes, expected.errorTypes);
        EXPECT_EQ(log.TakeErrors(), expected.errorLines);
    }
    EXPECT_EQ(Send(test::LoopbackServer::DeadUrl(), request).result, ConnectionError);

    const auto sent = server.Requests().front();
    EXPECT_EQ(sent.body, R"({"query":"{me}","variables":{"pin":"secret"}})");
    EXPECT_EQ(sent.headers.at("authorization"), "Bearer secret");
    EXPECT_EQ(sent.headers.at("content-type"), "application/json");
    // The same word sits in the token, the variable and several answers, so one search covers them
    // all.
    EXPECT_THAT(log.Text(), testing::Not(testing::HasSubstr("secret")));
}

TEST_F(GraphQLTest, CanBeAwaitedAndCancelled) {
    server.Answer("/", {.body = R"({"data":{"username":"ann"}})"});
    scope.Start(SendAwaiting({"{me}"}, {}));
    EXPECT_EQ(Await().data.value().username, "ann");
    // Without variables the key is left out of the body altogether, not sent as null or an empty
    // object.
    EXPECT_EQ(server.Requests().front().body, R"({"query":"{me}"})");

    // The answer is held back for 30 seconds, so the stop request below comes well before it and
    // the result has to be Canceled.
    server.Answer("/", {.delay = std::chrono::seconds(30)});
    std::stop_source stop;
    scope.Start(SendAwaiting({"{me}"}, stop.get_token()));
    stop.request_stop();
    EXPECT_EQ(Await().result, Canceled);
}

}  // namespace
}  // namespace od::sdk
