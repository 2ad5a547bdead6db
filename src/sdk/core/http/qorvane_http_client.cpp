/*
 * Runs HTTP requests in two styles over one wrapper: routines that hand the response to a
 * callback, and tasks that a coroutine awaits. BuildRequest turns the options into a request, a
 * Call sends it and holds the response, and a coroutine waits until the call is over. Routine
 * requests with an id are also listed in a shared map, through which AbortRoutineRequest reaches
 * them. That map has no lock.
 */
#include "sdk/core/http/qorvane_http_client.hpp"

#include <map>

#include "engine/core/log.hpp"
#include "engine/net/http_client.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/core/vireo_main_thread_dispatcher.hpp"

namespace od::sdk {
namespace {

using Response = QorvaneHttpClientResponse;
using Options = QorvaneHttpClient::Options;

constexpr std::string_view kTaskTag = "SendRequestTask";

HttpResult ResultOf(HttpOutcome outcome) {
    switch (outcome) {
        case HttpOutcome::Success: return HttpResult::Success;
        case HttpOutcome::ConnectionError:
        // A request cancelled in the transport counts as a connection error; HttpResult::Canceled
        // is set only by AwaitResponse, for a stop token.
        case HttpOutcome::Cancelled: return HttpResult::ConnectionError;
        case HttpOutcome::ProtocolError: return HttpResult::ProtocolError;
        case HttpOutcome::DataError: return HttpResult::DataProcessingError;
    }
    return HttpResult::Unknown;
}

HttpRequest BuildRequest(std::string verb, std::string url, std::string body, const Options& options) {
    HttpRequest request{.method = std::move(verb),
                        .url = std::move(url),
                        .headers = options.headers,
                        .body = std::move(body),
                        .timeout = std::chrono::seconds(options.timeoutSeconds)};
    // Without a serialization option, or with one whose type is empty, no header is added.
    if (const std::string type = options.serialization ? options.serialization->ContentType() : ""; !type.empty()) {
        // Goes ahead of the caller's headers, so that a "Content-Type" given there comes later and
        // can replace it.
        request.headers.emplace(request.headers.begin(), "Content-Type", type);
    }
    return request;
}

/// One request, for as long as the routine that waits for it lives.
class Call final : public Scope {
public:
    // The fields for the log are taken from the request here, because the body moves it away.
    explicit Call(HttpRequest request)
        : _verb(request.method), _shownUrl(UrlForLog(request.url)), _bodyBytes(request.body.size()) {
        // The callback holds this, so a Call must stay where it was built; both coroutines keep it
        // as a local for the whole wait.
        _request = Use<HttpClient>().Send(*this, std::move(request), [this](const HttpResponse& answer) {
            _response = {ResultOf(answer.outcome), answer.error, answer.body};
        });
    }

    bool IsOver() const { return !_request.IsActive(); }
    // The callback does not fill the response after this, so the preset "Request aborted"
    // connection error remains as the result.
    void Abort() { _request.Stop(); }

    void LogSent(std::string_view tag) const {
        SDKLog::Info(fmt::format("Sent {} request. Url: {} - Body: {} bytes", _verb, _shownUrl, _bodyBytes), tag);
    }
    void LogCanceled() const { Log::Warning("Canceled request. Url : {} - Body : {} bytes", _shownUrl, _bodyBytes); }

    /// Warns of a failure.
    Response TakeResponse() {
        if (_response.result != HttpResult::Success) {
            Log::Warning("Web request failed : {} - Url : {} - Body : {} bytes - Error message : {}",
                         EnumName(_response.result), _shownUrl, _bodyBytes, _response.error);
        }
        // Moves the response out, so it can be taken only once.
        return std::move(_response);
    }

private:
    std::string _verb;
    std::string _shownUrl;
    std::size_t _bodyBytes;
    ActivityHandle _request;
    Response _response{HttpResult::ConnectionError, "Request aborted"};
};

/// The routine requests that were given an id.
std::multimap<int, Handle<Call>> requests;

// Takes its arguments by value: they live in the coroutine's frame, where references could dangle
// once it is suspended.
Routine SendRequest(HttpRequest request, QorvaneHttpClient::Completion done, QorvaneHttpClient::RequestId id) {
    Call call(std::move(request));
    if (id) {
        // An entry whose routine has ended holds an empty handle. Such entries are swept when the
        // next request with an id starts, not when their own ends.
        std::erase_if(requests, [](const auto& entry) { return !entry.second; });
        // One id may name several requests at a time, and an abort then reaches all of them.
        requests.emplace(*id, Handle<Call>(call));
    }
    co_await Until([&call] { return call.IsOver(); });
    // Logged only when the call is over, while AwaitResponse logs before it waits.
    call.LogSent("SendRequest");
    const Response response = call.TakeResponse();
    if (done) done(response);
}

// The answer is written through a plain pointer, so its target must outlive this routine.
Routine AwaitResponse(HttpRequest request, std::stop_token cancel, Response* answer) {
    Call call(std::move(request));
    call.LogSent(kTaskTag);
    co_await Until([&] { return call.IsOver() || cancel.stop_requested(); });
    // A call that is already over keeps its real result even if cancellation was requested
    // meanwhile.
    if (call.IsOver()) {
        *answer = call.TakeResponse();
    } else {
        call.LogCanceled();
        // Only the result is set, so error stays empty in a fresh answer. The Call is destroyed on
        // return.
        answer->result = HttpResult::Canceled;
    }
}

Task<Response> SendRequestTask(HttpRequest request, std::stop_token cancel) {
    // The lambda refers to this function's parameters and moves from them, so it has to run before
    // the function returns, and only once.
    return Task<Response>(
        [&](Response& answer) { return AwaitResponse(std::move(request), std::move(cancel), &answer); });
}

}  // namespace

// Not itself a coroutine: options is read at once to build the request, so the reference need not
// outlive this call.
Routine QorvaneHttpClient::GetRoutine(std::string url, Completion done, const Options& options, RequestId id) {
    return SendRequest(BuildRequest("GET", std::move(url), {}, options), std::move(done), id);
}

Routine QorvaneHttpClient::HeadRoutine(std::string url, Completion done, const Options& options, RequestId id) {
    return SendRequest(BuildRequest("HEAD", std::move(url), {}, options), std::move(done), id);
}

Routine QorvaneHttpClient::PostRoutine(std::string url, std::string body, Completion done, const Options& options,
                                       RequestId id) {
    return SendRequest(BuildRequest("POST", std::move(url), std::move(body), options), std::move(done), id);
}

void QorvaneHttpClient::GetRoutineOwnerless(std::string url, Completion done, const Options& options, RequestId id) {
    // The dispatcher runs the routine from here on; the caller keeps nothing to stop it by, except
    // the id if one was given.
    VireoMainThreadDispatcher::Run(GetRoutine(std::move(url), std::move(done), options, id));
}

void QorvaneHttpClient::HeadRoutineOwnerless(std::string url, Completion done, const Options& options, RequestId id) {
    VireoMainThreadDispatcher::Run(HeadRoutine(std::move(url), std::move(done), options, id));
}

void QorvaneHttpClient::PostRoutineOwnerless(std::string url, std::string body, Completion done, const Options& options,
                                             RequestId id) {
    VireoMainThreadDispatcher::Run(PostRoutine(std::move(url), std::move(body), std::move(done), options, id));
}

void QorvaneHttpClient::AbortRoutineRequest(int id) {
    for (const auto& [callId, call] : requests) {
        // An entry of a finished routine fails the second test and is passed over.
        if (callId == id && call) call->Abort();
    }
}

Task<Response> QorvaneHttpClient::GetAsync(std::string url, const Options& options, std::stop_token cancel) {
    return SendRequestTask(BuildRequest("GET", std::move(url), {}, options), std::move(cancel));
}

Task<Response> QorvaneHttpClient::HeadAsync(std::string url, const Options& options, std::stop_token cancel) {
    return SendRequestTask(BuildRequest("HEAD", std::move(url), {}, options), std::move(cancel));
}

Task<Response> QorvaneHttpClient::PostAsync(std::string url, std::string body, const Options& options,
                                            std::stop_token cancel) {
    return SendRequestTask(BuildRequest("POST", std::move(url), std::move(body), options), std::move(cancel));
}

Routine QorvaneHttpClient::PostJson(std::string url, std::string body, Options options, std::stop_token cancel,
                                    std::function<void(const Data&)> read, Response* answer) {
    // Overrides whatever format the caller chose, in this routine's own copy of the options.
    options.serialization = std::make_shared<JsonSerializationOption>();
    const Response sent = co_await PostAsync(std::move(url), std::move(body), options, cancel);
    try {
        // A canceled answer carries no error text, so it gets one here.
        if (sent.result == Result::Canceled) throw std::runtime_error("The request was canceled");
        if (sent.result != Result::Success) throw std::runtime_error(sent.error);
        // Reads the body into the typed answer's data; a failure in parsing or conversion throws
        // into the handler below.
        read(Data::Parse(sent.response, "response"));
        // Set only after the read has succeeded. The raw body is not copied into the answer.
        answer->result = Result::Success;
    } catch (const std::exception& failure) {
        *answer = {Result::ConnectionError, failure.what()};
        // Cancellations arrive here too: HttpResult::Canceled from the request reaches the caller
        // as ConnectionError with the text thrown above.
        SDKLog::Error(answer->error, kTaskTag);
    }
}

}  // namespace od::sdk
