#pragma once

#include <atomic>
#include <chrono>
#include <stop_token>
#include <string>
#include <thread>

#include "engine/scene/scope.hpp"

namespace od::analytics {

class FileSystemEventCacher;
class RecordStream;

/// Uploads the cached events in rounds, from its creation to its end. A round runs on a thread of its own; the wait
/// between two is counted by the frames. Ending aborts a request under way, whose events stay in the cache.
class AmazonEventTracker {
public:
    /// The cache and the stream must outlive the tracker.
    AmazonEventTracker(FileSystemEventCacher& cache, RecordStream& stream, std::chrono::milliseconds waitInterval);

private:
    Routine StartFlushing(std::chrono::milliseconds waitInterval);
    void RetrieveAndSendEvents(const std::stop_token& stop);
    void SendAndDeleteFile(const std::string& fileName, const std::stop_token& stop);

    FileSystemEventCacher& _cache;
    RecordStream& _stream;
    std::atomic<bool> _isRoundOver = true;
    std::jthread _round;
    Scope _scope;
};

}  // namespace od::analytics
