#include "engine/storage/journal_sync.hpp"

#define SQLITE_HAS_CODEC
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <array>
#include <map>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/storage/crypto.hpp"
#include "engine/storage/files.hpp"

namespace od {
namespace {

using Stopwatch = std::chrono::steady_clock;

enum class Call { Sync, Write, LockWait, HandOver };

struct Tallies {
    std::mutex mutex;
    std::map<std::pair<std::thread::id, Call>, DiskTally> byThread;
};

Tallies& AllTallies() {
    static Tallies tallies;
    return tallies;
}

template <class Action>
int Timed(Call kind, const Action& action) {
    const auto start = Stopwatch::now();
    const int result = action();
    const auto spent = Stopwatch::now() - start;
    Tallies& tallies = AllTallies();
    const std::lock_guard lock(tallies.mutex);
    DiskTally& tally = tallies.byThread[{std::this_thread::get_id(), kind}];
    ++tally.calls;
    tally.spent += spent;
    return result;
}

// The file layer: the system's own, with every sync timed.

struct CountedFile {
    sqlite3_file base;
    sqlite3_file* real;
    bool isJournal;
    /// The database library keeps it until the file is closed.
    const char* name;
};

struct Recorder {
    std::atomic<bool> isOn = false;
    std::mutex mutex;
    std::function<void(const storage::FileChange&)> record;
};

Recorder& TheRecorder() {
    static Recorder recorder;
    return recorder;
}

/// Under the recorder's lock with the call itself, so that the order recorded is the order made.
template <class Action>
int Recorded(sqlite3_file* file, storage::FileChange::Kind kind, std::int64_t offset, std::string_view bytes,
             const Action& action) {
    Recorder& recorder = TheRecorder();
    if (!recorder.isOn.load(std::memory_order_relaxed)) return action();
    const std::lock_guard lock(recorder.mutex);
    const int result = action();
    const char* name = reinterpret_cast<CountedFile*>(file)->name;
    if (result == SQLITE_OK && recorder.record)
        recorder.record({.kind = kind, .file = name ? name : "", .offset = offset, .bytes = std::string(bytes)});
    return result;
}

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<CountedFile*>(file)->real;
}

sqlite3_vfs* Real(sqlite3_vfs* vfs) {
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

int Sync(sqlite3_file* file, int flags) {
    using enum storage::FileChange::Kind;
    // Not under the recorder's lock, which would hold every other thread's writes while the disk is busy.
    Recorded(file, SyncBegun, 0, {}, [] { return SQLITE_OK; });
    const int result = Timed(Call::Sync, [&] { return Real(file)->pMethods->xSync(Real(file), flags); });
    return result == SQLITE_OK ? Recorded(file, SyncEnded, 0, {}, [] { return SQLITE_OK; }) : result;
}

/// A journal's header that is written over frames of an earlier run must reach the disk before the new frames do, or a
/// power loss could bring the old frames back over newer pages. A connection that leaves its syncs to another thread
/// does not sync it; that thread empties the journal once its frames are all in the file, and keeps the connection
/// from starting it over in between, so this is left for a journal that could not be emptied.
int Write(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
    sqlite3_file* real = Real(file);
    sqlite3_int64 size = 0;
    const bool isStartingOver = reinterpret_cast<CountedFile*>(file)->isJournal && offset == 0 &&
                                real->pMethods->xFileSize(real, &size) == SQLITE_OK && size > amount;
    const int result = Recorded(
        file, storage::FileChange::Kind::Write, offset, {static_cast<const char*>(bytes), std::size_t(amount)},
        [&] { return Timed(Call::Write, [&] { return real->pMethods->xWrite(real, bytes, amount, offset); }); });
    return result == SQLITE_OK && isStartingOver ? Sync(file, SQLITE_SYNC_NORMAL) : result;
}

/// The database library empties a journal without a sync, and whatever writes the journal next does not sync its new
/// header either. Were the emptying lost in a power loss while later frames reached the disk in the old journal's
/// blocks, the old run's first frames would be replayed over newer pages: so an emptied journal is brought to the disk
/// at once, by whoever emptied it.
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    sqlite3_file* real = Real(file);
    sqlite3_int64 before = 0;
    const bool isEmptying = reinterpret_cast<CountedFile*>(file)->isJournal &&
                            real->pMethods->xFileSize(real, &before) == SQLITE_OK && before > size;
    const int result = Recorded(file, storage::FileChange::Kind::Truncate, size, {},
                                [&] { return real->pMethods->xTruncate(real, size); });
    return result == SQLITE_OK && isEmptying ? Sync(file, SQLITE_SYNC_NORMAL) : result;
}

const sqlite3_io_methods& MethodsOfVersion(int version) {
    static const auto methods = [] {
        std::array<sqlite3_io_methods, 4> all{};
        for (int each = 1; each <= 3; ++each) {
            all[each] = {
                .iVersion = each,
                .xClose = [](sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); },
                .xRead =
                    [](sqlite3_file* file, void* bytes, int amount, sqlite3_int64 offset) {
                        return Real(file)->pMethods->xRead(Real(file), bytes, amount, offset);
                    },
                .xWrite = Write,
                .xTruncate = Truncate,
                .xSync = Sync,
                .xFileSize = [](sqlite3_file* file,
                                sqlite3_int64* size) { return Real(file)->pMethods->xFileSize(Real(file), size); },
                .xLock = [](sqlite3_file* file, int level) { return Real(file)->pMethods->xLock(Real(file), level); },
                .xUnlock = [](sqlite3_file* file,
                              int level) { return Real(file)->pMethods->xUnlock(Real(file), level); },
                .xCheckReservedLock =
                    [](sqlite3_file* file, int* isReserved) {
                        return Real(file)->pMethods->xCheckReservedLock(Real(file), isReserved);
                    },
                .xFileControl =
                    [](sqlite3_file* file, int operation, void* argument) {
                        return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
                    },
                .xSectorSize = [](sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); },
                .xDeviceCharacteristics =
                    [](sqlite3_file* file) { return Real(file)->pMethods->xDeviceCharacteristics(Real(file)); },
                .xShmMap =
                    [](sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
                        return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, memory);
                    },
                .xShmLock = [](sqlite3_file* file, int offset, int count,
                               int flags) { return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags); },
                .xShmBarrier = [](sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); },
                .xShmUnmap = [](sqlite3_file* file,
                                int isDeleting) { return Real(file)->pMethods->xShmUnmap(Real(file), isDeleting); },
                .xFetch =
                    [](sqlite3_file* file, sqlite3_int64 offset, int amount, void** memory) {
                        return Real(file)->pMethods->xFetch(Real(file), offset, amount, memory);
                    },
                .xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset,
                               void* memory) { return Real(file)->pMethods->xUnfetch(Real(file), offset, memory); },
            };
        }
        return all;
    }();
    return methods.at(std::min(version, 3));
}

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* counted = reinterpret_cast<CountedFile*>(file);
    counted->real = reinterpret_cast<sqlite3_file*>(counted + 1);
    counted->isJournal = (flags & SQLITE_OPEN_WAL) != 0;
    counted->name = name;
    const int result = Real(vfs)->xOpen(Real(vfs), name, counted->real, flags, outFlags);
    const sqlite3_io_methods* real = counted->real->pMethods;
    counted->base.pMethods = real ? &MethodsOfVersion(real->iVersion) : nullptr;
    return result;
}

sqlite3_vfs MakeCountedFiles(sqlite3_vfs* real) {
    return {
        .iVersion = std::min(real->iVersion, 3),
        .szOsFile = static_cast<int>(sizeof(CountedFile)) + real->szOsFile,
        .mxPathname = real->mxPathname,
        .zName = "od-counted",
        .pAppData = real,
        .xOpen = Open,
        .xDelete =
            [](sqlite3_vfs* vfs, const char* name, int syncFolder) {
                const auto remove = [&] { return Real(vfs)->xDelete(Real(vfs), name, syncFolder); };
                return syncFolder ? Timed(Call::Sync, remove) : remove();
            },
        .xAccess = [](sqlite3_vfs* vfs, const char* name, int flags,
                      int* answer) { return Real(vfs)->xAccess(Real(vfs), name, flags, answer); },
        .xFullPathname = [](sqlite3_vfs* vfs, const char* name, int size,
                            char* out) { return Real(vfs)->xFullPathname(Real(vfs), name, size, out); },
        .xDlOpen = [](sqlite3_vfs* vfs, const char* name) { return Real(vfs)->xDlOpen(Real(vfs), name); },
        .xDlError = [](sqlite3_vfs* vfs, int size, char* out) { Real(vfs)->xDlError(Real(vfs), size, out); },
        .xDlSym = [](sqlite3_vfs* vfs, void* library,
                     const char* symbol) { return Real(vfs)->xDlSym(Real(vfs), library, symbol); },
        .xDlClose = [](sqlite3_vfs* vfs, void* library) { Real(vfs)->xDlClose(Real(vfs), library); },
        .xRandomness = [](sqlite3_vfs* vfs, int size,
                          char* out) { return Real(vfs)->xRandomness(Real(vfs), size, out); },
        .xSleep = [](sqlite3_vfs* vfs, int microseconds) { return Real(vfs)->xSleep(Real(vfs), microseconds); },
        .xCurrentTime = [](sqlite3_vfs* vfs, double* days) { return Real(vfs)->xCurrentTime(Real(vfs), days); },
        .xGetLastError = [](sqlite3_vfs* vfs, int size,
                            char* out) { return Real(vfs)->xGetLastError(Real(vfs), size, out); },
        .xCurrentTimeInt64 =
            [](sqlite3_vfs* vfs, sqlite3_int64* milliseconds) {
                return Real(vfs)->xCurrentTimeInt64(Real(vfs), milliseconds);
            },
        .xSetSystemCall = [](sqlite3_vfs* vfs, const char* name,
                             sqlite3_syscall_ptr call) { return Real(vfs)->xSetSystemCall(Real(vfs), name, call); },
        .xGetSystemCall = [](sqlite3_vfs* vfs, const char* name) { return Real(vfs)->xGetSystemCall(Real(vfs), name); },
        .xNextSystemCall = [](sqlite3_vfs* vfs,
                              const char* name) { return Real(vfs)->xNextSystemCall(Real(vfs), name); },
    };
}

}  // namespace

namespace {

/// The database library's message, with the system's reason where it has one.
std::string SystemError(sqlite3* database) {
    const int error = database ? sqlite3_system_errno(database) : 0;
    const std::string message = database ? sqlite3_errmsg(database) : "out of memory";
    return error != 0 ? fmt::format("{} ({})", message, std::generic_category().message(error)) : message;
}

DiskTally Sum(Call kind, bool ofThisThread) {
    Tallies& tallies = AllTallies();
    const std::lock_guard lock(tallies.mutex);
    DiskTally sum;
    for (const auto& [key, tally] : tallies.byThread) {
        if (key.second != kind || (key.first == std::this_thread::get_id()) != ofThisThread) continue;
        sum.calls += tally.calls;
        sum.spent += tally.spent;
    }
    return sum;
}

}  // namespace

DiskTally SyncsOfThisThread() {
    return Sum(Call::Sync, true);
}

DiskTally SyncsOfOtherThreads() {
    return Sum(Call::Sync, false);
}

DiskTally WritesOfThisThread() {
    return Sum(Call::Write, true);
}

DiskTally LockWaitsOfThisThread() {
    return Sum(Call::LockWait, true);
}

DiskTally HandedOverOfThisThread() {
    return Sum(Call::HandOver, true);
}

void storage::RecordFileChanges(std::function<void(const FileChange&)> recorder) {
    Recorder& all = TheRecorder();
    const std::lock_guard lock(all.mutex);
    all.isOn = recorder != nullptr;
    all.record = std::move(recorder);
}

const char* storage::CountedFiles() {
    static sqlite3_vfs files = MakeCountedFiles(sqlite3_vfs_find(nullptr));
    static const bool isRegistered = sqlite3_vfs_register(&files, /*makeDflt=*/0) == SQLITE_OK;
    return isRegistered ? files.zName : nullptr;
}

int storage::Key(sqlite3* database, std::string_view key) {
    const std::string rawKey = "x'" + crypto::ToHex(crypto::Sha256(key)) + "'";
    return sqlite3_key(database, rawKey.data(), static_cast<int>(rawKey.size()));
}

JournalSyncer::JournalSyncer(std::filesystem::path file, std::string key)
    : _file(std::move(file)), _key(std::move(key)), _thread([this] { Run(); }) {}

JournalSyncer::~JournalSyncer() {
    {
        const std::lock_guard lock(_state);
        _isStopping = true;
    }
    _wake.notify_all();
    _thread.join();
}

void JournalSyncer::RunInOrder(std::vector<std::function<void()>> transactions) {
    if (transactions.empty()) return;
    for (auto each = transactions.begin(); each != transactions.end(); ++each) {
        try {
            (*each)();
        } catch (...) {
            const std::lock_guard handing(_handing);
            _handedOver.insert(_handedOver.begin(), std::make_move_iterator(each),
                               std::make_move_iterator(transactions.end()));
            throw;
        }
    }
    _isHandedOverFailing = false;
}

void JournalSyncer::Commit(std::function<void()> transaction) {
    std::unique_lock<std::mutex> handing, committing;
    // Waits at most for the thread to take what was handed over: never for the disk.
    Timed(Call::LockWait, [&] {
        handing = std::unique_lock(_handing);
        committing = std::unique_lock(_committing, std::try_to_lock);
        return 0;
    });
    if (!committing) {
        Timed(Call::HandOver, [] { return 0; });
        _handedOver.push_back(std::move(transaction));
        return;
    }
    // What the thread could not run comes first.
    std::vector<std::function<void()>> earlier = std::exchange(_handedOver, {});
    handing.unlock();
    RunInOrder(std::move(earlier));
    // Changes nothing when it fails.
    transaction();
    committing.unlock();
    NoteUnsynced();
}

void JournalSyncer::Flush() {
    // The thread holds the journal while it runs what was handed over, and puts back what fails there before it lets
    // go: so what is left is known only once it has.
    const std::lock_guard committing(_committing);
    std::unique_lock handing(_handing);
    std::vector<std::function<void()>> earlier = std::exchange(_handedOver, {});
    handing.unlock();
    if (earlier.empty()) return;
    RunInOrder(std::move(earlier));
    NoteUnsynced();
}

void JournalSyncer::NoteUnsynced() {
    const std::lock_guard lock(_state);
    if (!_unsyncedSince) _unsyncedSince = Stopwatch::now();
    _wake.notify_all();
}

std::unique_lock<std::mutex> JournalSyncer::HoldOff() {
    return std::unique_lock(_folding);
}

std::unique_lock<std::mutex> JournalSyncer::HoldCommits() {
    return std::unique_lock(_committing);
}

void JournalSyncer::Run() {
    std::unique_lock lock(_state);
    for (;;) {
        _wake.wait(lock, [this] { return _isStopping || _unsyncedSince; });
        if (_isStopping) break;
        // From the first commit that waits, so that steady play cannot put the sync off.
        if (_wake.wait_until(lock, *_unsyncedSince + kDelay, [this] { return _isStopping; })) break;
        _unsyncedSince.reset();
        lock.unlock();
        const bool isFolded = Fold();
        lock.lock();
        if (!isFolded && !_unsyncedSince) _unsyncedSince = Stopwatch::now();
    }
    lock.unlock();
    sqlite3_close(std::exchange(_reader, nullptr));
    sqlite3_close(std::exchange(_database, nullptr));
}

void JournalSyncer::Open() {
    // Reading once finds the journal, which a checkpoint alone would not.
    const auto open = [&](sqlite3*& database, const char* setUp) {
        const int opened = sqlite3_open_v2(_file.c_str(), &database, SQLITE_OPEN_READWRITE, storage::CountedFiles());
        if (opened != SQLITE_OK || storage::Key(database, _key) != SQLITE_OK ||
            sqlite3_exec(database, setUp, nullptr, nullptr, nullptr) != SQLITE_OK) {
            const std::string error = SystemError(database);
            sqlite3_close(std::exchange(database, nullptr));
            throw StorageError(fmt::format("{}: {}", _file.string(), error));
        }
    };
    open(_database, "PRAGMA synchronous = FULL; SELECT count(*) FROM sqlite_master");
    open(_reader, "SELECT count(*) FROM sqlite_master");
}

void JournalSyncer::Failed(const std::string& what) {
    // Pause and quit fold the journal all the same, and the next commit tries again.
    if (!std::exchange(_isFailing, true))
        Log::Warning("{}: its journal was not brought to the disk: {}; tried again until it is", _file.string(), what);
}

bool JournalSyncer::Fold() {
    const std::lock_guard folding(_folding);
    int frames = 0, folded = 0;
    bool isReading = false;
    const auto stopReading = [&] {
        if (std::exchange(isReading, false)) sqlite3_exec(_reader, "COMMIT", nullptr, nullptr, nullptr);
    };
    try {
        if (!_database) Open();
        // A reader from before the fold keeps a commit between its end and the emptying from starting the journal
        // over: the commit appends instead.
        isReading =
            sqlite3_exec(_reader, "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
        const int result = sqlite3_wal_checkpoint_v2(_database, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &folded);
        if (result == SQLITE_BUSY) {
            stopReading();
            return false;
        }
        if (result != SQLITE_OK) throw StorageError(SystemError(_database));
    } catch (const std::exception& error) {
        stopReading();
        Failed(error.what());
        return false;
    }
    _isFailing = false;
    if (folded < frames) {
        stopReading();
        return false;
    }
    // Waits at most for a commit, which does not wait for the disk; commits that come meanwhile are handed over.
    std::unique_lock committing(_committing);
    // Whether a commit came after the reader began, told by the journal itself: past the reader's snapshot this folds
    // nothing, and so it only looks.
    int framesNow = -1;
    if (sqlite3_wal_checkpoint_v2(_database, nullptr, SQLITE_CHECKPOINT_PASSIVE, &framesNow, nullptr) != SQLITE_OK)
        framesNow = -1;
    stopReading();
    // Steady play may commit during every fold: the second time running, what came meanwhile is folded here too, while
    // commits are handed over, so that the journal stays as short as a few seconds of play.
    const bool isEmptying = framesNow == frames || _hasMissedEmptying;
    _hasMissedEmptying = !isEmptying;
    // The file layer syncs the emptying before a commit can write into the journal again.
    if (isEmptying) {
        const int result = sqlite3_wal_checkpoint_v2(_database, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        if (result != SQLITE_OK && result != SQLITE_BUSY) Failed(SystemError(_database));
    }
    RunHandedOver(committing);
    return true;
}

void JournalSyncer::RunHandedOver(std::unique_lock<std::mutex>& committing) {
    bool hasRun = false;
    for (;;) {
        std::unique_lock handing(_handing);
        std::vector<std::function<void()>> handed = std::exchange(_handedOver, {});
        // Lets go of the journal only while nothing is left, so that nothing handed over waits for a later commit.
        if (handed.empty()) {
            committing.unlock();
            break;
        }
        handing.unlock();
        hasRun = true;
        try {
            RunInOrder(std::move(handed));
        } catch (const std::exception& error) {
            // Kept for the next commit, pause or close, which run it again first and tell if it fails there too.
            committing.unlock();
            if (!_isHandedOverFailing.exchange(true))
                Log::Warning("{}; a change was not written, and the next change, pause or close writes it first",
                             error.what());
            break;
        }
    }
    if (hasRun) NoteUnsynced();
}

}  // namespace od
