#include "engine/storage/journal_sync.hpp"

#include <sqlcipher/sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/storage/record_store.hpp"
#include "support/damaged_save.hpp"
#include "support/engine_test.hpp"
#include "support/full_disk.hpp"

namespace od {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Kind = storage::FileChange::Kind;
using Stopwatch = std::chrono::steady_clock;

/// A committing connection of its own beside the syncer, as a save database's is, whose transactions the test writes.
class Syncing : public test::EngineTest {
protected:
    Syncing() {
        RecordStore(file, "key");
        sqlite3_open_v2(file.c_str(), &_committing, SQLITE_OPEN_READWRITE, storage::CountedFiles());
        storage::Key(_committing, "key");
        Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = OFF; PRAGMA wal_autocheckpoint = 0");
    }
    ~Syncing() override {
        syncer.reset();
        sqlite3_close(_committing);
    }

    void Execute(const std::string& sql) {
        if (sqlite3_exec(_committing, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw StorageError(sqlite3_errmsg(_committing));
    }
    std::function<void()> Setting(std::string value) {
        return [this, value] { Execute("INSERT OR REPLACE INTO pref_dictionary VALUES ('id', 'a', '" + value + "')"); };
    }
    std::uintmax_t JournalBytes() const { return fs::file_size(file.string() + "-wal"); }

    const fs::path file = dataDir.Path() / "store.db";
    std::optional<JournalSyncer> syncer{std::in_place, file, "key"};

private:
    sqlite3* _committing = nullptr;
};

TEST_F(Syncing, ACommitAtAnyMomentOfAFoldLeavesTheJournalToTheThread) {
    struct Moment {
        const char* what;
        std::function<void(Stopwatch::time_point)> commit;
    };
    const Moment moments[] = {
        // The thread is woken and waits to fold; the commit lands before the fold's reader begins.
        {"before the fold",
         [&](Stopwatch::time_point first) {
             std::this_thread::sleep_until(first + JournalSyncer::kDelay - 500ms);
             const auto heldOff = syncer->HoldOff();
             std::this_thread::sleep_until(first + JournalSyncer::kDelay + 400ms);
             syncer->Commit(Setting("1"));
         }},
        // Begun before the fold ends, it writes only after, while the thread waits for it to empty the journal.
        {"across the fold's end",
         [&](Stopwatch::time_point first) {
             std::this_thread::sleep_until(first + JournalSyncer::kDelay - 300ms);
             syncer->Commit([&, set = Setting("1")] {
                 std::this_thread::sleep_for(600ms);
                 set();
             });
         }},
    };
    for (const Moment& moment : moments) {
        syncer.emplace(file, "key");
        const DiskTally before = SyncsOfThisThread();
        syncer->Commit(Setting("0"));
        moment.commit(Stopwatch::now());
        // Once the fold is over, and before the next.
        std::this_thread::sleep_for(500ms);
        syncer->Commit(Setting("2"));
        EXPECT_EQ(SyncsOfThisThread().calls, before.calls) << moment.what;
        EXPECT_TRUE(test::PollUntil([&] { return JournalBytes() == 0; }, 3 * JournalSyncer::kDelay.count()))
            << moment.what;
    }
}

TEST_F(Syncing, AJournalBegunAgainOverOldFramesHasItsHeaderOnTheDiskBeforeTheNewFrames) {
    syncer.reset();
    for (const char* value : {"1", "2", "3"}) Setting(value)();
    // Folded whole and not emptied, as when the emptying failed.
    Execute("PRAGMA wal_checkpoint(PASSIVE)");
    const std::string journal = file.string() + "-wal";
    ASSERT_GT(JournalBytes(), 1000u);
    std::vector<storage::FileChange> changes;
    storage::RecordFileChanges([&](const storage::FileChange& change) {
        if (change.file == journal) changes.push_back(change);
    });
    Setting("4")();
    storage::RecordFileChanges(nullptr);
    ASSERT_GE(changes.size(), 3u);
    EXPECT_EQ(changes[0].kind, Kind::Write);
    EXPECT_EQ(changes[0].offset, 0);
    EXPECT_EQ(changes[1].kind, Kind::SyncBegun);
    EXPECT_EQ(changes[2].kind, Kind::SyncEnded);
}

TEST_F(Syncing, BesideABusyDiskSteadyCommitsStillLetTheJournalBeEmptied) {
    syncer.reset();
    RecordStore store(file, "key");
    std::atomic<int> emptyings = 0;
    std::mutex mutex;
    std::optional<Stopwatch::time_point> firstFold, firstEmptying;
    storage::RecordFileChanges([&, main = std::this_thread::get_id()](const storage::FileChange& change) {
        if (std::this_thread::get_id() == main) return;
        const bool isEmptying = change.kind == Kind::Truncate && change.file == file.string() + "-wal";
        const bool isFolding = change.kind == Kind::Write && change.file == file.string();
        {
            const std::lock_guard lock(mutex);
            if (isFolding && !firstFold) firstFold = Stopwatch::now();
            if (isEmptying && !firstEmptying) firstEmptying = Stopwatch::now();
        }
        emptyings += isEmptying;
        // Each page that the fold writes waits for the disk, and commits come meanwhile.
        if (isFolding) std::this_thread::sleep_for(30ms);
    });
    const auto start = Stopwatch::now();
    for (int change = 0; Stopwatch::now() - start < 2 * JournalSyncer::kDelay + 2500ms && emptyings == 0; ++change) {
        store.Merge("id", {"owner", {{"a", std::to_string(change)}}});
        std::this_thread::sleep_for(5ms);
    }
    storage::RecordFileChanges(nullptr);
    ASSERT_GT(emptyings, 0);
    // Not by the fold that the commits came during, which leaves the journal as it is: emptying it there would hand
    // over every commit while the rest is folded too.
    ASSERT_TRUE(firstFold && firstEmptying);
    EXPECT_GT(*firstEmptying - *firstFold, JournalSyncer::kDelay / 2);
}

/// Holds the syncing thread where it has emptied the journal, and then where it first writes into it again, each time
/// until let go.
class HeldThread {
public:
    explicit HeldThread(const fs::path& file) : _journal(file.string() + "-wal") {
        storage::RecordFileChanges([this, main = std::this_thread::get_id()](const storage::FileChange& change) {
            if (std::this_thread::get_id() == main || change.file != _journal) return;
            std::unique_lock lock(_mutex);
            const bool isHeld = (_place == 0 && change.kind == Kind::Truncate) ||
                                (_place == 1 && _isLetGo && change.kind == Kind::Write);
            if (!isHeld) return;
            ++_place;
            _isLetGo = false;
            _changed.notify_all();
            _changed.wait_for(lock, 20s, [this] { return _isLetGo; });
        });
    }
    HeldThread(const HeldThread&) = delete;
    HeldThread& operator=(const HeldThread&) = delete;
    ~HeldThread() {
        LetGo();
        storage::RecordFileChanges(nullptr);
    }

    /// 1 where it has emptied the journal, 2 where it writes into it.
    bool WaitUntilAt(int place) {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, 3 * JournalSyncer::kDelay, [&] { return _place >= place; });
    }
    void LetGo() {
        const std::lock_guard lock(_mutex);
        _isLetGo = true;
        _changed.notify_all();
    }

private:
    const std::string _journal;
    std::mutex _mutex;
    std::condition_variable _changed;
    int _place = 0;
    bool _isLetGo = false;
};

class HandedOver : public test::EngineTest {
protected:
    /// Commits that come while the thread empties the journal are handed over, and so are those that come while it
    /// writes the first of them, `isLater`; once let go, the thread fails on that first one, as the disk is full.
    void FailWhatIsHandedOver(RecordStore& store, HeldThread& held, bool isLater) {
        store.Merge("id", {"owner", {{"a", "0"}}});
        ASSERT_TRUE(held.WaitUntilAt(1));
        store.Merge("id", {"owner", {{"a", "1"}}});
        if (!isLater) store.Merge("other", {"owner", {{"b", "1"}}});
        held.LetGo();
        ASSERT_TRUE(held.WaitUntilAt(2));
        if (isLater) {
            store.Merge("id", {"owner", {{"a", "2"}}});
            store.Merge("other", {"owner", {{"b", "2"}}});
        }
        full.emplace();
    }
    int Failures() const {
        const std::string text = log.Text(), line = "a change was not written";
        int count = 0;
        for (std::size_t at = 0; (at = text.find(line, at)) != std::string::npos; ++at) ++count;
        return count;
    }
    /// What a kill now would leave.
    RecordStore::Records OnTheDisk(bool withJournal) const {
        const test::TempDir copy;
        fs::copy_file(file, copy.Path() / "store.db");
        if (withJournal && fs::exists(file.string() + "-wal"))
            fs::copy_file(file.string() + "-wal", copy.Path() / "store.db-wal");
        return RecordStore(copy.Path() / "store.db", "key").All();
    }

    const fs::path file = dataDir.Path() / "store.db";
    std::optional<test::FullDisk> full;
};

TEST_F(HandedOver, WhatFailsOnTheThreadIsWrittenFirstAndInOrderByTheNextChangePauseOrClose) {
    struct Next {
        const char* what;
        std::function<void(std::optional<RecordStore>&)> come;
        /// Whether the file must hold it without its journal.
        bool isFolded;
    };
    const Next nexts[] = {
        {"a change",
         [](std::optional<RecordStore>& store) {
             store->Merge("id", {"owner", {{"a", "3"}}});
         },
         false},
        {"a pause", [](std::optional<RecordStore>& store) { store->Checkpoint(); }, true},
        {"closing", [](std::optional<RecordStore>& store) { store.reset(); }, true},
    };
    for (const Next& next : nexts) {
        fs::remove(file);
        std::optional<RecordStore> store(std::in_place, file, "key");
        HeldThread held(file);
        FailWhatIsHandedOver(*store, held, /*isLater=*/true);
        const int failures = Failures();
        held.LetGo();
        ASSERT_TRUE(test::PollUntil([&] { return Failures() > failures; }, 2)) << next.what;
        full.reset();
        const RecordStore::Records memory = store->All();
        next.come(store);
        EXPECT_EQ(OnTheDisk(!next.isFolded), store ? store->All() : memory) << next.what;
    }
}

TEST_F(HandedOver, AChangeThatMeetsADamagedPageOnTheThreadIsWrittenIntoANewFileByTheNextChangePauseOrClose) {
    const std::string damaged = test::DamagedWhereOnlyAWriteLooks("key");
    struct Next {
        const char* what;
        std::function<void(std::optional<RecordStore>&)> come;
    };
    const Next nexts[] = {
        {"a change", [](std::optional<RecordStore>& store) { store->Merge("h", {"owner"}); }},
        {"a pause", [](std::optional<RecordStore>& store) { store->Checkpoint(); }},
        {"closing", [](std::optional<RecordStore>& store) { store.reset(); }},
    };
    for (const Next& next : nexts) {
        for (const char* part :
             {"store.db", "store.db-wal", "store.db-shm", "store.db.unreadable", "store.db-wal.unreadable"})
            fs::remove(dataDir.Path() / part);
        dataDir.Write("store.db", damaged);
        std::optional<RecordStore> store(std::in_place, file, "key");
        const int before = Failures();
        {
            HeldThread held(file);
            store->Merge("a", {"owner", {{"small", "1"}}});
            ASSERT_TRUE(held.WaitUntilAt(1)) << next.what;
            // Handed over; one of them needs a new page.
            for (const char* id : {"a", "c", "e", "g"}) store->Merge(id, {"owner", {{"new", std::string(900, *id)}}});
            held.LetGo();
            ASSERT_TRUE(test::PollUntil([&] { return Failures() > before; }, 2)) << next.what;
        }
        // Told once, though the thread tries again.
        std::this_thread::sleep_for(JournalSyncer::kDelay + 500ms);
        EXPECT_EQ(Failures(), before + 1) << next.what;
        const RecordStore::Records memory = store->All();
        next.come(store);
        EXPECT_EQ(log.TakeErrors("it is damaged, moved aside as store.db.unreadable"), 1) << next.what;
        EXPECT_TRUE(fs::exists(dataDir.Path() / "store.db.unreadable")) << next.what;
        if (store) EXPECT_THAT(store->SetAside(), testing::Contains(dataDir.Path() / "store.db.unreadable"));
        EXPECT_EQ(OnTheDisk(/*withJournal=*/true), store ? store->All() : memory) << next.what;
    }
}

TEST_F(HandedOver, ChangesLostAtCloseAreToldOf) {
    std::optional<RecordStore> store(std::in_place, file, "key");
    HeldThread held(file);
    FailWhatIsHandedOver(*store, held, /*isLater=*/false);
    // Closing while the thread still runs what was handed over, none of which is left to be handed over.
    std::thread letGo([&] {
        std::this_thread::sleep_for(300ms);
        held.LetGo();
    });
    store.reset();
    letGo.join();
    full.reset();
    EXPECT_EQ(log.TakeErrors("; the last changes are lost"), 1);
}

}  // namespace
}  // namespace od
