/*
 * Bridges the main thread and the HTTP worker. Send queues a Pending that OnPhase polls in the
 * Input phase, so callbacks run on the main thread, while SendBlocking sleeps in the calling
 * thread until the worker finishes the exchange.
 */
#include "engine/net/http_client.hpp"

#include "engine/core/log.hpp"
#include "engine/net/http_worker.hpp"

namespace od {

/// A request whose answer the main thread waits for.
class HttpClient::Pending final : public Activity {
public:
    Pending(HttpWorker& worker, HttpRequest request, Callback done)
        : Activity(Kind::Request),
          _worker(worker),
          _exchange(worker.Submit(std::move(request))),
          _done(std::move(done)) {}

    void DeliverIfFinished() {
        if (!IsActive() || !_exchange->finished) return;
        // Cancel comes before the callback so that this request already counts as over while it
        // runs, and the callback is moved out first because OnCancelled clears it.
        const Callback done = std::move(_done);
        Cancel();
        if (done) RunLogged("an HTTP callback", [&] { done(_exchange->response); });
    }

private:
    void OnCancelled() override {
        _worker.Abort(*_exchange);
        _done = nullptr;
    }

    HttpWorker& _worker;
    std::shared_ptr<HttpExchange> _exchange;
    Callback _done;
};

HttpClient::HttpClient() : _worker(std::make_unique<HttpWorker>()) {
    Listen(Engine::Current().AfterQuit, [this] { Close(); });
}

HttpClient::~HttpClient() {
    for (const auto& pending : _pending) pending->Cancel();  // their owners may outlive the worker
}

ActivityHandle HttpClient::Send(Scope& owner, HttpRequest request, Callback done) {
    _pending.push_back(std::make_shared<Pending>(*_worker, std::move(request), std::move(done)));
    return owner.Own(_pending.back());
}

HttpResponse HttpClient::SendBlocking(HttpRequest request, std::stop_token stop) {
    const auto exchange = _worker->Submit(std::move(request));
    // A stop requested before this line runs the abort at once, which is why the exchange is
    // submitted first. The worker then finishes it, so Await returns on a stop too.
    const std::stop_callback abortOnStop(stop, [&] { _worker->Abort(*exchange); });
    _worker->Await(*exchange);
    return std::move(exchange->response);
}

int HttpClient::RequestsUnderWay() const {
    return _worker->UnderWay();
}

void HttpClient::SetOffline(bool offline) {
    _worker->SetOffline(offline);
}

void HttpClient::Close() {
    _worker->Close();
}

void HttpClient::OnPhase(Phase phase) {
    if (phase != Phase::Input) return;
    // What a callback sends waits for the next frame, so that retrying a request that fails at once cannot spin.
    for (std::size_t index = 0, count = _pending.size(); index < count; ++index) _pending[index]->DeliverIfFinished();
    // Removal waits until the loop is over, since callbacks may append to the list.
    std::erase_if(_pending, [](const auto& pending) { return !pending->IsActive(); });
}

}  // namespace od
