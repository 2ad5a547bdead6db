#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace od {

/// Sent in this order; a later header replaces an earlier one of the same name.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// Credentials with which a request is signed by Signature Version 4.
struct SignatureV4 {
    std::string region;
    std::string service;
    std::string accessKeyId;
    std::string secretKey;
    /// Empty for long-term keys.
    std::string sessionToken;
};

struct HttpRequest {
    std::string method = "GET";
    /// http or https; any other address, and an empty one, fails at once as a connection error.
    std::string url;
    /// A line break in a name or value fails the request.
    HttpHeaders headers;
    std::string body;
    /// For the whole request, name lookup included. Zero or less: no limit.
    std::chrono::milliseconds timeout = std::chrono::seconds(10);
    std::optional<SignatureV4> signature;
};

enum class HttpOutcome {
    Success,
    /// No answer: a bad address, no connection, an untrusted certificate or the time-out.
    ConnectionError,
    /// A status of 400 or above; the body is there.
    ProtocolError,
    /// The answer could not be decoded, or was absurdly large.
    DataError,
    Cancelled,
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::ConnectionError;
    /// 0 when there was no answer.
    int status = 0;
    std::string body;
    /// Empty on success. Never holds any part of the request, so it is safe to log.
    std::string error;
    bool timedOut = false;
    std::chrono::milliseconds elapsed{};

    bool Ok() const { return outcome == HttpOutcome::Success; }
};

/// Percent-encodes all but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);
/// The address without its user, password, query and fragment: the part that may be logged.
std::string UrlForLog(std::string_view url);

}  // namespace od
