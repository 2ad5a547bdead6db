#pragma once

#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/core/data.hpp"
#include "engine/net/http.hpp"

namespace od {
class HttpClient;
}

namespace od::analytics {

/// A call to a cloud service failed. The message never holds any part of a request or of an answer's data.
class CloudError : public std::runtime_error {
public:
    enum class Kind {
        /// No answer, or a fault of the server.
        Passing,
        Throttled,
        /// The credentials were not accepted.
        Unauthorised,
        /// Asking again would not help.
        Final,
    };

    CloudError(Kind errorKind, const std::string& message) : std::runtime_error(message), kind(errorKind) {}

    Kind kind;
};

/// One Amazon service in one region, spoken to in its JSON protocol. Make it on the main thread; calls block, so they
/// belong on another.
class CloudApi {
public:
    /// `service` is the first label of its host, and `target` the prefix of its operations. An empty `url` stands for
    /// the region's own host.
    CloudApi(std::string_view service, std::string_view target, const std::string& region, std::string url);

    /// The answer, which is an object. Throws `CloudError`, at once when `stop` is requested.
    Data Call(std::string_view operation, std::string body, const std::stop_token& stop,
              std::optional<SignatureV4> signature = {}) const;

private:
    HttpClient& _http;
    std::string _target;
    std::string _url;
};

}  // namespace od::analytics
