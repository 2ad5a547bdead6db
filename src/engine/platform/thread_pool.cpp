/*
 * Runs queued jobs, oldest first, on at most four threads; one mutex guards the queue, the threads
 * and the idle count.
 */
#include "engine/platform/thread_pool.hpp"

#include "engine/core/log.hpp"

namespace od {

void ThreadPool::Run(Job job) {
    constexpr std::size_t kMostThreads = 4;
    const std::scoped_lock lock(_mutex);
    if (_stop.stop_requested()) return;
    _jobs.push_back(std::move(job));
    // A notified thread counts as idle until it wakes, so the queue's length is compared: with 1
    // idle and 2 jobs queued, another thread starts.
    if (_jobs.size() > _idleThreads && _threads.size() < kMostThreads) {
        _threads.emplace_back([this] { Work(_stop.get_token()); });
    }
    _jobAdded.notify_one();
}

void ThreadPool::Close() {
    _stop.request_stop();
    // Declared before the lock and so destroyed after it: the joins happen with the mutex free,
    // which the workers need to finish.
    std::vector<std::jthread> joinedOnReturn;
    const std::scoped_lock lock(_mutex);
    joinedOnReturn.swap(_threads);
    _jobs.clear();
}

void ThreadPool::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (true) {
        ++_idleThreads;
        _jobAdded.wait(lock, stop, [this] { return !_jobs.empty(); });
        --_idleThreads;
        if (stop.stop_requested()) return;
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        // The exchange frees the job's captures when it ends, while the mutex is still released.
        RunLogged("a background job", [&] { std::exchange(job, {})(stop); });
        lock.lock();
    }
}

}  // namespace od
