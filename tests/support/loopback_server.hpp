#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace od::test {

/// A real HTTP server on a free port of 127.0.0.1 that records what it is asked.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// Decoded.
        std::map<std::string, std::string> query;
        /// By lower-case name.
        std::map<std::string, std::string> headers;
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
        /// Cut short when the server ends.
        std::chrono::milliseconds delay{};
    };
    /// Runs on the server's threads, one call at a time.
    using Handler = std::function<Reply(const Request&)>;

    /// Answers 404 for a path that has no handler.
    LoopbackServer();
    ~LoopbackServer();

    /// For every method; replaces the path's earlier handler.
    void Handle(const std::string& path, Handler handler);
    void Answer(const std::string& path, Reply reply);

    std::string Url(const std::string& path = "/") const;
    /// All so far, oldest first.
    std::vector<Request> Requests() const;

    /// An address that refuses connections.
    static std::string DeadUrl() { return "http://127.0.0.1:1/"; }

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace od::test
