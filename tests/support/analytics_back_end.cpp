/*
 * Plays the servers that the analytics client talks to, and reads back what the client has cached.
 * The constructor sets the replies, while `Document` and `SettingsPatch` build the JSON that leads
 * the client from its settings to the configuration and on to the other paths. `CachedEvents`
 * takes the other side: it flushes pending writes, then decrypts the cache files line by line.
 */
#include "support/analytics_back_end.hpp"

#include <fmt/core.h>

#include <set>

#include "engine/core/date_time.hpp"
#include "engine/core/strings.hpp"
#include "engine/storage/file_queue.hpp"
#include "engine/storage/files.hpp"
#include "sdk/core/identity/security_utils.hpp"
#include "sdk/core/settings.hpp"

namespace od::test {

AnalyticsBackEnd::AnalyticsBackEnd() {
    Answer("/config", {.body = Document()});
    Answer("/ping", {});
    Answer("/kinesis", {.body = R"({"FailedRecordCount": 0, "ShardId": "shardId-0"})"});
    // The counter lives inside the handler, so it starts anew with each back end. A GetId request
    // gets a fixed identity and leaves the counter alone; any other target is answered with fresh
    // credentials.
    Handle("/cognito", [issued = 0](const Request& request) mutable -> Reply {
        if (request.headers.at("x-amz-target").ends_with(".GetId"))
            return {.body = R"({"IdentityId": "eu-west-1:me"})"};
        // Counted before use: the first reply carries key1 and expires at 11:00 on the tests'
        // clock, the second carries key2 and expires at 12:00. The ".5" in the text makes the
        // expiry a fractional number.
        ++issued;
        return {.body = fmt::format(R"({{"Credentials": {{"AccessKeyId": "key{0}", "SecretKey": "hush{0}",
                                        "SessionToken": "hush-token{0}", "Expiration": {1}.5}}}})",
                                    issued, DateTime(2027, 3, 4, 10).AddHours(issued).UnixSeconds())};
    });
}

// `members` is pasted in after a comma, so it must hold at least one JSON member, without braces
// around it.
std::string AnalyticsBackEnd::Document(std::string_view members) const {
    return fmt::format(R"({{"regions": [{{"cloudPing": "{}", "region": "eu-west-1", "poolId": "eu-west-1:pool",
                                         "streamName": "{}"}}], {}}})",
                       HostOf(*this), kStreamName, members);
}

std::string AnalyticsBackEnd::SettingsPatch() const {
    return fmt::format(R"({{"Endpoints": {{"CONFIG_URL": "{}", "CognitoURL": "{}", "KinesisURL": "{}"}}}})",
                       Url("/config"), Url("/cognito"), Url("/kinesis"));
}

std::vector<LoopbackServer::Request> AnalyticsBackEnd::RequestsTo(std::string_view path) const {
    std::vector<Request> requests = Requests();
    // The path must match in full; "/config" does not select "/config/x".
    std::erase_if(requests, [path](const Request& request) { return request.path != path; });
    return requests;
}

std::string AnalyticsBackEnd::HostOf(const LoopbackServer& server) {
    // A "cloudPing" is a bare host, so the scheme is cut off.
    return ReplaceAll(server.Url(""), "http://", "");
}

std::filesystem::path EventCacheFolder(const std::filesystem::path& dataDir) {
    return dataDir / "QorvmetricsCache" / "Events";
}

std::vector<Data> CachedEvents(const std::filesystem::path& dataDir) {
    FileQueue::FlushAll();
    std::set<std::filesystem::path> files;
    // A directory is listed in no particular order. The set sorts the paths, so "oldest first"
    // relies on file names that sort by age. A missing folder throws.
    for (const auto& file : std::filesystem::directory_iterator(EventCacheFolder(dataDir))) files.insert(file);
    const std::string& passPhrase = sdk::Settings::Get().Secrets["EventCacheHash"];
    std::vector<Data> events;
    for (const auto& file : files) {
        const std::string text = ReadFile(file).value_or("");
        for (const std::string_view line : Split(text, '\n')) {
            // A line that cannot be decrypted throws here rather than being skipped, so a test
            // cannot miss a broken cache entry.
            if (!line.empty())
                events.push_back(Data::Parse(sdk::SecurityUtils::Decrypt(line, passPhrase).value(), "event"));
        }
    }
    return events;
}

std::vector<Data> CachedEvents(const std::filesystem::path& dataDir, std::string_view name) {
    std::vector<Data> events = CachedEvents(dataDir);
    std::erase_if(events, [name](const Data& event) {
        // The log type wins where there is one: an event named "a" with log type "b" is found as
        // "b" and not as "a". Without a log type, the event's name is compared.
        return event["event_data"].Or("log_type", event["event_name"].As<std::string>()) != name;
    });
    return events;
}

}  // namespace od::test
