#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

#include "engine/net/http.hpp"
#include "engine/scene/engine.hpp"

namespace od {

class HttpWorker;

/// Sends HTTP requests from one background thread: `Use<HttpClient>()`. Certificates are checked, nothing is retried
/// and nothing is logged. From quit on, every request is cancelled at once.
class HttpClient final : public System {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient() override;

    /// Calls `done` once, on the main thread, at the start of a later frame. When `owner` ends or the handle is stopped
    /// first, the request is aborted and nothing is called.
    ActivityHandle Send(Scope& owner, HttpRequest request, Callback done);
    /// For worker threads, which get the client from the main thread. Answers `Cancelled` promptly on `stop` or quit.
    HttpResponse SendBlocking(HttpRequest request, std::stop_token stop = {});

    /// Of both forms; any thread.
    int RequestsUnderWay() const;
    /// While offline, new requests fail at once, as in flight mode.
    void SetOffline(bool offline);
    /// Cancels what is under way and whatever is sent afterwards.
    void Close();

    void OnPhase(Phase phase) override;

private:
    class Pending;

    std::unique_ptr<HttpWorker> _worker;
    std::vector<std::shared_ptr<Pending>> _pending;
};

}  // namespace od
