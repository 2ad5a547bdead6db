/*
 * Turns a query into a JSON body and an HTTP answer into a GraphQLStatus. The header's templates
 * post the body and then call PostRequestCompleted, which hands the data member to a callback that
 * builds the typed value. The result starts as the transport's own and is replaced when the server
 * reports errors or the text cannot be read, so the last problem found decides it.
 */
#include "sdk/core/backend/graph_ql.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "sdk/core/sdk_log.hpp"

namespace od::sdk {
namespace {

GraphQLResult ResultOf(HttpResult result) {
    switch (result) {
        case HttpResult::Success: return GraphQLResult::Success;
        case HttpResult::ConnectionError: return GraphQLResult::ConnectionError;
        case HttpResult::ProtocolError: return GraphQLResult::ProtocolError;
        case HttpResult::DataProcessingError: return GraphQLResult::DataProcessingError;
        case HttpResult::Canceled: return GraphQLResult::Canceled;
        // A transport result with no case above still ends as a failure.
        default: return GraphQLResult::UnknownError;
    }
}

void ReadErrors(const Data& errors, const std::string& text, GraphQLStatus& status) {
    status.result = GraphQLResult::ResponseError;
    for (const Data& error : errors.Items()) {
        // An error without a type adds an empty string, so the list keeps one entry for each
        // error.
        status.errorTypes.push_back(error.Or<std::string>("errorType", ""));
        status.message = fmt::format("Response Error : {} - Message : {} - Request : {}",
                                     error.Or<std::string>("message", ""), text, status.request);
        // Only the type: a server's own message often quotes the variables.
        SDKLog::Error("Response Error : " + status.errorTypes.back(), ".ctor");
    }
}

}  // namespace

std::string GraphQLRequest::ToJson() const {
    Json body{{"query", query}};
    if (variables) {
        // Without variables the key is left out. An empty dictionary still sends {} because the
        // member is made an object before the loop; otherwise it would stay null.
        Json& members = body["variables"] = Json::object();
        for (const auto& [name, value] : *variables) members[name] = value.Raw();
    }
    // With the replace handler, invalid UTF-8 in a query or variable becomes a replacement
    // character; the default handler would throw.
    return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

QorvaneHttpClient::Options GraphQL::OptionsFor(const std::string& token, int timeoutSeconds) {
    return {timeoutSeconds, {{"Content-Type", "application/json"}, {"Authorization", token}}};
}

GraphQLStatus GraphQL::PostRequestCompleted(const QorvaneHttpClient::Response& answer, const GraphQLRequest& request,
                                            const std::function<void(const Data&)>& readData) {
    const std::string& text = answer.response;
    if (answer.result == HttpResult::Success) {
        SDKLog::Info(fmt::format("Response : {} bytes", text.size()));
    } else {
        Log::Warning("result : {} - error : {} - query : {}", EnumName(answer.result), answer.error, request.query);
    }

    GraphQLStatus status{.result = ResultOf(answer.result), .message = text, .request = request.ToJson()};
    // With no text to parse, the transport's result stands, even if it is Success, and the typed
    // data stays empty.
    if (text.empty()) return status;
    try {
        const Data document = Data::Parse(text, "the answer");
        if (document.IsNull()) return status;
        if (document.Has("errors")) ReadErrors(document["errors"], text, status);
        // Errors do not stop the data from being read, so a partial answer gives both. The
        // callback runs inside the try, so a DataError from building the typed value also ends as
        // InvalidParsing.
        if (document.Has("data")) readData(document["data"]);
    } catch (const DataError& error) {
        status.result = GraphQLResult::InvalidParsing;
        status.message =
            fmt::format("Invalid Parsing : {} - Message : {} - Request : {}", error.what(), text, status.request);
        SDKLog::Error(fmt::format("Invalid Parsing : {}", error.what()), ".ctor");
    }
    return status;
}

}  // namespace od::sdk
