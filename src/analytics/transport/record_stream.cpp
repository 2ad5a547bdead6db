/*
 * Sends cached events to the stream and reports which ones did not get there, leaving it to the
 * caller to send those again. A list is cut into batches, each batch becomes one request, and both
 * kinds of put share a retry loop that signs every attempt. Retries cover requests that fail as a
 * whole; records refused within an answered request are just reported.
 */
#include "analytics/transport/record_stream.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <numeric>

#include "analytics/qorvmetrics_logs.hpp"
#include "engine/storage/crypto.hpp"
#include "engine/storage/json_fields.hpp"
#include "sdk/core/settings.hpp"

namespace od::analytics {
namespace {

using namespace std::chrono_literals;
using Logs = QorvmetricsLogs;

constexpr std::string_view kTag = "Events";
/// The service refuses a larger request outright.
constexpr std::size_t kMostRecordsInRequest = 500;
// Retries come on top of the first attempt, so a request is made at most four times.
constexpr int kMostRetries = 3;
/// Each doubles with every retry.
constexpr auto kRetryDelay = 25ms;
constexpr auto kThrottledRetryDelay = 500ms;

/// False when `stop` cut it short.
bool Sleep(std::chrono::milliseconds length, const std::stop_token& stop) {
    // The mutex guards no data; the wait merely requires a lock. With a predicate that stays
    // false, the wait ends by timeout or by `stop`.
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop, length, [] { return false; });
    return !stop.stop_requested();
}

// Without enclosing braces, so the text fits both an entry of the `Records` array and the body of
// a single put. Base64 contains nothing that JSON must escape; the id goes through `ToJson`.
std::string MembersOf(const CachedEvent& event) {
    return fmt::format(R"("Data":"{}","PartitionKey":{})", crypto::EncodeBase64(event.json),
                       od::ToJson(event.eventUuid));
}

bool HasArrived(const Data& result) {
    return !result.Or<std::string>("ShardId", "").empty();
}

/// Throws `DataError` for an answer that does not account for `count` records.
std::vector<std::size_t> FailedIndexesOf(const Data& answer, std::size_t count) {
    // A reported count of zero spares the look at each result.
    if (answer.Optional<int>("FailedRecordCount") == 0) return {};
    const std::vector<Data> results = answer["Records"].Items();
    // Results are matched to events by position, so a list of another length could blame the wrong
    // event.
    if (results.size() != count) answer["Records"].Fail("expected one result for each record");
    std::vector<std::size_t> failed;
    for (std::size_t index = 0; index < count; ++index) {
        if (!HasArrived(results[index])) failed.push_back(index);
    }
    return failed;
}

}  // namespace

RecordStream::RecordStream(const Region& region)
    : _api("kinesis", "Kinesis_20131202", region.region, sdk::Settings::Get().Endpoints["KinesisURL"]),
      _credentials(region),
      _streamName(region.streamName) {}

std::vector<std::size_t> RecordStream::PutRecords(std::span<const CachedEvent> events, const std::stop_token& stop) {
    Logs::Debug("Put Records Called", kTag);
    std::vector<std::size_t> failed;
    for (std::size_t first = 0; first < events.size(); first += kMostRecordsInRequest) {
        const auto batch = events.subspan(first, std::min(kMostRecordsInRequest, events.size() - first));
        // Batch indexes count from the batch's own start: with 1200 events, index 3 of the second
        // batch becomes 503.
        for (const std::size_t index : PutBatch(batch, stop)) failed.push_back(first + index);
    }
    return failed;
}

std::vector<std::size_t> RecordStream::PutBatch(std::span<const CachedEvent> events, const std::stop_token& stop) {
    std::string records;
    for (const CachedEvent& event : events) {
        if (Logs::IsDebugOn()) Logs::Debug("Putting event : " + event.json, kTag);
        records += fmt::format("{}{{{}}}", records.empty() ? "" : ",", MembersOf(event));
    }
    Logs::Debug("Record Formatted", "PutRecords");
    try {
        const Data answer = CallWithRetries("PutRecords", fmt::format(R"("Records":[{}])", records), stop);
        const std::vector<std::size_t> failed = FailedIndexesOf(answer, events.size());
        const std::size_t sent = events.size() - failed.size();
        Logs::Info(failed.empty()
                       ? fmt::format("All Records Successfully Sent : {}", sent)
                       : fmt::format("Failed Records: {} \nSuccessful Records Sent : {}", failed.size(), sent),
                   kTag);
        return failed;
    } catch (const std::runtime_error& error) {
        Logs::Warning(fmt::format("Failed Records Sent : {}", error.what()), "PutRecords");
        // Without a usable answer the whole batch counts as failed, though the service may have
        // stored it, so sending it again can produce duplicates. Later batches are still tried.
        std::vector<std::size_t> all(events.size());
        std::iota(all.begin(), all.end(), 0);
        return all;
    }
}

bool RecordStream::PutRecord(const CachedEvent& event, const std::stop_token& stop) {
    Logs::Debug("Put Record Called", kTag);
    try {
        const bool hasArrived = HasArrived(CallWithRetries("PutRecord", MembersOf(event), stop));
        Logs::Debug(hasArrived ? "Record Successfully Sent" : "Failed Record", kTag);
        return hasArrived;
    } catch (const std::runtime_error& error) {
        Logs::Warning(fmt::format("Failed Record Sent : {}", error.what()));
        return false;
    }
}

Data RecordStream::CallWithRetries(std::string_view operation, std::string_view members, const std::stop_token& stop) {
    using Kind = CloudError::Kind;
    const std::string body = fmt::format(R"({{"StreamName":{},{}}})", od::ToJson(_streamName), members);
    for (int retries = 0;; ++retries) {
        try {
            // The signature is requested inside the loop, so discarded keys are replaced on the
            // next attempt and a failure to fetch keys is retried as well.
            return _api.Call(operation, body, stop, _credentials.SignatureFor("kinesis", stop));
        } catch (const CloudError& error) {
            // Done before the check for the last attempt, so that the next request also starts
            // with new keys.
            if (error.kind == Kind::Unauthorised) _credentials.Discard();
            if (error.kind == Kind::Final || retries == kMostRetries) throw;
            const auto delay = error.kind == Kind::Throttled ? kThrottledRetryDelay : kRetryDelay;
            // The waits are 25, 50 and 100 ms, or 500, 1000 and 2000 ms when throttled. If `stop`
            // ends one, the service's last error goes to the caller.
            if (!Sleep(delay * (1 << retries), stop)) throw;
        }
    }
}

}  // namespace od::analytics
