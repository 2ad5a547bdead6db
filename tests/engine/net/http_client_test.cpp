#include "engine/net/http_client.hpp"

#include <future>

#include "engine/platform/thread_pool.hpp"
#include "support/engine_test.hpp"
#include "support/loopback_server.hpp"

namespace od {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class HttpClientTest : public test::EngineTest {
protected:
    HttpClientTest() {
        server.Answer("/ok", {.body = "plum"});
        server.Answer("/slow", {.delay = 1h});
    }

    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        client.Send(scope, std::move(request), [&](const HttpResponse& response) { answer = response; });
        EXPECT_FALSE(answer) << "answers come in a later frame";
        EXPECT_TRUE(RunUntilReally([&] { return answer.has_value(); }));
        return answer.value_or(HttpResponse{});
    }
    bool WaitForRequests(std::size_t count) {
        return RunUntilReally([&] { return server.Requests().size() == count; });
    }

    test::LoopbackServer server;
    HttpClient& client = Use<HttpClient>();
};

TEST_F(HttpClientTest, SendsMethodHeadersAndBody) {
    const std::string body("pe\0ar", 5);
    const HttpResponse response = Fetch({.method = "POST",
                                         .url = server.Url("/ok?kind=" + UrlEncode("a&b ü")),
                                         .headers = {{"Content-Type", "text/plain"}, {"content-type", "a/b"}},
                                         .body = body});
    EXPECT_TRUE(response.Ok());
    EXPECT_EQ(response.body, "plum");
    const auto seen = server.Requests().at(0);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.query.at("kind"), "a&b ü");
    EXPECT_EQ(seen.headers.at("content-type"), "a/b");
    EXPECT_EQ(seen.body, body);
}

TEST_F(HttpClientTest, TellsFailuresApart) {
    server.Answer("/teapot", {.status = 418, .body = "no coffee"});
    server.Answer("/garbled", {.body = "not gzip", .headers = {{"Content-Encoding", "gzip"}}});
    server.Answer("/moved", {.status = 302, .headers = {{"Location", "/ok"}}});
    server.Answer("/to-file", {.status = 302, .headers = {{"Location", "file:///etc/hostname"}}});

    const HttpResponse refused = Fetch({.url = server.Url("/teapot")});
    EXPECT_EQ(refused.outcome, HttpOutcome::ProtocolError);
    EXPECT_EQ(refused.status, 418);
    EXPECT_EQ(refused.body, "no coffee");
    EXPECT_EQ(Fetch({.url = server.Url("/garbled")}).outcome, HttpOutcome::DataError);
    EXPECT_EQ(Fetch({.url = server.Url("/moved")}).body, "plum");
    EXPECT_EQ(Fetch({.url = server.Url("/to-file")}).outcome, HttpOutcome::ConnectionError);
    EXPECT_EQ(Fetch({.url = server.DeadUrl()}).outcome, HttpOutcome::ConnectionError);
    EXPECT_TRUE(Fetch({.url = server.Url("/slow"), .timeout = 50ms}).timedOut);
}

TEST_F(HttpClientTest, RefusesUnsafeRequestsWithoutSendingThem) {
    const std::string url = server.Url("/ok");
    for (const HttpRequest& request : std::vector<HttpRequest>{
             {.url = ""},
             {.url = "file:///etc/hostname"},
             {.method = "GET / HTTP/1.1\r\n", .url = url},
             {.url = url, .headers = {{"Name", "a\r\nInjected: b"}}},
             {.url = url, .headers = {{"Injected: b\nName", "a"}}},
             {.url = url, .signature = SignatureV4{.sessionToken = "a\nInjected: b"}},
         }) {
        EXPECT_EQ(Fetch(request).outcome, HttpOutcome::ConnectionError);
    }
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpClientTest, SignsWithSignatureV4) {
    Fetch({.method = "POST",
           .url = server.Url("/ok"),
           .body = "{}",
           .signature = SignatureV4{"eu-west-1", "kinesis", "KEYID", "hush", "token"}});
    const auto headers = server.Requests().at(0).headers;
    EXPECT_THAT(headers.at("authorization"),
                testing::AllOf(HasSubstr("AWS4-HMAC-SHA256 Credential=KEYID/"), HasSubstr("/eu-west-1/kinesis/"),
                               HasSubstr("x-amz-security-token")));
    EXPECT_EQ(headers.at("x-amz-security-token"), "token");
}

TEST_F(HttpClientTest, ARequestEndsWithItsOwner) {
    client.Send(scope, {.url = server.Url("/slow"), .timeout = 1h}, [](const HttpResponse&) { FAIL(); });
    ASSERT_TRUE(WaitForRequests(1));
    EXPECT_EQ(client.RequestsUnderWay(), 1);
    scope.Clear();
    EXPECT_TRUE(RunUntilReally([&] { return client.RequestsUnderWay() == 0; }));
    RunFrames();
}

TEST_F(HttpClientTest, StopAndQuitReleaseBlockedWorkers) {
    const HttpRequest slow{.url = server.Url("/slow"), .timeout = 1h};
    std::promise<HttpOutcome> stopped, quit;
    ThreadPool pool;
    pool.Run([&](std::stop_token stop) { stopped.set_value(client.SendBlocking(slow, stop).outcome); });
    const std::jthread worker([&] { quit.set_value(client.SendBlocking(slow).outcome); });
    EXPECT_TRUE(WaitForRequests(2));

    pool.Close();
    EXPECT_EQ(stopped.get_future().get(), HttpOutcome::Cancelled);
    engine.Quit();
    EXPECT_EQ(quit.get_future().get(), HttpOutcome::Cancelled);
    EXPECT_EQ(client.SendBlocking(slow).outcome, HttpOutcome::Cancelled);
}

TEST(UrlForLog, LeavesOutSecrets) {
    EXPECT_EQ(UrlForLog("https://me:hush@example.org/a@b?token=hush#x"), "https://example.org/a@b");
    EXPECT_EQ(UrlForLog(""), "");
}

}  // namespace
}  // namespace od
