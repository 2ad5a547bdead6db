#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

struct sqlite3;

namespace od {

/// Calls into the system's files of a save database, and the time they took.
struct DiskTally {
    int calls = 0;
    std::chrono::nanoseconds spent{};
};

/// Of every database that `RecordStore` opened in this process, since it began. A sync waits for the disk; a write
/// waits only for the system, which may make it wait for the disk when that is busy.
DiskTally SyncsOfThisThread();
DiskTally SyncsOfOtherThreads();
DiskTally WritesOfThisThread();

namespace storage {

/// The name of the file layer under every save database, which counts its syncs and writes by thread. Registered on
/// first use.
const char* CountedFiles();
/// Keys a database with the hash of `key`, as raw bytes: a pass phrase would need stretching, 50 ms at every start.
int Key(sqlite3* database, std::string_view key);

}  // namespace storage

/// Brings a database's commits to the disk on a thread of its own, so that the connection that commits never waits for
/// the disk. The journal is folded into the file, which syncs both, a few seconds after the first commit that is not
/// on the disk yet, however many follow; then it is emptied, so that the committing connection starts it over without
/// a sync. Stopping joins the thread and leaves what is unsynced to the committing connection, which is still open.
class JournalSyncer {
public:
    static constexpr std::chrono::seconds kDelay{2};

    JournalSyncer(std::filesystem::path file, std::string key);
    ~JournalSyncer();
    JournalSyncer(const JournalSyncer&) = delete;
    JournalSyncer& operator=(const JournalSyncer&) = delete;

    /// Runs a transaction of the committing connection and has it synced in a while. Never waits for a sync: at most
    /// for the thread to empty a journal whose every frame is already in the file.
    void Commit(const std::function<void()>& transaction);
    /// Keeps the thread from folding the journal while the committing connection does it itself.
    [[nodiscard]] std::unique_lock<std::mutex> HoldOff();

private:
    void Run();
    /// False when the journal could not be folded into the file completely, for the next round.
    bool Fold(std::uint64_t commits);
    void Open();

    std::filesystem::path _file;
    std::string _key;
    sqlite3* _database = nullptr;

    /// Held by a commit and by emptying the journal, so that a journal is emptied only while all its frames are in the
    /// file, which costs no sync.
    std::mutex _committing;
    /// Held while the journal is folded.
    std::mutex _folding;
    std::atomic<std::uint64_t> _commits = 0;

    std::mutex _state;
    std::condition_variable _wake;
    /// When the first commit that is not on the disk was made.
    std::optional<std::chrono::steady_clock::time_point> _unsyncedSince;
    bool _isStopping = false;
    std::thread _thread;
};

}  // namespace od
