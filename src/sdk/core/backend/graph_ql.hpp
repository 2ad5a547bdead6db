#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/enum_names.hpp"
#include "engine/storage/json_fields.hpp"
#include "sdk/core/backend/backend_records.hpp"
#include "sdk/core/http/qorvane_http_client.hpp"

namespace od::sdk {

OD_ENUM(GraphQLResult, InProgress = 0, Success = 1, ConnectionError = 2, ProtocolError = 3, DataProcessingError = 4,
        UnknownError = 5, Canceled = 6, UnAuthorized = 7, InvalidParsing = 8, ResponseError = 9);

struct GraphQLRequest {
    std::string ToJson() const;

    std::string query;
    std::optional<DataDictionary> variables;
};

/// All of a response but its data. `message` and `request` may hold secrets, so they are not for the log.
struct GraphQLStatus {
    GraphQLResult result = GraphQLResult::InProgress;
    /// The answer's text; after an error, together with what went wrong.
    std::string message;
    /// One for each error that the server reported.
    std::vector<std::string> errorTypes;
    /// The body that was sent.
    std::string request;
};

template <class T>
struct GraphQLResponse : GraphQLStatus {
    /// May come together with errors.
    std::optional<T> data;
};

/// The transport of the backend's platforms. One attempt a call; a failure is a result, never an exception.
class GraphQL {
public:
    /// `token` is sent as the "Authorization" header just as it is. `done` may outlive the caller: see `Scope::Guard`.
    template <class T>
    static void GetQueryResult(const std::string& endpoint, const std::string& token, const GraphQLRequest& request,
                               int timeoutSeconds, QorvaneHttpClient::RequestId id,
                               std::function<void(const GraphQLResponse<T>&)> done) {
        const auto complete = [request, done = std::move(done)](const QorvaneHttpClient::Response& answer) {
            done(Read<T>(answer, request));
        };
        QorvaneHttpClient::PostRoutineOwnerless(endpoint, request.ToJson(), complete, OptionsFor(token, timeoutSeconds),
                                                id);
    }

    /// For a routine to `co_await`.
    template <class T>
    static Task<GraphQLResponse<T>> GetQueryResultAsync(const std::string& endpoint, const std::string& token,
                                                        const GraphQLRequest& request, int timeoutSeconds,
                                                        std::stop_token cancel = {}) {
        return Task<GraphQLResponse<T>>([&](GraphQLResponse<T>& response) {
            return Post(endpoint, request, OptionsFor(token, timeoutSeconds), std::move(cancel), &response);
        });
    }

private:
    template <class T>
    static Routine Post(std::string endpoint, GraphQLRequest request, QorvaneHttpClient::Options options,
                        std::stop_token cancel, GraphQLResponse<T>* response) {
        const auto answer = co_await QorvaneHttpClient::PostAsync(endpoint, request.ToJson(), options, cancel);
        *response = Read<T>(answer, request);
    }

    template <class T>
    static GraphQLResponse<T> Read(const QorvaneHttpClient::Response& answer, const GraphQLRequest& request) {
        std::optional<T> value;
        GraphQLStatus status =
            PostRequestCompleted(answer, request, [&](const Data& data) { value = FromJson<T>(data); });
        return {std::move(status), std::move(value)};
    }

    static QorvaneHttpClient::Options OptionsFor(const std::string& token, int timeoutSeconds);
    static GraphQLStatus PostRequestCompleted(const QorvaneHttpClient::Response& answer, const GraphQLRequest& request,
                                              const std::function<void(const Data&)>& readData);
};

}  // namespace od::sdk
