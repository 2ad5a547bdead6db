#include <algorithm>
#include <chrono>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include <unistd.h>

#include "engine/storage/journal_sync.hpp"
#include "engine/storage/record_store.hpp"
#include "support/engine_test.hpp"

namespace od {
namespace {

namespace fs = std::filesystem;
using Kind = storage::FileChange::Kind;

/// The unit that a disk writes whole.
constexpr std::size_t kSector = 512;
constexpr int kLongKeys = 24;
/// A journal's header, then the header and page of its first frame, for pages of the database library's usual size.
constexpr std::int64_t kFrame = 32 + 24 + 1024;

std::string LongValue(int change) {
    return std::string(300, static_cast<char>('a' + change % 26)) + std::to_string(change);
}

/// The records after the `change`th change of the stretch: each stamps its number on two records and rewrites one long
/// entry of a third, so that a state that mixes changes, or lacks part of one, shows.
RecordStore::Records AfterChange(int change) {
    RecordStore::Records records;
    if (change == 0) return records;
    records["a"] = {"owner", {{"n", std::to_string(change)}}};
    records["b"] = {"owner", {{"n", std::to_string(change)}}};
    for (int each = std::max(1, change - kLongKeys + 1); each <= change; ++each)
        records["c"].entries["k" + std::to_string(each % kLongKeys)] = LongValue(each);
    records["c"].ownerId = "owner";
    return records;
}

int ChangeOf(const RecordStore::Records& records) {
    const auto found = records.find("a");
    return found == records.end() ? 0 : std::stoi(found->second.entries.at("n"));
}

/// Writes `change` as it reaches the disk, but only for the sectors in `kept` (all when it is empty).
void Apply(std::string& bytes, const storage::FileChange& change, const std::vector<bool>& kept = {}) {
    if (change.kind == Kind::Truncate) {
        bytes.resize(static_cast<std::size_t>(change.offset));
        return;
    }
    const auto offset = static_cast<std::size_t>(change.offset);
    // Its size reaches the disk with the file's other facts, whether or not all its sectors do.
    if (bytes.size() < offset + change.bytes.size()) bytes.resize(offset + change.bytes.size(), '\0');
    for (std::size_t at = 0; at < change.bytes.size();) {
        const std::size_t sector = (offset + at) / kSector,
                          end = std::min((sector + 1) * kSector - offset, change.bytes.size());
        const std::size_t index = sector - offset / kSector;
        if (kept.empty() || kept.at(index)) bytes.replace(offset + at, end - at, change.bytes, at, end - at);
        at = end;
    }
}

std::size_t SectorsOf(const storage::FileChange& change) {
    const auto offset = static_cast<std::size_t>(change.offset);
    return (offset + change.bytes.size() + kSector - 1) / kSector - offset / kSector;
}

class PowerLoss : public test::EngineTest {
protected:
    /// A stretch of real-time play: bursts of changes a few milliseconds apart, through two rounds in which the thread
    /// brings the journal to the disk and empties it, with a pause between them.
    void PlayAndRecord() {
        RecordStore store(file, "key");
        const std::string journal = file.string() + "-wal";
        disk[file.string()] = dataDir.Read("store.db");
        disk[journal] = "";
        int emptyings = 0;
        storage::RecordFileChanges([&](const storage::FileChange& change) {
            const std::lock_guard lock(mutex);
            emptyings += change.kind == Kind::Truncate && change.file == journal;
            changes.push_back(change);
        });
        const auto start = std::chrono::steady_clock::now();
        const auto elapsed = [&] { return std::chrono::steady_clock::now() - start; };
        const auto emptied = [&] {
            const std::lock_guard lock(mutex);
            return emptyings;
        };
        using namespace std::chrono_literals;
        // A slow machine takes longer for each fold, and a fold that commits came during leaves the emptying to the
        // next: so the stretch lasts until the journal was emptied often enough, rather than for a fixed time.
        for (int change = 1; (elapsed() < 4500ms || emptied() < 3) && elapsed() < 60s; ++change) {
            RecordStore::Records records = AfterChange(change);
            records["c"].entries = {{"k" + std::to_string(change % kLongKeys), LongValue(change)}};
            store.Merge(records);
            made = change;
            if (!pause && elapsed() > 2800ms) {
                store.Checkpoint();
                const std::lock_guard lock(mutex);
                pause = {changes.size(), change};
            }
            // In bursts, as drops and merges come, so that the thread finds quiet spells to empty the journal in.
            std::this_thread::sleep_for(change % 10 == 0 ? 250ms : 3ms);
        }
        storage::RecordFileChanges(nullptr);
        ASSERT_GE(emptied(), 2);
        ASSERT_TRUE(pause);
    }

    fs::path Lay(const std::map<std::string, std::string>& files) const {
        fs::remove_all(states);
        fs::create_directories(states);
        for (const auto& [name, bytes] : files) {
            const std::string suffix = name == file.string() ? "" : "-wal";
            std::ofstream(states / ("store.db" + suffix), std::ios::binary) << bytes;
        }
        return states / "store.db";
    }

    /// Opens the files as a start after the power loss would, and tells what it found.
    std::string Open(const std::map<std::string, std::string>& files, int atLeast) {
        try {
            const RecordStore store(Lay(files), "key");
            const int errors = log.TakeErrors();
            if (errors > 0 || !store.SetAside().empty()) return "set aside or told of";
            const int change = ChangeOf(store.All());
            if (store.All() != AfterChange(change)) return "not whole";
            if (change < atLeast) return change < pause->second ? "older than a pause" : "older than its last sync";
            if (change > made) return "newer than what was made";
            return "whole";
        } catch (const StorageError& error) {
            log.TakeErrors();
            return std::string("not opened: ") + error.what();
        }
    }

    const fs::path file = dataDir.Path() / "store.db";
    /// Where each state is opened; in memory where there is such a folder, since states are many and syncs slow.
    const fs::path states = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : dataDir.Path()) /
                            fmt::format("orchardrop-power-loss-{}", getpid());
    std::mutex mutex;
    std::vector<storage::FileChange> changes;
    std::map<std::string, std::string> disk;
    int made = 0;
    /// Where in the changes the pause returned, and the change that came last before it.
    std::optional<std::pair<std::size_t, int>> pause;
};

TEST_F(PowerLoss, LeavesEveryChangeWholeAndNoOlderThanTheLastSyncOrPause) {
    PlayAndRecord();
    const std::string journal = file.string() + "-wal";

    struct OnDisk {
        std::string synced;
        /// Writes and truncations since the last sync, which a power loss may keep or lose.
        std::vector<std::size_t> unsynced;
        /// How many of those each sync under way brings to the disk.
        std::deque<std::size_t> syncing;
    };
    std::map<std::string, OnDisk> files;
    std::map<std::string, std::string> whole = disk;
    for (const auto& [name, bytes] : disk) files[name].synced = bytes;
    std::deque<int> journalSyncs;
    int atLeast = 0;
    std::map<std::string, int> outcomes;
    int count = 0;

    // Some sixty points spread over the stretch, and each emptying and sync.
    const std::size_t spread = changes.size() / 60 + 1;
    for (std::size_t at = 0; at < changes.size(); ++at) {
        const storage::FileChange& change = changes[at];
        OnDisk& onDisk = files[change.file];
        switch (change.kind) {
            case Kind::Write:
            case Kind::Truncate:
                onDisk.unsynced.push_back(at);
                Apply(whole[change.file], change);
                break;
            case Kind::SyncBegun:
                onDisk.syncing.push_back(onDisk.unsynced.size());
                // All that was written before the journal's sync began is what the sync promises.
                if (change.file == journal) journalSyncs.push_back(ChangeOf(RecordStore(Lay(whole), "key").All()));
                break;
            case Kind::SyncEnded: {
                const std::size_t count = onDisk.syncing.front();
                onDisk.syncing.pop_front();
                for (std::size_t index = 0; index < count; ++index)
                    Apply(onDisk.synced, changes[onDisk.unsynced[index]]);
                onDisk.unsynced.erase(onDisk.unsynced.begin(), onDisk.unsynced.begin() + count);
                for (std::size_t& left : onDisk.syncing) left -= count;
                if (change.file == journal) {
                    atLeast = std::max(atLeast, journalSyncs.front());
                    journalSyncs.pop_front();
                }
                break;
            }
        }
        if (pause && at + 1 == pause->first) atLeast = std::max(atLeast, pause->second);
        const bool isEmptying = change.kind == Kind::Truncate;
        if (!isEmptying && change.kind != Kind::SyncBegun && at % spread != 0) continue;

        // The states that a power loss right after this can leave, drawn the same way each run.
        std::mt19937 draw(static_cast<unsigned>(at));
        const auto state = [&](const std::function<bool(const storage::FileChange&)>& isKept, double tearing) {
            std::map<std::string, std::string> left;
            for (const auto& [name, each] : files) {
                std::string bytes = each.synced;
                for (const std::size_t index : each.unsynced) {
                    const storage::FileChange& unsynced = changes[index];
                    if (!isKept(unsynced)) continue;
                    std::vector<bool> sectors;
                    if (std::bernoulli_distribution(tearing)(draw)) {
                        for (std::size_t sector = 0; sector < SectorsOf(unsynced); ++sector)
                            sectors.push_back(std::bernoulli_distribution(0.5)(draw));
                    }
                    Apply(bytes, unsynced, sectors);
                }
                left[name] = bytes;
            }
            ++count;
            ++outcomes[Open(left, atLeast)];
        };
        state([](const auto&) { return true; }, 0);
        state([](const auto&) { return false; }, 0);
        for (int round = 0; round < 4; ++round)
            state([&](const auto&) { return std::bernoulli_distribution(0.5)(draw); }, 0.2);
        // The emptying lost, with the new journal's first frames or without them: the old journal's first frames are
        // then where they were.
        const auto& journalChanges = files[journal].unsynced;
        const bool isEmptyingUnsynced = std::ranges::any_of(
            journalChanges, [&](std::size_t index) { return changes[index].kind == Kind::Truncate; });
        for (const int lost : isEmptyingUnsynced ? std::vector{0, 1, 2, 3, 5, 8} : std::vector{2}) {
            state(
                [&](const storage::FileChange& each) {
                    return each.kind != Kind::Truncate && (each.file != journal || each.offset >= lost * kFrame);
                },
                0);
        }
    }

    std::string told;
    for (const auto& [outcome, count] : outcomes) told += fmt::format("{}: {}\n", outcome, count);
    EXPECT_EQ(outcomes["whole"], count) << "Of " << count << " states:\n" << told;
    std::cout << "Of " << count << " states from " << changes.size() << " calls and " << made << " changes:\n" << told;
    fs::remove_all(states);
}

}  // namespace
}  // namespace od
