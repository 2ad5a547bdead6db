/*
 * Sends one JSON operation at a time to an AWS-style service and returns the answer as an object.
 * Call builds the request, blocks until it finishes, and turns a failure into a CloudError whose
 * kind tells the caller what sort of failure it was. That kind comes from the transport outcome,
 * the status and the error type named in the body.
 */
#include "analytics/transport/cloud_api.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <initializer_list>
#include <optional>
#include <utility>

#include "engine/net/http_client.hpp"

namespace od::analytics {
namespace {

using Kind = CloudError::Kind;

constexpr std::chrono::seconds kRequestTimeout(30);
constexpr int kForbidden = 403;
constexpr int kTooManyRequests = 429;
constexpr int kFirstServerError = 500;

/// The parser's own message is of no use here: it quotes the text, which may hold a secret.
std::optional<Data> ParseObject(const std::string& body) {
    try {
        const Data data = Data::Parse(body, "the answer");
        // Valid JSON that is not an object, such as a list, is treated like text that does not
        // parse.
        return data.IsObject() ? std::optional(data) : std::nullopt;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

/// The name that the service gives its error, as in "ThrottlingException".
std::string ErrorTypeOf(const HttpResponse& response) {
    const auto answer = ParseObject(response.body);
    if (!answer || !answer->Has("__type") || !(*answer)["__type"].IsText()) return {};
    std::string type = (*answer)["__type"].As<std::string>();
    // Drops a prefix up to the last '#': "com.example#ThrottlingException" becomes
    // "ThrottlingException". Without a '#', npos + 1 wraps to 0 and nothing is erased.
    type.erase(0, type.rfind('#') + 1);
    // The type ends up in the exception's message, so a value with anything but letters and digits
    // is discarded whole. The unsigned char keeps isalnum defined for bytes above 127.
    return std::ranges::all_of(type, [](unsigned char letter) { return std::isalnum(letter); }) ? type : "";
}

// The order of the tests decides. A 503 is Passing even if its type speaks of throttling, a 400
// with "ThrottlingException" is Throttled, and a 403 is Unauthorised unless its type matches a
// throttling word first.
Kind KindOf(const HttpResponse& response, std::string_view type) {
    const auto mentions = [type](std::initializer_list<std::string_view> words) {
        return std::ranges::any_of(words, [type](std::string_view word) { return type.find(word) != type.npos; });
    };
    if (response.outcome == HttpOutcome::Cancelled) return Kind::Final;
    if (response.outcome != HttpOutcome::ProtocolError || response.status >= kFirstServerError) return Kind::Passing;
    if (response.status == kTooManyRequests || mentions({"Throttl", "Exceeded", "TooMany"})) return Kind::Throttled;
    if (response.status == kForbidden || mentions({"ExpiredToken", "UnrecognizedClient"})) return Kind::Unauthorised;
    return Kind::Final;
}

}  // namespace

CloudApi::CloudApi(std::string_view service, std::string_view target, const std::string& region, std::string url)
    : _http(Use<HttpClient>()), _target(target), _url(std::move(url)) {
    if (_url.empty()) {
        _url = fmt::format("https://{}.{}.amazonaws.com{}/", service, region, region.starts_with("cn-") ? ".cn" : "");
    }
}

Data CloudApi::Call(std::string_view operation, std::string body, const std::stop_token& stop,
                    std::optional<SignatureV4> signature) const {
    HttpRequest request{.method = "POST",
                        .url = _url,
                        .headers = {{"Content-Type", "application/x-amz-json-1.1"},
                                    {"X-Amz-Target", fmt::format("{}.{}", _target, operation)}},
                        .body = std::move(body),
                        .timeout = kRequestTimeout,
                        .signature = std::move(signature)};
    // Holds the calling thread until the answer comes, the timeout passes or a stop is requested.
    const HttpResponse response = _http.SendBlocking(std::move(request), stop);
    if (!response.Ok()) {
        const std::string type = ErrorTypeOf(response);
        throw CloudError(KindOf(response, type),
                         fmt::format("{}: {}{}{}", operation, response.error, type.empty() ? "" : ", ", type));
    }
    const auto answer = ParseObject(response.body);
    // The request itself succeeded here, so the unusable answer is reported as Final. The message
    // leaves the body out.
    if (!answer) throw CloudError(Kind::Final, fmt::format("{}: the answer is not a JSON object", operation));
    return *answer;
}

}  // namespace od::analytics
