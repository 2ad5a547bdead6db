#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.hpp"
#include "engine/net/http_worker.hpp"
#include "support/child_process.hpp"

namespace od::test {

/// A real record stream with one shard, in a process of its own on a free loopback port.
class Kinesalite {
public:
    struct Record {
        std::string partitionKey;
        std::string data;
    };

    /// Throws when tools/install_test_servers.sh has not been run.
    explicit Kinesalite(std::string streamName);

    const std::string& Url() const { return _url; }
    /// Any operation, on any thread; throws unless it succeeds.
    Data Call(std::string_view operation, std::string body);
    std::vector<Record> ReadAll();

private:
    std::string _streamName;
    ChildProcess _process;
    std::string _url;
    HttpWorker _http;
};

}  // namespace od::test
