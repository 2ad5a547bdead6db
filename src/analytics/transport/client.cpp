/*
 * Brings up the connection to the analytics back end in three steps: it fetches the configuration
 * with repeated tries, probes the listed regions, and opens a record stream to the chosen one. The
 * steps are routines that report through pointers to their caller's variables, which must live
 * until the routine ends. Failures are logged, not thrown, so the caller learns the result from
 * Initialized.
 */
#include "analytics/transport/client.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "analytics/qorvmetrics_logs.hpp"
#include "analytics/transport/record_stream.hpp"
#include "engine/net/http_client.hpp"
#include "engine/storage/crypto.hpp"

namespace od::analytics {
namespace {

using namespace std::chrono_literals;
using Logs = QorvmetricsLogs;
using Answer = std::optional<HttpResponse>;

constexpr int kMaxTryCount = 8;
constexpr int kTryDelayMillis = 100;
constexpr auto kConfigTimeout = 100s;
constexpr auto kProbeTimeout = 1s;
constexpr std::size_t kProbeTokenLength = 8;
constexpr std::string_view kProbeTokenAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

void WarnOfFailure(std::string_view step, std::string_view message) {
    Logs::Warning(fmt::format("{} failed -> message : {}", step, message), step);
}

/// `answer` must outlive `owner`.
void Get(Scope& owner, const std::string& url, std::chrono::milliseconds timeout, Answer& answer) {
    Use<HttpClient>().Send(owner, {.url = url, .timeout = timeout},
                           [&answer](const HttpResponse& response) { answer = response; });
}

/// Nothing when another try may do better; throws when none will.
std::optional<AnalyticsConfig> ReadConfigAnswer(const HttpResponse& answer) {
    // A timeout throws and so ends the tries, as does a body that cannot be parsed. A missing
    // status, a status outside 200 to 299 or a JSON null gives nothing, and the fetch tries again.
    if (answer.timedOut) throw std::runtime_error(answer.error);
    if (answer.status == 0) WarnOfFailure("GetAnalyticsConfigAsync", answer.error);
    if (!answer.Ok() || answer.status / 100 != 2) return std::nullopt;
    const Data document = Data::Parse(answer.body, "the analytics configuration");
    return document.IsNull() ? std::nullopt : std::optional(AnalyticsConfig::Read(document));
}

Routine FetchAnalyticsConfig(std::string url, std::optional<AnalyticsConfig>* config) {
    constexpr std::string_view kStep = "FetchAnalyticsConfigAsync";
    if (url.empty()) co_return WarnOfFailure(kStep, "No address is set");

    // Not the game's generator, whose draws must not depend on the network.
    Random jitter(std::hash<std::string>()(crypto::NewUuid()));
    for (int tries = 0; tries < kMaxTryCount; ++tries) {
        // Declared before the scope, so it is destroyed after it and the callback's reference
        // stays valid.
        Answer answer;
        Scope request;
        Get(request, url, kConfigTimeout, answer);
        co_await Until([&answer] { return answer.has_value(); });
        try {
            *config = ReadConfigAnswer(*answer);
        } catch (const std::exception& error) {
            co_return WarnOfFailure(kStep, error.what());
        }
        if (*config) co_return;
        // The longest wait doubles with each try, from 100 ms after the first to 12800 ms after
        // the eighth. After the third it is 400 ms, and the draw is taken from 360 to 400, so that
        // clients which failed together spread out.
        const int longestMillis = kTryDelayMillis << tries;
        co_await RealSeconds(jitter.Range(longestMillis * 9 / 10, longestMillis) / 1000.0);
    }
}

/// Any status counts: the probe only asks who answers first.
bool HasFailed(const Answer& answer) {
    // Reads through the optional, so the answer must have arrived.
    return answer->status == 0 || answer->timedOut;
}

/// Chooses the region that answers first, unless a probe before it in the list fails: then the first of the list.
Routine PingRegions(std::vector<Region> regions, std::size_t* chosen) {
    // Sized once and never resized, because each callback holds a reference to its own element.
    std::vector<Answer> answers(regions.size());
    Scope requests;
    const std::string token = crypto::RandomText(kProbeTokenLength, kProbeTokenAlphabet);
    for (std::size_t index = 0; index < regions.size(); ++index) {
        Get(requests, fmt::format("http://{}/ping?m={}", regions[index].cloudPing, token), kProbeTimeout,
            answers[index]);
    }
    // With no regions this would wait forever; Initialize checks for an empty list first.
    co_await Until([&answers] { return std::ranges::any_of(answers, &Answer::has_value); });

    // Several may have come within one frame.
    const auto quickest = std::ranges::min_element(
        answers, {}, [](const Answer& answer) { return answer ? answer->elapsed : std::chrono::milliseconds::max(); });
    // A probe still under way counts as the longest possible time, so it cannot win here.
    const std::string& winningHost = regions[quickest - answers.begin()].cloudPing;
    // Walks the list up to the winner and waits for each probe before it. If the second region
    // answers first, the loop waits for the first region: success there moves on and chooses index
    // 1, failure chooses index 0. The loop needs no bound, since it stops at the winner's own
    // entry at the latest.
    for (std::size_t index = 0;; ++index) {
        // When the quickest answer is itself a failure, it is examined at once and the first
        // region is taken without waiting for the others.
        const Answer& examined = HasFailed(*quickest) ? *quickest : answers[index];
        co_await Until([&examined] { return examined.has_value(); });
        if (HasFailed(examined)) {
            *chosen = 0;
            co_return WarnOfFailure("PingRegionsAsync", examined->error);
        }
        if (regions[index].cloudPing == winningHost) {
            *chosen = index;
            co_return;
        }
    }
}

}  // namespace

Client::Client() = default;
// Defined here because the unique_ptr needs the complete RecordStream type to destroy it.
Client::~Client() = default;

Routine Client::Initialize(sdk::QVTrackingEnvironment environment) {
    constexpr std::string_view kTag = "Client";
    const sdk::SettingsTexts& endpoints = sdk::Settings::Get().Endpoints;
    const bool isProduction = environment == sdk::QVTrackingEnvironment::Production;
    const std::string& url = endpoints[isProduction ? "CONFIG_URL" : "DEV_CONFIG_URL"];
    co_await FetchAnalyticsConfig(url, &_config);
    if (!_config || _config->regions.empty()) co_return Logs::Warning("Couldn't fetch AnalyticsConfig", kTag);

    std::size_t chosen = 0;
    // The routine gets its own copy of the list, while the chosen index is written back into this
    // frame.
    co_await PingRegions(_config->regions, &chosen);
    const Region& region = _config->regions[chosen];
    _config->bestRegion = region.region;
    Logs::Info(fmt::format("region : {}\ncloudPing : {}\npoolId : {}", region.region, region.cloudPing, region.poolId),
               kTag);
    // Comes last, since a stream that exists is what Initialized reports.
    _stream = std::make_unique<RecordStream>(region);
}

}  // namespace od::analytics
