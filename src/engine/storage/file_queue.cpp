#include "engine/storage/file_queue.hpp"

#include <atomic>
#include <exception>
#include <set>
#include <system_error>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/storage/files.hpp"

namespace od {
namespace {

thread_local std::uint64_t appendsOfThisThread = 0;
std::atomic<std::uint64_t> allAppends = 0;

struct Queues {
    std::mutex mutex;
    std::set<FileQueue*> all;
};
Queues& TheQueues() {
    static Queues queues;
    return queues;
}

}  // namespace

FileQueue::FileQueue() : _thread([this] { Work(); }) {
    Queues& queues = TheQueues();
    const std::scoped_lock lock(queues.mutex);
    queues.all.insert(this);
}

FileQueue::~FileQueue() {
    {
        Queues& queues = TheQueues();
        const std::scoped_lock lock(queues.mutex);
        queues.all.erase(this);
    }
    {
        const std::scoped_lock lock(_mutex);
        _isEnding = true;
    }
    _changed.notify_all();
    _thread.join();
}

void FileQueue::Run(Job job) {
    {
        const std::scoped_lock lock(_mutex);
        _jobs.push_back(std::move(job));
        ++_queued;
    }
    _changed.notify_all();
}

void FileQueue::Flush() {
    if (std::this_thread::get_id() == _thread.get_id()) return;
    std::unique_lock lock(_mutex);
    const std::uint64_t awaited = _queued;
    _changed.wait(lock, [&] { return _done >= awaited; });
}

void FileQueue::FlushAll() {
    Queues& queues = TheQueues();
    const std::scoped_lock lock(queues.mutex);
    for (FileQueue* queue : queues.all) queue->Flush();
}

void FileQueue::Work() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _isEnding || !_jobs.empty(); });
        if (_jobs.empty()) return;
        const Job job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        try {
            job();
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
        lock.lock();
        ++_done;
        _changed.notify_all();
    }
}

void FileQueue::Append(const std::filesystem::path& file, std::string_view bytes, std::uintmax_t bound) {
    ++appendsOfThisThread;
    ++allAppends;
    if (bound != UINTMAX_MAX) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(file, error);
        if (!error && size + bytes.size() > bound && size > 0) {
            std::filesystem::path older = file;
            older += ".1";
            Rename(file, older);
        }
    }
    AppendToFile(file, bytes);
}

std::uint64_t FileQueue::AppendsOfThisThread() {
    return appendsOfThisThread;
}

std::uint64_t FileQueue::Appends() {
    return allAppends;
}

}  // namespace od
