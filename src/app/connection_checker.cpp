/*
 * Asks one address over and over whether the network answers, and announces when the answer flips.
 * The fetched remote config starts the loop: each finished probe starts a wait, and the end of the
 * wait starts the next probe. A refresh request adds a single probe outside that loop. Requests
 * and wait both belong to `_probes`, which a no-ads purchase clears.
 */
#include "app/connection_checker.hpp"

#include <utility>

#include "app/common/app_log.hpp"
#include "app/signals/app_signals.hpp"
#include "app/signals/feature_signals.hpp"
#include "engine/core/log.hpp"
#include "engine/net/http_client.hpp"
#include "sdk/core/qorv_premium.hpp"
#include "sdk/core/settings.hpp"

namespace od {
namespace {

constexpr std::chrono::seconds kProbeTimeout{15};

const std::string& ProbeUrl() {
    return sdk::Settings::Get().Endpoints["ConnectionProbeURL"];
}

bool IsProbingOn() {
    return ConnectionCheckerRemoteConfig::IsCheckConnection && !ProbeUrl().empty();
}

}  // namespace

void ConnectionChecker::OnCreate() {
    Listen<RemoteConfigFetched>([this] { StartProbing(); });
    Listen<RefreshConnectionStatus>([this] { TryToUpdateInternetConnection(); });
    Listen<NoAdsPurchased>([this] { HandleNoAdsPurchased(); });
}

void ConnectionChecker::StartProbing() {
    if (!IsProbingOn() || sdk::QorvPremium::IsPremium()) return;
    // Assumes a connection before the first answer, without a signal: a first success then
    // announces nothing, and a first failure announces false.
    _isInternetConnectionActive = true;
    ProbeAndRepeat();
}

void ConnectionChecker::ProbeAndRepeat() {
    Probe([this] { _probes.Start(AwaitNextProbe()); });
}

Routine ConnectionChecker::AwaitNextProbe() {
    co_await RealSeconds(ConnectionCheckerRemoteConfig::CheckInternetFrequency);
    if (sdk::QorvPremium::IsPremium()) {
        Send<InternetStateChanged>(true);
    } else {
        ProbeAndRepeat();
    }
}

void ConnectionChecker::TryToUpdateInternetConnection() {
    // Tests first whether probing is on, because an answer is what resets the flag. While it is
    // set, further refresh requests are dropped.
    if (IsProbingOn() && !std::exchange(_checkingConnection, true)) Probe({});
}

void ConnectionChecker::HandleNoAdsPurchased() {
    _probes.Clear();
    _isInternetConnectionActive = true;
    Send<InternetStateChanged>(true);
}

void ConnectionChecker::Probe(Action then) {
    HttpRequest request;
    request.url = ProbeUrl();
    request.timeout = kProbeTimeout;
    Use<HttpClient>().Send(
        _probes, request, [this, url = request.url, then = std::move(then)](const HttpResponse& response) {
            if (response.outcome == HttpOutcome::Cancelled) return;
            // An answer that is too large or cannot be decoded has still come over the network.
            const bool connected = response.Ok() || response.outcome == HttpOutcome::DataError;
            AppLog::Debug(connected ? "Connected to internet" : "Internet connection error",
                          "ForceInternetStateUpdate");
            // The exchange runs on failures alone. The first one swaps an empty string for the
            // address and logs; the next finds the same address and stays quiet.
            if (!connected && std::exchange(_failingUrl, url) != url) {
                Log::Warning("The connection probe at {} failed, and play waits for a connection: {}", UrlForLog(url),
                             response.error.empty() ? fmt::format("status {}", response.status) : response.error);
            }
            if (connected) _failingUrl.clear();
            if (then) then();
            // Stores the new state before sending, so a listener that asks
            // `IsInternetConnectionActive` gets the announced value.
            if (std::exchange(_isInternetConnectionActive, connected) != connected)
                Send<InternetStateChanged>(connected);
            _checkingConnection = false;
        });
}

}  // namespace od
