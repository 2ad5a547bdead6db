#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "engine/net/http.hpp"
#include "engine/scene/task.hpp"
#include "sdk/core/http/serialization_option.hpp"

namespace od::sdk {

OD_ENUM(HttpResult, None = 0, Success = 1, ConnectionError = 2, ProtocolError = 3, DataProcessingError = 4,
        Canceled = 5, Unknown = 6);

struct QorvaneHttpClientResponse {
    HttpResult result = HttpResult::None;
    /// Empty when there is none.
    std::string error;
    /// The answer's body.
    std::string response;
};

template <class T>
struct QorvaneHttpClientTypedResponse : QorvaneHttpClientResponse {
    T data{};
};

/// The SDK's HTTP client. One attempt a call; a failure is a result, never an exception. The log never shows a query
/// string, a header or a body. Main thread only.
class QorvaneHttpClient {
public:
    using Result = HttpResult;
    using Response = QorvaneHttpClientResponse;
    using Completion = std::function<void(const Response&)>;
    /// Lets `AbortRoutineRequest` find a request.
    using RequestId = std::optional<int>;

    struct Options {
        static constexpr int kDefaultTimeoutSeconds = 10;

        // Not an aggregate: GCC 12 destroys the members of one written inside a co_await expression twice.
        Options(int seconds = kDefaultTimeoutSeconds, HttpHeaders extraHeaders = {},
                std::shared_ptr<const ISerializationOption> format = {})
            : timeoutSeconds(seconds), headers(std::move(extraHeaders)), serialization(std::move(format)) {}

        int timeoutSeconds;
        /// A "Content-Type" here replaces that of `serialization`.
        HttpHeaders headers;
        std::shared_ptr<const ISerializationOption> serialization;
    };

    // Routines for the caller to run. They call `done` once; stopping one aborts its request and calls nothing.

    static Routine GetRoutine(std::string url, Completion done, const Options& options = {}, RequestId id = {});
    static Routine HeadRoutine(std::string url, Completion done, const Options& options = {}, RequestId id = {});
    static Routine PostRoutine(std::string url, std::string body, Completion done, const Options& options = {},
                               RequestId id = {});

    // The same, run by the main-thread dispatcher. `done` may outlive the caller: see `Scope::Guard`.

    static void GetRoutineOwnerless(std::string url, Completion done, const Options& options = {}, RequestId id = {});
    static void HeadRoutineOwnerless(std::string url, Completion done, const Options& options = {}, RequestId id = {});
    static void PostRoutineOwnerless(std::string url, std::string body, Completion done, const Options& options = {},
                                     RequestId id = {});

    /// The routine then completes with a connection error. Harmless for an id that is not running.
    static void AbortRoutineRequest(int id);

    // For a routine to `co_await`. They answer `Canceled` once `cancel` asks for it.

    static Task<Response> GetAsync(std::string url, const Options& options = {}, std::stop_token cancel = {});
    static Task<Response> HeadAsync(std::string url, const Options& options = {}, std::stop_token cancel = {});
    static Task<Response> PostAsync(std::string url, std::string body, const Options& options = {},
                                    std::stop_token cancel = {});
    /// Sends JSON and reads the answer as a `T`. Every failure, of whatever kind, is a connection error.
    template <class T>
    static Task<QorvaneHttpClientTypedResponse<T>> PostAsyncWithType(std::string url, std::string body,
                                                                     const Options& options = {},
                                                                     std::stop_token cancel = {}) {
        return Task<QorvaneHttpClientTypedResponse<T>>([&](QorvaneHttpClientTypedResponse<T>& answer) {
            const auto read = [&answer](const Data& json) { answer.data = FromJson<T>(json); };
            return PostJson(std::move(url), std::move(body), options, std::move(cancel), read, &answer);
        });
    }

private:
    static Routine PostJson(std::string url, std::string body, Options options, std::stop_token cancel,
                            std::function<void(const Data&)> read, Response* answer);
};

}  // namespace od::sdk
