/*
 * Runs HTTP requests through one libcurl multi handle on a single background thread. Submit checks
 * a request, starts the thread on first use and queues the exchange; Run turns queued exchanges
 * into Transfers, drives them and hands each result to Finish, which wakes Await. The mutex guards
 * the queue and the closed flag, while an abort is only a flag on the exchange plus a wake-up. An
 * exchange ends with a result, a refusal or a cancellation.
 */
#include "engine/net/http_worker.hpp"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <list>
#include <optional>

#include "engine/core/strings.hpp"
#include "engine/platform/app_info.hpp"

namespace od {
namespace {

constexpr std::size_t kLargestBody = 32 << 20;
constexpr long kMostRedirects = 8;
constexpr int kFirstErrorStatus = 400;

HttpResponse Cancelled() {
    return {.outcome = HttpOutcome::Cancelled, .error = "Request aborted"};
}

bool IsSecure(std::string_view url) {
    return ToLower(url).starts_with("https://");
}

bool BreaksLine(std::string_view text) {
    // The length is given because the set itself contains a null character, at which a plain
    // literal would end. A null in a header would cut the line short at c_str().
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

/// Why the request must not be sent, if there is a reason.
std::optional<std::string> FindFault(const HttpRequest& request) {
    if (request.url.empty()) return "No address is set";
    if (!IsSecure(request.url) && !ToLower(request.url).starts_with("http://")) return "Not an http or https address";
    if (request.method.empty() || !std::ranges::all_of(request.method, [](char c) { return c >= 'A' && c <= 'Z'; })) {
        return "Not an HTTP method";
    }
    const auto isMalformed = [](const auto& header) {
        const auto& [name, value] = header;
        return name.empty() || name.find(':') != std::string::npos || BreaksLine(name) || BreaksLine(value);
    };
    if (std::ranges::any_of(request.headers, isMalformed)) return "Malformed header";
    if (const auto& key = request.signature) {
        if (BreaksLine(key->region + key->service + key->accessKeyId + key->sessionToken))
            return "Malformed credentials";
    }
    return std::nullopt;
}

HttpHeaders HeadersToSend(const HttpRequest& request) {
    HttpHeaders headers;
    const auto set = [&](const std::string& name, const std::string& value) {
        // Names match in any case: "accept" followed by "Accept" leaves just the second, at the
        // end of the list.
        std::erase_if(headers, [&](const auto& earlier) { return ToLower(earlier.first) == ToLower(name); });
        headers.emplace_back(name, value);
    };
    for (const auto& [name, value] : request.headers) set(name, value);
    if (request.signature && !request.signature->sessionToken.empty()) {
        set("X-Amz-Security-Token", request.signature->sessionToken);
    }
    return headers;
}

/// One exchange in libcurl's hands.
class Transfer {
public:
    // The easy handle is fully set up before it joins the multi handle, and the shared exchange
    // keeps the request alive while libcurl reads from it.
    Transfer(CURLM* multi, std::shared_ptr<HttpExchange> exchange) : _multi(multi), _exchange(std::move(exchange)) {
        const HttpRequest& request = _exchange->request;
        SetConnection(request);
        SetContent(request);
        if (request.signature) Sign(*request.signature);
        curl_multi_add_handle(_multi, _easy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // libcurl wants the easy handle out of the multi handle before its cleanup, and the header
        // list must outlast the easy handle that points at it.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    HttpExchange& Exchange() const { return *_exchange; }
    bool Is(const CURL* easy) const { return easy == _easy; }

    HttpResponse TakeResponse(CURLcode code) {
        long status = 0;
        curl_off_t microseconds = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(_easy, CURLINFO_TOTAL_TIME_T, &microseconds);
        HttpResponse response{
            .status = static_cast<int>(status),
            .timedOut = code == CURLE_OPERATION_TIMEDOUT,
            .elapsed = std::chrono::round<std::chrono::milliseconds>(std::chrono::microseconds(microseconds))};
        if (code != CURLE_OK) {
            const bool unusable = code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING;
            response.outcome = unusable ? HttpOutcome::DataError : HttpOutcome::ConnectionError;
            // This text depends on the code alone, so no part of the request gets into it.
            response.error = curl_easy_strerror(code);
            return response;
        }
        response.body = std::move(_body);
        // 399 is still a success, 400 is not; the body is kept for both.
        response.outcome = status < kFirstErrorStatus ? HttpOutcome::Success : HttpOutcome::ProtocolError;
        if (!response.Ok()) response.error = fmt::format("HTTP status {}", status);
        return response;
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        // curl_easy_setopt is variadic and converts nothing, so callers must pass the exact type:
        // long for plain numbers, hence 0L and 1L, and curl_off_t for the large size.
        curl_easy_setopt(_easy, option, value);
    }

    void SetConnection(const HttpRequest& request) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that began on https may not be redirected to plain http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, IsSecure(request.url) ? "https" : "http,https");
        // A signed request follows no redirect: a 302 comes back as a Success with that status.
        Set(CURLOPT_FOLLOWLOCATION, request.signature ? 0L : 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_TIMEOUT_MS, std::clamp<long>(request.timeout.count(), 0, std::numeric_limits<int>::max()));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise a time-out or an abort waits for a name lookup that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
    }

    void SetContent(const HttpRequest& request) {
        if (request.method == "HEAD") {
            Set(CURLOPT_NOBODY, 1L);
        } else if (request.method != "GET") {
            // The explicit size lets the body hold null bytes. libcurl does not copy the body, so
            // it must stay unchanged in the exchange until the transfer ends.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_POSTFIELDS, request.body.data());
            if (request.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
        for (const auto& [name, value] : HeadersToSend(request)) {
            std::string line = name;
            // To libcurl "Name;" is a header with no value, while "Name:" would remove it.
            line += value.empty() ? ";" : ": ";
            line += value;
            _headers = curl_slist_append(_headers, line.c_str());
        }
        Set(CURLOPT_HTTPHEADER, _headers);
        Set(CURLOPT_USERAGENT, fmt::format("{}/{}", kAppName, AppVersion()).c_str());
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, &_body);
    }

    void Sign(const SignatureV4& key) {
        // Region "r1" and service "files" give "aws:amz:r1:files". libcurl copies these strings,
        // so a temporary will do.
        Set(CURLOPT_AWS_SIGV4, fmt::format("aws:amz:{}:{}", key.region, key.service).c_str());
        Set(CURLOPT_USERNAME, key.accessKeyId.c_str());
        Set(CURLOPT_PASSWORD, key.secretKey.c_str());
    }

    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // Taking fewer bytes than offered makes libcurl end the transfer with CURLE_WRITE_ERROR,
        // which TakeResponse reports as a DataError.
        if (body.size() + count > kLargestBody) return 0;
        body.append(bytes, count);
        return count;
    }

    CURLM* _multi;
    std::shared_ptr<HttpExchange> _exchange;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    std::string _body;
};

}  // namespace

// Close makes Run cancel what is left and return; only after the join is the multi handle free of
// transfers.
HttpWorker::~HttpWorker() {
    Close();
    if (!_thread.joinable()) return;
    _thread.join();
    curl_multi_cleanup(_multi);
}

std::shared_ptr<HttpExchange> HttpWorker::Submit(HttpRequest request) {
    auto exchange = std::make_shared<HttpExchange>(std::move(request));
    const auto fault = _offline ? "There is no network" : FindFault(exchange->request);
    const std::scoped_lock lock(_mutex);
    if (_closed || fault) {
        exchange->response = _closed ? Cancelled() : HttpResponse{.error = *fault};
        exchange->finished = true;
        return exchange;
    }
    if (!_thread.joinable()) {
        // Never undone: an abandoned name lookup may still be running when the process ends.
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
        _thread = std::thread([this] { Run(); });
    }
    ++_underWay;
    _submitted.push_back(exchange);
    // A wake-up sent before Run reaches its poll makes that poll return at once, so it is not
    // lost.
    curl_multi_wakeup(_multi);
    return exchange;
}

void HttpWorker::Abort(HttpExchange& exchange) {
    exchange.aborted = true;
    // An unfinished exchange was accepted by Submit, so the multi handle exists.
    if (!exchange.finished) curl_multi_wakeup(_multi);
}

void HttpWorker::Await(const HttpExchange& exchange) {
    std::unique_lock lock(_mutex);
    _exchangeFinished.wait(lock, [&] { return exchange.finished.load(); });
}

void HttpWorker::Close() {
    const std::scoped_lock lock(_mutex);
    _closed = true;
    if (_multi) curl_multi_wakeup(_multi);
}

void HttpWorker::Finish(HttpExchange& exchange, HttpResponse response) {
    const std::scoped_lock lock(_mutex);
    exchange.response = std::move(response);
    // The flag is set after the response because HttpClient reads the response without the lock
    // once it sees the flag.
    exchange.finished = true;
    --_underWay;
    _exchangeFinished.notify_all();
}

void HttpWorker::Run() {
    constexpr int kLongestSleepMs = 60'000;  // libcurl wakes sooner for its own timers
    // A list never moves its elements, which matters because libcurl holds the address of each
    // body buffer.
    std::list<Transfer> transfers;
    while (true) {
        std::unique_lock lock(_mutex);
        // The flag and the queue are read under one lock: once closed is seen, Submit queues
        // nothing more, so the last round leaves no exchange waiting.
        const bool closed = _closed;
        auto submitted = std::exchange(_submitted, {});
        // Finish, called below, takes the same mutex.
        lock.unlock();

        for (auto& exchange : submitted) transfers.emplace_back(_multi, std::move(exchange));
        transfers.remove_if([&](const Transfer& transfer) {
            const bool cancelled = closed || transfer.Exchange().aborted;
            if (cancelled) Finish(transfer.Exchange(), Cancelled());
            return cancelled;
        });
        if (closed) return;

        int remaining = 0;
        curl_multi_perform(_multi, &remaining);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
            const auto done =
                std::ranges::find_if(transfers, [&](const auto& t) { return t.Is(message->easy_handle); });
            // The message must be used before the erase, since removing the easy handle
            // invalidates it.
            Finish(done->Exchange(), done->TakeResponse(message->data.result));
            transfers.erase(done);
        }
        curl_multi_poll(_multi, nullptr, 0, kLongestSleepMs, nullptr);
    }
}

}  // namespace od
