/*
 * Runs a record stream server under node as a child process and speaks the Kinesis JSON protocol
 * to it. The constructor takes the port from the child's first output line, builds the address
 * from it, then creates the stream and polls its status. Call is the one path for requests, so
 * creation, polling and reading share its signing and its errors. ReadAll walks the shard from its
 * oldest record.
 */
#include "support/kinesalite.hpp"

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>

#include "engine/storage/crypto.hpp"
#include "support/poll.hpp"

namespace od::test {
namespace {

std::string ServerScript() {
    // Folds the `..` away, so that the message below names a plain path.
    const std::filesystem::path folder = std::filesystem::path(BuiltProgram("../servers")).lexically_normal();
    if (!exists(folder / "node_modules/kinesalite")) {
        throw std::runtime_error(
            fmt::format("kinesalite is not in {}: run tools/install_test_servers.sh", folder.string()));
    }
    return folder / "record_stream.js";
}

}  // namespace

Kinesalite::Kinesalite(std::string streamName)
    : _streamName(std::move(streamName)), _process({"node", ServerScript()}) {
    const auto port = _process.ReadLine();
    if (!port) throw std::runtime_error("kinesalite did not start:\n" + _process.ErrorOutput());
    _url = fmt::format("http://127.0.0.1:{}/", *port);

    // The service answers before the stream can be used, hence the polling for ACTIVE.
    Call("CreateStream", fmt::format(R"({{"StreamName": "{}", "ShardCount": 1}})", _streamName));
    PollUntil([this] {
        const Data answer = Call("DescribeStream", fmt::format(R"({{"StreamName": "{}"}})", _streamName));
        return answer["StreamDescription"]["StreamStatus"].As<std::string>() == "ACTIVE";
    });
}

Data Kinesalite::Call(std::string_view operation, std::string body) {
    const auto exchange = _http.Submit({.method = "POST",
                                        .url = _url,
                                        .headers = {{"Content-Type", "application/x-amz-json-1.1"},
                                                    {"X-Amz-Target", fmt::format("Kinesis_20131202.{}", operation)}},
                                        .body = std::move(body),
                                        .timeout = std::chrono::seconds(60),
                                        .signature = SignatureV4{"eu-west-1", "kinesis", "test", "test"}});
    _http.Await(*exchange);
    const HttpResponse& response = exchange->response;
    if (!response.Ok()) throw std::runtime_error(fmt::format("{}: {} {}", operation, response.error, response.body));
    // A success may come without a body, as it does for CreateStream, and an empty text is not
    // valid JSON.
    return Data::Parse(response.body.empty() ? "{}" : response.body, std::string(operation));
}

std::vector<Kinesalite::Record> Kinesalite::ReadAll() {
    const std::string start =
        fmt::format(R"({{"StreamName": "{}", "ShardId": "shardId-000000000000", "ShardIteratorType": "TRIM_HORIZON"}})",
                    _streamName);
    std::string position = Call("GetShardIterator", start)["ShardIterator"].As<std::string>();
    std::vector<Record> records;
    for (;;) {
        const Data page = Call("GetRecords", fmt::format(R"({{"ShardIterator": "{}", "Limit": 5000}})", position));
        const std::vector<Data> items = page["Records"].Items();
        // An open shard hands out a next iterator even at its end, so an empty page is what stops
        // the loop. With 7 records that fit one page, the first request brings 7 and the second
        // none.
        if (items.empty()) return records;
        for (const Data& item : items) {
            records.push_back(
                {item["PartitionKey"].As<std::string>(), crypto::DecodeBase64(item["Data"].As<std::string>()).value()});
        }
        position = page["NextShardIterator"].As<std::string>();
    }
}

}  // namespace od::test
