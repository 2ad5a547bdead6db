#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string_view>
#include <thread>

namespace od {

/// File calls that no frame should wait for, such as the services' logs, made one after another in the order given on
/// a thread of its own: `Use<FileQueue>()`. A job runs within milliseconds unless the disk is slow; a kill loses the
/// jobs still queued, which is what the last frames or so asked for. Ending runs what is queued.
class FileQueue {
public:
    using Job = std::function<void()>;

    FileQueue();
    FileQueue(const FileQueue&) = delete;
    FileQueue& operator=(const FileQueue&) = delete;
    ~FileQueue();

    /// Any thread. What the job throws is logged.
    void Run(Job job);
    /// Waits for every job queued before it, for tests and readers in the same process. At once on the queue's thread.
    void Flush();
    /// `Flush` of every queue in the process, for tests that read what the game wrote.
    static void FlushAll();

    /// Appends through the file layer, as `AppendToFile`, counted by thread, so that a test can tell that a frame made
    /// none; when the file would grow past `bound` bytes, it first becomes `<name>.1` in place of the last one, so the
    /// two together stay under twice the bound. Of a file already past the bound, such as an older build's, only the
    /// newest whole lines within the bound become `<name>.1`, with a log line. Nothing is synced, as no append is.
    /// Throws `StorageError`.
    static void Append(const std::filesystem::path& file, std::string_view bytes, std::uintmax_t bound = UINTMAX_MAX);
    /// The calls to `Append` made by this thread.
    static std::uint64_t AppendsOfThisThread();
    /// Made by all threads.
    static std::uint64_t Appends();

private:
    void Work();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _jobs;
    /// Jobs taken and ended, and taken.
    std::uint64_t _done = 0, _queued = 0;
    bool _isEnding = false;
    std::thread _thread;
};

}  // namespace od
