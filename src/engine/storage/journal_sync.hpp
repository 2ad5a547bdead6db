#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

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
/// Commits of this thread that waited for another thread's hold on the journal, and for how long; with the calls that
/// handed their transaction over instead in `calls` of `HandedOverOfThisThread`.
DiskTally LockWaitsOfThisThread();
DiskTally HandedOverOfThisThread();

namespace storage {

/// The name of the file layer under every save database, which counts its syncs and writes by thread. Registered on
/// first use.
const char* CountedFiles();
/// Keys a database with the hash of `key`, as raw bytes: a pass phrase would need stretching, 50 ms at every start.
int Key(sqlite3* database, std::string_view key);

/// What the file layer did to a save database's file or journal.
struct FileChange {
    enum class Kind {
        Write,
        /// To the size in `offset`.
        Truncate,
        /// What was written to the file before this is on the disk once the sync that began here ends.
        SyncBegun,
        SyncEnded,
    };
    Kind kind;
    std::string file;
    std::int64_t offset = 0;
    std::string bytes;
};
/// While set, learns of every write, truncation and sync of the files under `CountedFiles`, on the thread that made it
/// and in the order in which they were made, so that what a power loss can leave may be rebuilt. Null stops it; unset,
/// it costs each call one load of a flag.
void RecordFileChanges(std::function<void(const FileChange&)> recorder);

}  // namespace storage

/// Brings a database's commits to the disk on a thread of its own, so that the connection that commits never waits for
/// the disk. The journal is folded into the file, which syncs both, a few seconds after the first commit that is not
/// on the disk yet, however many follow; then it is emptied and the emptying synced, so that no power loss can bring an
/// earlier run's frames back under the frames that the committing connection writes next, without a sync of its own.
/// A fold that commits came during leaves the journal as it is, and the next empties it all the same, folding the rest
/// while it holds the journal, so that steady play keeps it short.
/// From the end of the fold to the emptying, the committing connection cannot start the journal over itself. Stopping
/// joins the thread and leaves what is unsynced to the committing connection, which is still open.
class JournalSyncer {
public:
    static constexpr std::chrono::seconds kDelay{2};

    JournalSyncer(std::filesystem::path file, std::string key);
    ~JournalSyncer();
    JournalSyncer(const JournalSyncer&) = delete;
    JournalSyncer& operator=(const JournalSyncer&) = delete;

    /// Runs a transaction of the committing connection and has it synced in a while. Never waits: while the thread
    /// empties the journal, the transaction is handed to it and it runs it right after, in the order given, so a kill
    /// in the meantime costs it. Throws what the transaction throws, or what one handed over before throws again, and
    /// then keeps the transactions handed over for the next call.
    void Commit(std::function<void()> transaction);
    /// Runs what is still handed over, waiting for the thread if need be. Throws as `Commit`.
    void Flush();
    /// Keeps the thread from folding the journal while the committing connection does it itself.
    [[nodiscard]] std::unique_lock<std::mutex> HoldOff();
    /// Keeps the thread from running what was handed over on the committing connection, which may then be used for
    /// something else; waits for what it runs, and for an emptying under way.
    [[nodiscard]] std::unique_lock<std::mutex> HoldCommits();

private:
    void Run();
    /// False when the journal could not be folded into the file completely, for the next round.
    bool Fold();
    void Open();
    /// Runs what is handed over, while `committing` holds `_committing`, and releases it only once none is left.
    void RunHandedOver(std::unique_lock<std::mutex>& committing);
    /// Puts back what is not run yet when one fails, before what was handed over since, and throws what it threw.
    void RunInOrder(std::vector<std::function<void()>> transactions);
    void NoteUnsynced();
    /// Logs the first of a spell of failures.
    void Failed(const std::string& what);

    std::filesystem::path _file;
    std::string _key;
    sqlite3* _database = nullptr;
    /// Reads while the journal is folded, so that the committing connection appends to it rather than starting it
    /// over in place, which would want a sync of the new journal's header.
    sqlite3* _reader = nullptr;

    /// Held by a commit and by emptying the journal, so that a journal is emptied only while all its frames are in the
    /// file, and that nothing is written into it until the emptying is on the disk.
    std::mutex _committing;
    /// Held while the journal is folded.
    std::mutex _folding;
    /// The last fold met a commit that came meanwhile and left the journal as it was.
    bool _hasMissedEmptying = false;
    std::mutex _handing;
    /// Handed over while the thread held `_committing`, in order; guarded by `_handing`.
    std::vector<std::function<void()>> _handedOver;
    bool _isFailing = false;
    /// What was handed over failed, and has not been written since: told once, not at every round.
    std::atomic<bool> _isHandedOverFailing = false;

    std::mutex _state;
    std::condition_variable _wake;
    /// When the first commit that is not on the disk was made.
    std::optional<std::chrono::steady_clock::time_point> _unsyncedSince;
    bool _isStopping = false;
    std::thread _thread;
};

}  // namespace od
