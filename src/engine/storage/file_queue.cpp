#include "engine/storage/file_queue.hpp"

#include <atomic>
#include <exception>
#include <fstream>
#include <set>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/storage/files.hpp"

namespace od {
namespace {

namespace fs = std::filesystem;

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

/// The whole lines among the last `bound` bytes of a file of more than `bound`.
std::string NewestLines(const fs::path& file, std::uintmax_t size, std::uintmax_t bound) {
    std::ifstream input(file, std::ios::binary);
    // With the byte before, which tells whether they begin with a whole line.
    input.seekg(static_cast<std::streamoff>(size - bound - 1));
    std::string tail(bound + 1, '\0');
    input.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    if (!input) throw StorageError(fmt::format("{} cannot be read", file.string()));
    const std::size_t cut = tail.find('\n');
    return cut == std::string::npos ? std::string() : tail.substr(cut + 1);
}

/// `file` becomes `<name>.1` in place of the one before. Neither name is synced: no line of a log is, so a crash
/// costs its newest lines either way, and a sync beside a busy disk would hold up every line queued behind it.
void Rotate(const fs::path& file, std::uintmax_t size, std::uintmax_t bound) {
    fs::path older = file;
    older += ".1";
    std::error_code error;
    if (size <= bound) {
        fs::rename(file, older, error);
        if (error) throw StorageError(fmt::format("{} cannot be renamed: {}", file.string(), error.message()));
        return;
    }
    // Written by a build that bounded no log: kept whole, it would hold many times what the two may.
    const std::string newest = NewestLines(file, size, bound);
    // Made beside it and put in place of the one before, so that a kill at any step leaves that one or the new one,
    // and the whole log, which the next append starts over again.
    fs::path draft = older;
    draft += ".new";
    fs::remove(draft, error);
    AppendToFile(draft, newest);
    fs::rename(draft, older, error);
    if (error) throw StorageError(fmt::format("{} cannot be renamed: {}", draft.string(), error.message()));
    if (!fs::remove(file, error) && error) {
        throw StorageError(fmt::format("{} cannot be removed: {}", file.string(), error.message()));
    }
    Log::Warning("{} had grown to {} bytes, past the {} that it is kept under; its newest {} bytes are kept in {}",
                 file.string(), size, bound, newest.size(), older.string());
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
        if (!error && size + bytes.size() > bound && size > 0) Rotate(file, size, bound);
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
