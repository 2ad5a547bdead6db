#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/http.hpp"

namespace od {

/// A request on its way between its sender and the network thread.
struct HttpExchange {
    HttpRequest request;
    /// The sender's once `finished` is set.
    HttpResponse response;
    std::atomic<bool> finished = false;
    std::atomic<bool> aborted = false;
};

/// The network thread behind `HttpClient`, started by the first request. May be called on any thread.
class HttpWorker {
public:
    HttpWorker() = default;
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;
    ~HttpWorker();

    /// A request that cannot be sent comes back finished.
    std::shared_ptr<HttpExchange> Submit(HttpRequest request);
    void Abort(HttpExchange& exchange);
    void Await(const HttpExchange& exchange);
    void Close();

    int UnderWay() const { return _underWay; }
    void SetOffline(bool offline) { _offline = offline; }

private:
    void Run();
    void Finish(HttpExchange& exchange, HttpResponse response);

    std::mutex _mutex;
    std::condition_variable _exchangeFinished;
    std::vector<std::shared_ptr<HttpExchange>> _submitted;
    bool _closed = false;
    std::atomic<bool> _offline = false;
    std::atomic<int> _underWay = 0;
    /// libcurl's handle for the set of transfers.
    void* _multi = nullptr;
    std::thread _thread;
};

}  // namespace od
