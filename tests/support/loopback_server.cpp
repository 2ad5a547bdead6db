/*
 * Serves HTTP from a background thread and passes GET, POST, PUT and DELETE requests to one
 * function, which records the request and looks up the reply by path. One mutex guards the
 * handlers, the recorded requests and the end flag, between the test's thread and the server's.
 * The destructor first wakes the delayed replies, then stops the server and joins its thread.
 */
#include "support/loopback_server.hpp"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/strings.hpp"

namespace od::test {

struct LoopbackServer::State {
    void Serve(const httplib::Request& received, httplib::Response& response) {
        Request request{.method = received.method, .path = received.path, .body = received.body};
        // A map keeps the first value of a repeated name: `a=1&a=2` gives "1".
        request.query.insert(received.params.begin(), received.params.end());
        for (const auto& [name, value] : received.headers) request.headers.emplace(ToLower(name), value);

        std::unique_lock lock(mutex);
        // Recorded before the handler runs, so a handler that asks for the requests also sees its
        // own.
        requests.push_back(request);
        const auto handler = handlers.find(request.path);
        const Reply reply = handler == handlers.end() ? Reply{.status = 404} : handler->second(request);
        // The wait gives up the mutex, so other requests are served during a delay. That is why
        // the reply is a copy: its handler may be replaced meanwhile.
        ending.wait_for(lock, reply.delay, [this] { return isEnding; });

        response.status = reply.status;
        response.body = reply.body;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::recursive_mutex mutex;  // a handler may ask for the requests
    std::condition_variable_any ending;
    bool isEnding = false;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    httplib::Server& server = _state->server;
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        _state->Serve(request, response);
    };
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    server.set_keep_alive_max_count(1);  // an idle connection would hold up the end
    _state->port = server.bind_to_any_port("127.0.0.1");
    if (_state->port < 0) throw std::runtime_error("no free port");
    _state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Under the lock, a reply cannot check the flag, miss the change and then sleep through
        // the notification.
        const std::scoped_lock lock(_state->mutex);
        _state->isEnding = true;
    }
    _state->ending.notify_all();
    _state->server.stop();
    _state->thread.join();
}

void LoopbackServer::Handle(const std::string& path, Handler handler) {
    const std::scoped_lock lock(_state->mutex);
    _state->handlers[path] = std::move(handler);
}

void LoopbackServer::Answer(const std::string& path, Reply reply) {
    Handle(path, [reply = std::move(reply)](const Request&) { return reply; });
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

}  // namespace od::test
