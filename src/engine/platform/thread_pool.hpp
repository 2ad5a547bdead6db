#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace od {

/// A few background threads, started as they are needed: `Use<ThreadPool>()`. Results return by `Engine::Post`.
class ThreadPool {
public:
    /// The token asks the job to finish, as the pool is ending. An exception is logged.
    using Job = std::function<void(std::stop_token)>;

    ThreadPool() = default;
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;
    ~ThreadPool() { Close(); }

    /// Any thread.
    void Run(Job job);
    /// Waits for the running jobs and drops the others, now and from now on. The game does this before it tears the
    /// scene down.
    void Close();

private:
    void Work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _jobAdded;
    std::deque<Job> _jobs;
    std::size_t _idleThreads = 0;
    std::stop_source _stop;
    std::vector<std::jthread> _threads;
};

}  // namespace od
