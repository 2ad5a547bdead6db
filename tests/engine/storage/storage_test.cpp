/*
 * Drives the save storage through its public calls against real files in a temporary folder:
 * preferences, encrypted records, the journal and its thread, file and folder rights, base64 and
 * JSON fields. A typical test builds a state on the disk by copying, cutting or flipping bytes of
 * a sound file, opens it, and compares the records, the logged lines and what was set aside.
 * Copies taken while a store is still open stand for what a killed game leaves. A second object on
 * the same path shows what reached the disk rather than what the first holds in memory.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/platform/instance_lock.hpp"
#include "engine/storage/crypto.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/journal_sync.hpp"
#include "engine/storage/json_fields.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/storage/record_store.hpp"
#include "support/damaged_save.hpp"
#include "support/engine_test.hpp"
#include "support/full_disk.hpp"
#include "support/misshapen_file.hpp"
#include "support/read_only_folder.hpp"
#include "support/temp_dir.hpp"

namespace od {
namespace {

using testing::HasSubstr;
using testing::Not;

using test::FullDisk;

// Gives its tests a path inside the fixture's data folder. The member is a path and no more:
// nothing exists there until a test opens a store or writes bytes, so a test chooses the state
// that the first open meets.
class Storage : public test::EngineTest {
protected:
    const std::filesystem::path file = dataDir.Path() / "store.db";
};

using test::Misshapen;
using test::MisshapenShapes;

TEST_F(Storage, PreferencesReachTheDiskWithTheFrameOrAtOnceInTheBackground) {
    auto& preferences = Use<Preferences>();
    preferences.SetString("name", "Zoë \"Z\"");
    preferences.SetLong("long", 1LL << 40);
    preferences.SetFloat("whole", 2);
    // A fresh object reads the file, so its lacking the key shows that the setters above changed
    // memory alone. The write comes with the frames run next.
    EXPECT_FALSE(Preferences().HasKey("name"));
    RunFrames();
    // No frame runs after this, so the value set next can be in the file only if the setter writes
    // at once while the game is out of focus.
    engine.SetFocus(false);
    preferences.SetBool("late", true);

    const Preferences next;
    EXPECT_EQ(next.GetString("name"), "Zoë \"Z\"");
    EXPECT_EQ(next.GetLong("long"), 1LL << 40);
    // 1 << 40 is 1099511627776, beyond a 32-bit int. The fallback must come back then, not the low
    // 32 bits, which are 0. The string read as a number below falls back in the same way.
    EXPECT_EQ(next.GetInt("long", 7), 7);
    EXPECT_EQ(next.GetFloat("whole"), 2);
    EXPECT_EQ(next.GetInt("name", 7), 7);
    EXPECT_TRUE(next.GetBool("late"));
}

TEST_F(Storage, PreferencesThatAreNoFileOrTooLargeAreSetAsideAndWrittenAnew) {
    namespace fs = std::filesystem;
    const fs::path file = dataDir.Path() / "preferences.json";
    for (const Misshapen& shape : MisshapenShapes()) {
        SCOPED_TRACE(shape.kind);
        shape.make(file);
        Preferences preferences;
        // The store is made while the misshapen thing stands at its path, and must still take
        // values and save. The read by a second object below shows that a regular file took the
        // place.
        preferences.SetString("kind", shape.kind);
        EXPECT_TRUE(preferences.Save());
        EXPECT_EQ(Preferences().GetString("kind"), shape.kind);
        EXPECT_EQ(log.TakeErrors("moved aside"), 1);
        // Cleared with a recursive remove because a shape may be a folder. Left in place, it would
        // hold the plain aside name when the next shape comes.
        fs::remove_all(file.string() + ".unreadable");
        fs::remove(file);
    }
}

TEST_F(Storage, DamagedPreferencesAreMovedAsideAndNeverOverwriteEachOther) {
    // The first text is broken JSON; the second parses, but as an array rather than an object of
    // keys. Writing the second also replaces the good file saved in the first round, so two files
    // go aside under one base name, and the later one must take the suffix -2.
    for (const char* garbage : {"{\"a\": 1", "[1]"}) {
        dataDir.Write("preferences.json", garbage);
        Preferences preferences;
        preferences.SetInt("b", 2);
        EXPECT_TRUE(preferences.Save());
    }
    EXPECT_EQ(log.TakeErrors("moved aside"), 2);
    EXPECT_EQ(dataDir.Read("preferences.json.unreadable"), "{\"a\": 1");
    EXPECT_EQ(dataDir.Read("preferences.json.unreadable-2"), "[1]");
    EXPECT_EQ(Preferences().GetInt("b"), 2);
}

TEST_F(Storage, RecordsAreEncryptedAndSurviveReopening) {
    // Closes a quoted string and appends a statement, so an id pasted into the SQL text would
    // destroy the table. It must come back as plain data, equal to the last byte.
    const std::string hostile = "x'); DROP TABLE pref_dictionary; --";
    {
        RecordStore store(file, "key");
        store.Merge(hostile, {"owner", {{"kept", "plainly visible"}, {"changed", "1"}, {"removed", "1"}}});
        // Merging into a record that exists keeps its first owner and the entries not named here.
        // An empty value is a value and not a removal: "changed" goes from "1" to "" and stays,
        // while "removed" goes through its own call.
        store.Merge(hostile, {"another owner", {{"changed", ""}}});
        store.RemoveEntries(hostile, std::vector<std::string>{"removed"});
        store.Merge("gone", {"owner", {{"a", "1"}}});
        store.Remove("gone");
        // Read while the store is open, when the changes lie in the journal. The database file is
        // looked at after the block has closed the store, so both places where text could leak are
        // covered.
        EXPECT_THAT(dataDir.Read("store.db-wal"), Not(HasSubstr("plainly")));
    }
    // An unencrypted database of this library begins with its name in plain text, so the absence
    // of that name shows that the header is encrypted along with the contents.
    EXPECT_THAT(dataDir.Read("store.db"), testing::AllOf(Not(HasSubstr("SQLite")), Not(HasSubstr("plainly"))));
    const RecordStore::Records expected{{hostile, {"owner", {{"kept", "plainly visible"}, {"changed", ""}}}}};
    EXPECT_EQ(RecordStore(file, "key").All(), expected);
}

TEST_F(Storage, ADamagedDatabaseIsMovedAsideByteForByte) {
    RecordStore(file, "key").Merge("id", {"owner", {{"long", std::string(5000, 'x')}}});
    const std::string sound = dataDir.Read("store.db");
    std::string flipped = sound;
    // Flips one bit 500 bytes before the end and leaves the size as it was. The value of 5000
    // bytes takes several pages, so the start of the file still opens; the other two cases are
    // wrong from the first byte or too short.
    flipped[sound.size() - 500] ^= 1;

    for (const std::string& damaged : {std::string("garbage"), sound.substr(0, sound.size() / 2), flipped}) {
        dataDir.Write("store.db", damaged);
        RecordStore(file, "key").Merge("new", {"owner"});
        EXPECT_EQ(log.TakeErrors("moved aside"), 1);
        // Compared inside EXPECT_TRUE, so that a mismatch does not print thousands of unreadable
        // bytes. The bytes must be equal because the aside file is the player's only copy of the
        // damaged save.
        EXPECT_TRUE(dataDir.Read("store.db.unreadable") == damaged);
        EXPECT_EQ(RecordStore(file, "key").All().size(), 1u);
        std::filesystem::remove(dataDir.Path() / "store.db.unreadable");
    }
}

TEST_F(Storage, AJournalLeftByACrashIsReplayedUnlessItsDatabaseIsDamaged) {
    RecordStore running(dataDir.Path() / "running.db", "key");
    running.Merge("long", {"owner", {{"long", std::string(5000, 'x')}}});
    // Folds the long record into the file and empties the journal, so that the next merge lies in
    // the journal alone. The pair copied below then needs both parts: the file without its journal
    // would lack "id".
    running.Checkpoint();
    running.Merge("id", {"owner", {{"a", "1"}}});
    const std::string sound = dataDir.Read("running.db"), journal = dataDir.Read("running.db-wal");
    dataDir.Write("store.db", sound);
    dataDir.Write("store.db-wal", journal);
    // The running store still holds its own files, and its records in memory serve as the expected
    // answer for the copied pair.
    EXPECT_EQ(RecordStore(file, "key").All(), running.All());

    // Both are set aside as they were found: damage only a full read finds is found before anything folds the journal
    // into the file.
    std::string flipped = sound;
    // The same bit as in the test without a journal. Replaying the journal first would change the
    // file, and the byte comparison below would then fail.
    flipped[sound.size() - 500] ^= 1;
    for (const std::string& damaged : {std::string(4096, 'x'), flipped}) {
        dataDir.Write("store.db", damaged);
        dataDir.Write("store.db-wal", journal);
        EXPECT_TRUE(RecordStore(file, "key").All().empty());
        EXPECT_EQ(log.TakeErrors("moved aside"), 1);
        EXPECT_TRUE(dataDir.Read("store.db.unreadable") == damaged);
        EXPECT_TRUE(dataDir.Read("store.db-wal.unreadable") == journal);
        for (const char* aside : {"store.db.unreadable", "store.db-wal.unreadable"})
            std::filesystem::remove(dataDir.Path() / aside);
    }
}

TEST_F(Storage, ADamagedPageThatOnlyAChangeMeetsSetsTheFileAsideAndWhatIsHeldLandsInANewOne) {
    const std::string damaged = test::DamagedWhereOnlyAWriteLooks("key");
    dataDir.Write("store.db", damaged);
    RecordStore store(file, "key");
    ASSERT_TRUE(store.SetAside().empty());
    // These are "a", "c", "e" and "f". Later "g" is added and "f" removed, which makes the count
    // four again at the end.
    ASSERT_EQ(store.All().size(), 4u);
    // Neither needs a new page. The first is folded into the file, by the thread's own connection; the second lies
    // in the journal when the file is set aside.
    store.Merge("a", {"owner", {{"folded", "1"}}});
    // An empty journal means that the thread has folded the first change into the file. Until then
    // a second change would share the journal with it, and the two ways of meeting the file would
    // not be told apart.
    ASSERT_TRUE(test::PollUntil([&] { return std::filesystem::file_size(file.string() + "-wal") == 0; },
                                3 * JournalSyncer::kDelay.count()));
    // Waits for the emptying's sync too, which a busy machine may still be in: a change made meanwhile is handed to the
    // thread, and would meet the damage there rather than here.
    store.Checkpoint();
    store.Merge("a", {"owner", {{"small", "1"}}});
    ASSERT_TRUE(log.Text().find("it is damaged") == std::string::npos);
    // Values of 900 bytes need room that the pages in use lack, so here the damage is met. The
    // loop and the removal go on after it: the one expected line shows that the switch to a new
    // file happens once and that the calls after it simply land there.
    for (const char* id : {"a", "c", "e", "g"}) store.Merge(id, {"owner", {{"new", std::string(900, *id)}}});
    store.Remove("f");
    EXPECT_EQ(log.TakeErrors("it is damaged, moved aside as store.db.unreadable, and what the game holds is written"),
              1);
    EXPECT_EQ(log.TakeErrors(), 0);
    // With the journal that went with it.
    EXPECT_THAT(store.SetAside(), testing::ElementsAre(dataDir.Path() / "store.db.unreadable",
                                                       dataDir.Path() / "store.db-wal.unreadable"));
    {
        // The aside pair is copied back to the names that a store looks for, since the journal is
        // found by its database's name. "small" lay only in the journal, so reading it shows that
        // the two still belong together. Working on a copy leaves the aside files as they are.
        const test::TempDir copy;
        copy.Write("store.db", dataDir.Read("store.db.unreadable"));
        copy.Write("store.db-wal", dataDir.Read("store.db-wal.unreadable"));
        const RecordStore aside(copy.Path() / "store.db", "key");
        ASSERT_NE(aside.Find("a"), nullptr);
        EXPECT_EQ(aside.Find("a")->entries.at("small"), "1");
    }
    EXPECT_EQ(store.All().size(), 4u);
    // Three of the seven were merged here: "folded", "small" and "new". The other four came with
    // the damaged file, so the new file was filled from the records held in memory and not just
    // from the latest change.
    EXPECT_EQ(store.Find("a")->entries.size(), 7u);
    // The new file's journal is brought to the disk as the old one's was.
    store.Merge("h", {"owner"});
    EXPECT_TRUE(test::PollUntil([&] { return std::filesystem::file_size(file.string() + "-wal") == 0; },
                                3 * JournalSyncer::kDelay.count()));
    EXPECT_EQ(RecordStore(file, "key").All(), store.All());
}

TEST_F(Storage, DamageThatAFullCheckTellsOfInItsRowsIsDamageToo) {
    dataDir.Write("store.db", test::DamagedWhereOnlyANewRecordLooks("key"));
    RecordStore store(file, "key");
    // Both records read without complaint, so opening does not reveal the damage; the merge of a
    // third does. After the move the new file must hold the two old records as well as the new
    // one, hence three.
    ASSERT_EQ(store.All().size(), 2u);
    store.Merge("c", {"owner", {{"k", "c"}}});
    EXPECT_EQ(log.TakeErrors("it is damaged, moved aside as store.db.unreadable"), 1);
    EXPECT_EQ(RecordStore(file, "key").All().size(), 3u);
}

TEST_F(Storage, AKillAtAnyWriteOfTheRecoveryLeavesTheProgressReadable) {
    const std::string damaged = test::DamagedWhereOnlyAWriteLooks("key");
    const std::filesystem::path folder = dataDir.Path() / "killed", file = folder / "store.db";
    // Run once in this process to count its writes and then in a child for each kill. It has to
    // make the same writes each time, because a kill is named by its number in that sequence. The
    // store is closed on return, so none of this process is open at the fork.
    const auto recover = [&] {
        RecordStore store(file, "key");
        for (const char* id : {"a", "c", "e", "g"}) store.Merge(id, {"owner", {{"new", std::string(900, *id)}}});
    };
    // Every write of the database library, counted in a run that is not killed.
    int writes = 0;
    dataDir.Write(file, damaged);
    storage::RecordFileChanges([&](const storage::FileChange& change) {
        if (change.kind == storage::FileChange::Kind::Write) ++writes;
    });
    recover();
    storage::RecordFileChanges(nullptr);
    ASSERT_EQ(log.TakeErrors("it is damaged"), 1);
    // Keeps the loop below from passing on nothing: with no writes counted, no child would be
    // killed.
    ASSERT_GT(writes, 10);
    for (int kill = 1; kill <= writes; ++kill) {
        // The whole folder goes, because a kill can leave a journal or aside files that the next
        // round would otherwise start from.
        std::filesystem::remove_all(folder);
        dataDir.Write(file, damaged);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int count = 0;
            storage::RecordFileChanges([&](const storage::FileChange& change) {
                // _exit runs no destructors, so the store gets no chance to finish or fold
                // anything. With kill = 3 the child ends at the third write, and the disk keeps
                // what was there at that moment.
                if (change.kind == storage::FileChange::Kind::Write && ++count == kill) _exit(0);
            });
            recover();
            // Keeps the child from returning into the test loop, where it would fork children of
            // its own and report results twice.
            _exit(0);
        }
        int status = 0;
        // The child must have ended before this process opens the same file; otherwise the next
        // start would be tested against a store still at work.
        waitpid(child, &status, 0);
        const RecordStore next(file, "key");
        // The four records that the damaged file began with. "g" is left out because a kill may
        // come before it is written; "k0" is old progress, which has to be readable whether the
        // kill fell before, during or after the move to a new file.
        for (const char* id : {"a", "c", "e", "f"}) {
            const SavePrefRecord* record = next.Find(id);
            EXPECT_TRUE(record && record->entries.at("k0") == std::string(700, *id)) << id << " killed at " << kill;
        }
        // How many lines the start logs depends on where the kill fell, so they are taken without
        // being counted.
        log.TakeErrors();
    }
}

TEST_F(Storage, ASoundFileBesideAJournalNotItsOwnKeepsItsRecordsAndOnlyTheJournalIsSetAside) {
    RecordStore own(dataDir.Path() / "own.db", "key"), other(dataDir.Path() / "other.db", "key");
    own.Merge("mine", {"owner", {{"long", std::string(3000, 'm')}}});
    // Brings the record into own.db itself, which therefore needs no journal. The other store is
    // not folded, so its journal still holds complete changes that a careless replay would put
    // over this file.
    own.Checkpoint();
    // Of another profile of the same install, under the same key.
    for (const char* id : {"a", "b", "c"}) other.Merge(id, {"owner", {{"value", std::string(2000, *id)}}});
    const std::string journal = dataDir.Read("other.db-wal");
    dataDir.Write("store.db", dataDir.Read("own.db"));
    dataDir.Write("store.db-wal", journal);

    const RecordStore store(file, "key");
    // Equality with the own records covers both failures at once: "mine" lost, or "a", "b" or "c"
    // taken in from the foreign journal.
    EXPECT_EQ(store.All(), own.All());
    EXPECT_EQ(log.TakeErrors("the journal is moved aside as store.db-wal.unreadable"), 1);
    EXPECT_THAT(store.SetAside(), testing::ElementsAre(dataDir.Path() / "store.db-wal.unreadable"));
    EXPECT_TRUE(dataDir.Read("store.db-wal.unreadable") == journal);
    EXPECT_FALSE(std::filesystem::exists(dataDir.Path() / "store.db.unreadable"));
}

TEST_F(Storage, OnAFullDiskAJournalSetAsideIsWhatIsToldOf) {
    RecordStore running(dataDir.Path() / "running.db", "key");
    running.Merge("id", {"owner", {{"a", "1"}}});
    const std::string journal = dataDir.Read("running.db-wal");
    // An empty database beside a journal with a change in it: the journal is the part that may
    // hold progress, so it is what has to be kept and named, even where nothing new can be
    // written.
    dataDir.Write("store.db", "");
    dataDir.Write("store.db-wal", journal);
    {
        const FullDisk full;
        RecordStore store(file, "key");
        EXPECT_THAT(store.SetAside(), testing::ElementsAre(dataDir.Path() / "store.db-wal.unreadable"));
        EXPECT_EQ(log.TakeErrors("the journal is moved aside"), 1);
        EXPECT_EQ(log.TakeErrors("progress is not saved"), 1);
        EXPECT_THROW(store.Merge("new", {"owner"}), StorageError);
    }
    // One whose header is damaged is renamed, which takes no room.
    {
        std::string unreadable = journal;
        // Byte 30 lies in the 32-byte header, before the first frame. One flipped bit makes the
        // header's checksum wrong, so the frames after it cannot be relied on although they are
        // unchanged.
        unreadable[30] ^= 1;
        dataDir.Write("other.db", dataDir.Read("running.db"));
        dataDir.Write("other.db-wal", unreadable);
        const FullDisk full;
        const RecordStore store(dataDir.Path() / "other.db", "key");
        EXPECT_THAT(store.SetAside(), testing::ElementsAre(dataDir.Path() / "other.db-wal.unreadable"));
        EXPECT_EQ(log.TakeErrors("its header is damaged; none of its changes can be read"), 1);
        EXPECT_EQ(log.TakeErrors("progress is not saved"), 1);
        EXPECT_TRUE(dataDir.Read("other.db-wal.unreadable") == unreadable);
    }
    // Nothing is left behind that the next start would take for damage.
    RecordStore next(file, "key");
    EXPECT_TRUE(next.SetAside().empty());
    next.Merge("new", {"owner"});
    EXPECT_EQ(RecordStore(file, "key").All(), next.All());
    EXPECT_TRUE(dataDir.Read("store.db-wal.unreadable") == journal);
}

TEST_F(Storage, AJournalThatCannotBeBroughtToTheDiskIsToldOfOncePerSpellWithItsReason) {
    RecordStore store(file, "key");
    // Counts how often the phrase stands in the log so far, without taking any lines away. The
    // search goes on one character past each match. Comparing with the count before a spell shows
    // how many lines that spell added.
    const auto lines = [&] {
        const std::string text = log.Text();
        int count = 0;
        for (std::size_t at = 0; (at = text.find("its journal was not brought to the disk", at)) != std::string::npos;
             ++at)
            ++count;
        return count;
    };
    for (const char* spell : {"a", "b"}) {
        // Once the thread is done with the journal, so that this is not handed over to it.
        store.Checkpoint();
        // Folding it makes the file grow, which a full disk refuses.
        store.Merge(spell, {"owner", {{"long", std::string(20000, 'x')}}});
        const int before = lines();
        {
            const FullDisk full;
            // Two rounds of the thread.
            std::this_thread::sleep_for(2 * JournalSyncer::kDelay + std::chrono::milliseconds(600));
        }
        // Two failing rounds add one line. After the disk has room again the journal empties
        // without a further line, and that success ends the spell, so the second pass of the loop
        // must add a line of its own.
        EXPECT_EQ(lines(), before + 1) << spell;
        EXPECT_TRUE(test::PollUntil([&] { return std::filesystem::file_size(file.string() + "-wal") == 0; },
                                    3 * JournalSyncer::kDelay.count()));
        EXPECT_EQ(lines(), before + 1) << spell;
    }
    // This is the system's text for a write that would take a file past its allowed size. It shows
    // that the line carries the error of the failing call and not a general message.
    EXPECT_THAT(log.Text(), HasSubstr("(File too large)"));
}

TEST_F(Storage, AnEmptyFileOrAJournalDamagedBeyondACrashIsKeptAsideWithOneLine) {
    // The file and journal of a running game, which has not folded the one into the other yet.
    RecordStore running(dataDir.Path() / "running.db", "key");
    for (const char* id : {"a", "b", "c", "d"}) running.Merge(id, {"owner", {{"value", std::string(1500, *id)}}});
    const std::string sound = dataDir.Read("running.db"), journal = dataDir.Read("running.db-wal");
    // With a 24-byte frame header and a page of 1024 bytes a frame takes 1048 bytes, and lastFrame
    // is where the final one starts. The cuts further down are worked out from these two numbers,
    // so another page size would move them.
    const std::size_t frame = 24 + 1024, lastFrame = journal.size() - frame;
    std::string flipped = journal, headerZeroed = journal, headerUnsummed = journal;
    // Byte 100 lies past the 32-byte header and the first frame's 24, so 44 bytes into the first
    // page. The two other copies are damaged inside the header. None of the three changes length,
    // so a size check could not tell them from the sound journal.
    flipped[100] ^= 1;
    headerZeroed.replace(9, 4, 4, '\0');
    headerUnsummed[30] ^= 1;
    // No value means that the file is missing, while an empty string means that it is there with
    // no bytes; the cases below differ in just that. Both names are removed first, so a missing
    // file is not one left by the case before.
    const auto open = [&](const std::optional<std::string>& bytes, const std::optional<std::string>& journalBytes) {
        for (const char* side : {"store.db", "store.db-wal"}) std::filesystem::remove(dataDir.Path() / side);
        if (bytes) dataDir.Write("store.db", *bytes);
        if (journalBytes) dataDir.Write("store.db-wal", *journalBytes);
        return RecordStore(file, "key");
    };

    // One start from a damaged pair: the bytes laid down, the single name that must appear aside,
    // and how many records can still be read. The aside file has to equal the journal where the
    // case has one, and the database otherwise.
    struct Case {
        const char* what;
        std::optional<std::string> file;
        std::optional<std::string> journal;
        const char* aside;
        std::size_t records;
    };
    // The sound file holds no records yet, so the count comes from the journal. Cut in half, it
    // still has the first change whole and gives 1; with a header that cannot be used it gives 0,
    // however sound its frames are.
    const Case damaged[] = {
        {"an empty file", "", std::nullopt, "store.db.unreadable", 0},
        {"an empty file and journal", "", "", "store.db.unreadable", 0},
        // The journal is what may hold the progress.
        {"an empty file beside its journal", "", journal, "store.db-wal.unreadable", 0},
        {"a journal without its file", std::nullopt, journal, "store.db-wal.unreadable", 0},
        {"a journal cut short in its header", sound, journal.substr(0, 20), "store.db-wal.unreadable", 0},
        {"a journal cut in half", sound, journal.substr(0, journal.size() / 2), "store.db-wal.unreadable", 1},
        // None of its changes can be read.
        {"a journal whose header is damaged", sound, headerZeroed, "store.db-wal.unreadable", 0},
        {"a journal whose header's checksum is wrong", sound, headerUnsummed, "store.db-wal.unreadable", 0},
    };
    for (const Case& damage : damaged) {
        RecordStore store = open(damage.file, damage.journal);
        EXPECT_EQ(log.TakeErrors(), 1) << damage.what;
        EXPECT_EQ(store.All().size(), damage.records) << damage.what;
        EXPECT_TRUE(dataDir.Read(damage.aside) == (damage.journal ? *damage.journal : *damage.file)) << damage.what;
        EXPECT_THAT(store.SetAside(), testing::ElementsAre(dataDir.Path() / damage.aside)) << damage.what;
        store.Merge("new", {"owner"});
        // With nothing left that is taken for damage again at the next start.
        EXPECT_EQ(RecordStore(file, "key").All(), store.All()) << damage.what;
        std::filesystem::remove(dataDir.Path() / damage.aside);
    }

    // What a crash or a power loss leaves is sound: a change half written, down to a frame's header without its page,
    // a frame whose write a kill cut off where a page of the file cache ends or a power loss where a disk sector does,
    // a journal begun again whose header never reached the disk, or bytes past the last whole frame that hold no frame
    // of this journal. A frame damaged inside cannot be told from a stale one that a crash left, and what comes before
    // it is used; a journal whose replay stops before a change that looks complete is kept, once and quietly.
    const std::size_t torn = journal.size() / 4096 * 4096, headerOnly = lastFrame - frame + 24;
    // These checks hold the fixture to its purpose. If the records or the frame size change, a cut
    // could land on a sector's end or between two frames, and the case would pass while testing
    // something else.
    ASSERT_NE(headerOnly % 512, 0u);
    ASSERT_GT(torn, lastFrame + 24);
    // The last sector's end inside a frame's page, in the last change.
    std::size_t sector = journal.size() / 512 * 512;
    while (sector % 4096 == 0 || (sector - 32) % frame <= 24) sector -= 512;
    // The loop stepped back by 512 until the cut lay inside a page and off a 4096 boundary. At
    // 1536, for example, (1536 - 32) % 1048 is 456, more than 24, so it is in a page. The last two
    // frames belong to the fourth change, and the cut must not go further back than those.
    ASSERT_GT(sector, lastFrame - frame);
    // Zeroes the whole first sector, header and the start of the first frame together. That is
    // what a sector that never reached the disk looks like, and it must stay quiet, unlike the
    // journal above with a few zeroed bytes in its header.
    const std::string headerLost = std::string(512, '\0') + journal.substr(512);
    struct Crash {
        std::string journal;
        std::size_t records;
        bool isKept;
    };
    // The flipped journal is the one that has to be kept: its first frame fails, so nothing is
    // replayed, yet complete changes follow. The cut ones end inside the fourth change, and the
    // padded ones still give all four records.
    const Crash crashes[] = {{journal.substr(0, lastFrame), 3, false},
                             {journal.substr(0, headerOnly), 3, false},
                             {journal + std::string(100, '\0'), 4, false},
                             {journal + std::string(700, 'x'), 4, false},
                             {journal.substr(0, torn), 3, false},
                             {journal.substr(0, sector), 3, false},
                             {flipped, 0, true},
                             {headerLost, 0, false}};
    for (const auto& [crashed, records, isKept] : crashes) {
        EXPECT_EQ(open(sound, crashed).All().size(), records);
        EXPECT_FALSE(std::filesystem::exists(dataDir.Path() / "store.db-wal.unreadable"));
        EXPECT_EQ(std::filesystem::exists(dataDir.Path() / "store.db-wal.kept"), isKept) << records;
        if (isKept) EXPECT_TRUE(dataDir.Read("store.db-wal.kept") == crashed);
        std::filesystem::remove(dataDir.Path() / "store.db-wal.kept");
    }
    // Covers the eight cases together, so the kept copy was made without an error line too.
    EXPECT_EQ(log.TakeErrors(), 0);

    // Swollen with zeros, taking no room on the disk: neither read whole nor copied.
    open(sound, std::nullopt).Merge("new", {"owner"});
    dataDir.Write("store.db-wal", "");
    std::filesystem::resize_file(dataDir.Path() / "store.db-wal", std::uintmax_t{1} << 30);
    // The one record is "new", which was folded into the file before the journal was swollen. It
    // shows that the zeros neither hid the file's contents nor set it aside.
    EXPECT_EQ(RecordStore(file, "key").All().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dataDir.Path() / "store.db-wal.kept"));
    EXPECT_EQ(log.TakeErrors(), 0);
}

TEST_F(Storage, WhatIsNoRegularFileInPlaceOfTheSaveOrASideFileIsSetAsideWithOneLine) {
    RecordStore(file, "key").Merge("id", {"owner", {{"a", "1"}}});
    const std::string sound = dataDir.Read("store.db");
    struct Part {
        const char* name;
        /// Those that hold no progress are made again unasked.
        bool isTold;
    };
    // The first two may hold progress, so their loss is listed by SetAside for the player to be
    // told. The other two are working files that the database library can make again. Both kinds
    // log one line, so a flag differs from the log here.
    for (const auto& [name, isTold] : {Part{"store.db", true}, Part{"store.db-wal", true}, Part{"store.db-shm", false},
                                       Part{"store.db-journal", false}}) {
        for (const test::Misshapen& shape : test::MisshapenShapes()) {
            // The database library reads no more of a large file than it needs.
            if (shape.kind == "larger than it can be") continue;
            SCOPED_TRACE(fmt::format("{} at {}", shape.kind, name));
            const std::filesystem::path part = dataDir.Path() / name, aside = part.string() + ".unreadable";
            for (const auto& entry : std::filesystem::directory_iterator(dataDir.Path()))
                std::filesystem::remove_all(entry);
            // The order matters: the sound save is written first, and then the part under test is
            // removed and misshapen. For "store.db" that takes away the save itself, which is why
            // 0 records are expected there and 1 for the other three names.
            dataDir.Write("store.db", sound);
            std::filesystem::remove(part);
            shape.make(part);
            RecordStore store(file, "key");
            EXPECT_EQ(log.TakeErrors(fmt::format("{} was no regular file; moved aside as {}", part.string(),
                                                 aside.filename().string())),
                      1);
            EXPECT_EQ(log.TakeErrors(), 0);
            EXPECT_EQ(store.SetAside(), isTold ? std::vector{aside} : std::vector<std::filesystem::path>{});
            EXPECT_EQ(store.All().size(), std::string_view(name) == "store.db" ? 0u : 1u);
            store.Merge("new", {"owner"});
            EXPECT_EQ(RecordStore(file, "key").All(), store.All());
        }
    }
}

TEST_F(Storage, WhatStandsInPlaceOfTheSavesFolderAndIsNoFolderIsSetAsideWithOneLine) {
    namespace fs = std::filesystem;
    const fs::path saves = dataDir.Path() / "saves", aside = dataDir.Path() / "saves.unreadable";
    // The text in each pair is also the wording that the log must use for what it found, so it
    // cannot be changed on its own. The pipe must be recognised without opening it for reading,
    // which would wait for a writer.
    const std::vector<std::pair<std::string, std::function<void()>>> shapes{
        {"a file", [&] { dataDir.Write("saves", "kept as found"); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(saves.c_str(), S_IRUSR | S_IWUSR), 0); }},
    };
    for (const auto& [kind, make] : shapes) {
        SCOPED_TRACE(kind);
        for (const fs::path& made : {saves, aside}) fs::remove_all(made);
        make();
        RecordStore(saves / "store.db", "key").Merge("id", {"owner", {{"a", "1"}}});
        EXPECT_EQ(log.TakeErrors(
                      fmt::format("{} was {}, not a folder; moved aside as saves.unreadable", saves.string(), kind)),
                  1);
        EXPECT_EQ(RecordStore(saves / "store.db", "key").All().size(), 1u);
        // Asked without following links. The type shows that the thing itself was moved: a pipe is
        // still a pipe, and not a file made in its place.
        EXPECT_EQ(fs::symlink_status(aside).type(), kind == "a file" ? fs::file_type::regular : fs::file_type::fifo);
    }
    // Or on the way to it.
    const fs::path on = dataDir.Write("deep", "kept as found");
    // Here the obstacle is two levels above the database. It has to be moved aside where it
    // stands, and the missing folders below made in its place.
    RecordStore(on / "saves" / "store.db", "key").Merge("id", {"owner", {{"a", "1"}}});
    EXPECT_EQ(log.TakeErrors(fmt::format("{} was a file, not a folder; moved aside as deep.unreadable", on.string())),
              1);
    EXPECT_EQ(dataDir.Read("deep.unreadable"), "kept as found");
    EXPECT_EQ(RecordStore(on / "saves" / "store.db", "key").All().size(), 1u);

    // A link may lead to where the player keeps the folder, and stays.
    for (const fs::path& made : {saves, aside}) fs::remove_all(made);
    // The target does not exist, so the link leads nowhere, as with a disk that is not mounted.
    // The open must fail rather than move the link aside and start an empty save where the player
    // would not look for it.
    fs::create_symlink(dataDir.Path() / "elsewhere", saves);
    EXPECT_THROW(RecordStore(saves / "store.db", "key"), StorageError);
    EXPECT_TRUE(fs::is_symlink(saves));
}

TEST_F(Storage, ASaveReachedThroughALinkIsTheFileItPointsTo) {
    // Linked on purpose, say to another disk, and so neither in the way nor damage.
    const std::filesystem::path real = dataDir.Path() / "elsewhere" / "store.db";
    RecordStore(real, "key").Merge("id", {"owner", {{"a", "1"}}});
    std::filesystem::create_symlink(real, file);
    {
        RecordStore store(file, "key");
        EXPECT_EQ(log.TakeErrors(), 0);
        EXPECT_TRUE(store.SetAside().empty());
        EXPECT_EQ(store.All().size(), 1u);
        store.Merge("new", {"owner"});
    }
    // A write that replaced the name by a rename would have turned the link into a plain file and
    // left the real save behind. The count of 2 read through the real path shows that the merge
    // went there.
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(RecordStore(real, "key").All().size(), 2u);
}

TEST_F(Storage, AShorterChangeWrittenOverOneThatAKillCutShortLeavesNoAlarm) {
    const std::filesystem::path first = dataDir.Path() / "first.db", second = dataDir.Path() / "second.db";
    RecordStore running(first, "key");
    running.Merge("kept", {"owner", {{"value", "1"}}});
    // A journal that has been restarted keeps its salts when a start finds nothing complete in it.
    running.Checkpoint();
    SavePrefRecord::Entries entries;
    for (const char* key : {"a", "b", "c", "d", "e", "f"}) entries[key] = std::string(1500, *key);
    running.Merge("long", {"owner", entries});
    // The first kill came while that change was being completed: its last frame, which marks it complete, is written,
    // but not yet the checksums of the pages rewritten in place before it, so the chain breaks and the change counts as
    // never written.
    std::string journal = dataDir.Read("first.db-wal");
    // Flips a bit 100 bytes before the end, in the page of the last frame. The checksum then fails
    // at the frame that completes the change, so one record remains although the entries of 9000
    // bytes in all are nearly all there.
    journal[journal.size() - 100] ^= 1;
    dataDir.Write("second.db", dataDir.Read("first.db"));
    dataDir.Write("second.db-wal", journal);

    // The next start keeps that journal quietly, empties it before it writes a shorter change, and is killed in turn.
    RecordStore next(second, "key");
    EXPECT_EQ(next.All().size(), 1u);
    EXPECT_TRUE(dataDir.Read("second.db-wal.kept") == journal);
    // The journal keeps its salts, so frames of the long change left behind this shorter one would
    // still pass for its own. Emptying it first prevents that, and the last open below must find
    // nothing to set aside.
    next.Merge("short", {"owner", {{"value", "2"}}});
    const std::string left = dataDir.Read("second.db-wal");
    dataDir.Write("store.db", dataDir.Read("second.db"));
    dataDir.Write("store.db-wal", left);

    const RecordStore store(file, "key");
    EXPECT_TRUE(store.SetAside().empty());
    EXPECT_EQ(store.All(), next.All());
}

TEST_F(Storage, ASaveInAReadOnlyFolderIsReadWithItsJournal) {
    RecordStore running(dataDir.Path() / "running.db", "key");
    for (const char* id : {"a", "b", "c", "d"}) running.Merge(id, {"owner", {{"value", std::string(1500, *id)}}});
    const std::string sound = dataDir.Read("running.db"), journal = dataDir.Read("running.db-wal");
    const std::string halfJournal = journal.substr(0, journal.size() / 2);
    // Permission bits do not bind root. A run as root would write into the folder all the same,
    // and the refusals expected below would not come.
    test::ReadOnlyFolder::WithoutRootsOverride();

    for (const auto& [crashed, records] : {std::pair{journal, 4u}, std::pair{halfJournal, 1u}}) {
        const bool isDamaged = crashed.size() != journal.size();
        std::filesystem::remove_all(dataDir.Path() / "saves");
        dataDir.Write("saves/store.db", sound);
        dataDir.Write("saves/store.db-wal", crashed);
        // Declared outside the block so that one store lives through both states: it refuses
        // changes while the folder is read-only and takes them afterwards, without being opened
        // again.
        std::optional<RecordStore> store;
        {
            const test::ReadOnlyFolder readOnly(dataDir.Path() / "saves");
            store.emplace(dataDir.Path() / "saves/store.db", "key");
            EXPECT_EQ(store->All().size(), records);
            // The byte named is where the journal ends, half its size. The damaged case must give
            // the damage and the refusal to save in one line; the sound case gives the refusal
            // alone.
            const std::string damage =
                fmt::format("store.db-wal: it is cut short at byte {}, and it is kept aside once it can be; progress",
                            halfJournal.size());
            EXPECT_EQ(log.TakeErrors(isDamaged ? damage : "progress is not saved"), 1);
            EXPECT_THROW(store->Merge("new", {"owner"}), StorageError);
        }
        // Once it may be written, the damaged journal is kept before it is folded into the file.
        store->Merge("new", {"owner"});
        EXPECT_EQ(log.TakeErrors("kept as store.db-wal.unreadable"), isDamaged ? 1 : 0);
        // In the sound case no such file exists, and the helper's read gives an empty string for
        // it. In the damaged case the copy must hold the journal as it was before the merge folded
        // it.
        EXPECT_TRUE(dataDir.Read("saves/store.db-wal.unreadable") == (isDamaged ? crashed : ""));
        EXPECT_EQ(RecordStore(dataDir.Path() / "saves/store.db", "key").All(), store->All());
        EXPECT_EQ(store->All().size(), records + 1);
    }
}

TEST_F(Storage, AFileThatCannotBeOpenedIsReportedWithTheRealReason) {
    RecordStore(file, "key").Merge("id", {"owner"});
    std::filesystem::permissions(file, std::filesystem::perms::none);
    test::ReadOnlyFolder::WithoutRootsOverride();
    // Gives the text of the error, or an empty string when the open succeeds, so that an open that
    // wrongly works fails the comparison as well.
    const auto reason = [](const std::filesystem::path& database) {
        try {
            RecordStore(database, "key");
        } catch (const StorageError& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    // The library's own message says only that the file cannot be opened. The part in brackets is
    // the system's reason, which the store has to add; the second case fails earlier, at making
    // the folder, and so names the folder instead.
    EXPECT_EQ(reason(file), file.string() + ": unable to open database file (Permission denied)");
    const test::ReadOnlyFolder readOnly(dataDir.Path());
    EXPECT_EQ(reason(dataDir.Path() / "saves/store.db"),
              (dataDir.Path() / "saves").string() + " cannot be made: Permission denied");
}

TEST_F(Storage, ACheckpointLeavesAFileThatNeedsNoJournal) {
    RecordStore store(dataDir.Path() / "saves/store.db", "key");
    store.Merge("id", {"owner", {{"a", "1"}}});
    // Copies the database file alone to another folder and opens it there, so the answer is what
    // the file holds without help from its journal. Before the checkpoint that is nothing; after
    // it, the same records as in the store.
    const auto withoutJournal = [&] {
        const test::TempDir copy;
        std::filesystem::copy_file(dataDir.Path() / "saves/store.db", copy.Path() / "store.db");
        return RecordStore(copy.Path() / "store.db", "key").All();
    };
    EXPECT_TRUE(withoutJournal().empty());
    store.Checkpoint();
    EXPECT_EQ(withoutJournal(), store.All());
    EXPECT_EQ(dataDir.Read("saves/store.db-wal"), "");
}

TEST_F(Storage, CommitsLeaveEverySyncToAThreadOfTheirOwn) {
    RecordStore store(file, "key");
    // Taken before the first merge, so that the syncs of opening the store do not count. The two
    // tallies separate this thread from the others: commits must leave the first unchanged while
    // the second grows.
    const DiskTally before = SyncsOfThisThread(), othersBefore = SyncsOfOtherThreads();
    const auto journalBytes = [&] { return std::filesystem::file_size(file.string() + "-wal"); };
    // The second round commits into a journal that the thread has emptied, which starts it over.
    for (const std::string value : {"1", "2"}) {
        store.Merge("id", {"owner", {{"a", value}}});
        // Written at once, or by the thread once the emptying it may still be bringing to the disk is there.
        EXPECT_TRUE(test::PollUntil([&] { return journalBytes() > 0; }, 2));
        EXPECT_TRUE(test::PollUntil([&] { return journalBytes() == 0; }, 3 * JournalSyncer::kDelay.count()));
    }
    store.Merge("id", {"owner", {{"a", "3"}}});
    EXPECT_EQ(SyncsOfThisThread().calls, before.calls);
    EXPECT_GT(SyncsOfOtherThreads().calls, othersBefore.calls);

    const test::TempDir copy;
    std::filesystem::copy_file(file, copy.Path() / "store.db");
    // The third value is still in the journal, and the copy is made without it, so the file alone
    // gives "2", the value of the last round that was folded. The checkpoint that follows does its
    // syncs on the calling thread.
    EXPECT_EQ(RecordStore(copy.Path() / "store.db", "key").Find("id")->entries.at("a"), "2");
    store.Checkpoint();
    EXPECT_GT(SyncsOfThisThread().calls, before.calls);
}

TEST_F(Storage, CommitsWhileTheJournalIsEmptiedAreHandedToTheThreadAndLandInOrder) {
    RecordStore store(file, "key");
    // The emptying is held up after the journal is cut and before that is on the disk, as a busy disk does.
    std::atomic<bool> isHeldUp = false;
    storage::RecordFileChanges([&](const storage::FileChange& change) {
        // The exchange returns the old value, so the first cut of the journal sleeps and later
        // ones pass. The flag is set before the sleep, which lets the test go on while the thread
        // is still held there; setting it afterwards would lose the moment under test.
        if (change.kind == storage::FileChange::Kind::Truncate && change.file.ends_with("-wal") &&
            !isHeldUp.exchange(true)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    });
    store.Merge("id", {"owner", {{"a", "0"}}});
    ASSERT_TRUE(test::PollUntil([&] { return isHeldUp.load(); }, 3 * JournalSyncer::kDelay.count()));
    const DiskTally syncs = SyncsOfThisThread(), handed = HandedOverOfThisThread();
    for (const char* value : {"1", "2", "3"}) store.Merge("id", {"owner", {{"a", value}}});
    store.Merge("other", {"owner", {{"b", "1"}}});
    store.RemoveEntries("other", std::vector<std::string>{"b"});
    // Five commits: three merges of "id", one of "other" and the removal of its entry. Each must
    // be handed over, since the journal is not ready for them, and the reads below already see
    // their result in memory.
    EXPECT_EQ(HandedOverOfThisThread().calls, handed.calls + 5);
    EXPECT_EQ(store.Find("id")->entries.at("a"), "3");
    EXPECT_EQ(SyncsOfThisThread().calls, syncs.calls);
    storage::RecordFileChanges(nullptr);
    // Removing the last entry leaves the record itself with its owner, so "other" is expected with
    // no entries. "3" shows that the handed-over values landed in the order in which they were
    // made.
    const RecordStore::Records expected{{"id", {"owner", {{"a", "3"}}}}, {"other", {"owner", {}}}};
    EXPECT_TRUE(test::PollUntil([&] { return RecordStore(file, "key").All() == expected; }, 2));
    EXPECT_EQ(store.All(), expected);
}

TEST_F(Storage, ADatabaseIsForTheUserAlone) {
    using enum std::filesystem::perms;
    const auto rights = [&](const char* name) { return std::filesystem::status(dataDir.Path() / name).permissions(); };
    RecordStore(dataDir.Path() / "saves/new.db", "key").Merge("id", {"owner"});
    // Gives an existing save whose rights are then widened to 0644 in a folder of 0755. Opening it
    // has to narrow both, while the other database shows the rights of a save made from nothing.
    dataDir.Write("saves/old.db", dataDir.Read("saves/new.db"));
    std::filesystem::permissions(dataDir.Path() / "saves",
                                 owner_all | group_read | group_exec | others_read | others_exec);
    std::filesystem::permissions(dataDir.Path() / "saves/old.db", owner_read | owner_write | group_read | others_read);

    // Both stores are kept open so that the journal and the shared-memory file still stand when
    // their rights are read.
    const RecordStore kept(dataDir.Path() / "saves/old.db", "key");
    const RecordStore made(dataDir.Path() / "saves/new.db", "key");
    EXPECT_EQ(rights("saves"), owner_all);
    for (const char* name : {"saves/old.db", "saves/new.db", "saves/new.db-wal", "saves/new.db-shm"})
        EXPECT_EQ(rights(name), owner_read | owner_write) << name;
}

TEST_F(Storage, AFileThatCannotBeWrittenIsToldOfOnceUntilWritingWorksAgain) {
    auto& preferences = Use<Preferences>();
    const auto failToSave = [&](int value) {
        const test::ReadOnlyFolder readOnly(dataDir.Path());
        // Three different values, so there is something new to write each time and three saves
        // really fail. With the second spell of three directly after, six failures give one line.
        for (const int offset : {0, 1, 2}) {
            preferences.SetInt("a", value + offset);
            EXPECT_FALSE(preferences.Save());
        }
        // A folder that cannot be made says so, rather than that the file has no folder.
        EXPECT_THAT([&] { ReplaceFile(dataDir.Path() / "missing/file", ""); },
                    testing::ThrowsMessage<StorageError>(HasSubstr("file cannot be written: Permission denied")));
        EXPECT_FALSE(std::filesystem::exists(dataDir.Path() / "missing"));
    };
    failToSave(1);
    EXPECT_EQ(log.TakeErrors("preferences.json cannot be written: Permission denied"), 1);
    failToSave(4);
    EXPECT_EQ(log.TakeErrors(), 0);

    preferences.SetInt("a", 7);
    // The save that works is what arms the message again. Without it the third spell would be
    // silent, like the second.
    EXPECT_TRUE(preferences.Save());
    failToSave(8);
    EXPECT_EQ(log.TakeErrors("preferences.json cannot be written"), 1);
}

TEST_F(Storage, WhatTheGameMakesOrSetsAsideIsForTheUserAloneWhateverTheUmask) {
    using enum std::filesystem::perms;
    namespace fs = std::filesystem;
    const fs::path& folder = dataDir.Path();
    const auto rights = [&](const fs::path& name) { return fs::status(folder / name).permissions(); };
    const fs::perms open = owner_read | owner_write | group_read | others_read;
    // As an earlier build left them.
    dataDir.Write("old/kept.json", "{}");
    dataDir.Write("old/a.json.unreadable", "x");
    dataDir.Write("damaged.json", "x");
    dataDir.Write("closed/b", "");
    for (const char* name : {"old/kept.json", "old/a.json.unreadable", "damaged.json"})
        fs::permissions(folder / name, open);
    fs::permissions(folder / "old", owner_all | group_all | others_all);
    fs::permissions(folder / "closed", owner_read | owner_exec);

    // With nothing masked, files and folders get exactly the rights that the code asks for; a
    // usual mask could hide a call that asks for too many. The mask belongs to the whole process,
    // so it is put back before the checks.
    const mode_t usual = umask(0);
    ReplaceFile(folder / "new/deeper/file", "x");
    AppendToFile(folder / "appended/file", "x");
    const InstanceLock lock(folder / "data/folder");
    // Narrows the folder from 0777 to 0700, and also the ".unreadable" file in it to 0600. The
    // file beside it that is in use keeps its 0644.
    MakePrivateFolder(folder / "old");
    MakePrivateFolder(folder / "closed");
    const fs::path aside = MoveAside(folder / "damaged.json");
    umask(usual);

    for (const char* name : {"new", "new/deeper", "appended", "data", "data/folder", "old"})
        EXPECT_EQ(rights(name), owner_all) << name;
    // A folder of 0500 gives others nothing to take away, and the write right that its owner took
    // from himself must not be given back.
    EXPECT_EQ(rights("closed"), owner_read | owner_exec);
    for (const fs::path& name :
         {fs::path("new/deeper/file"), fs::path("appended/file"), fs::path("old/a.json.unreadable"), aside})
        EXPECT_EQ(rights(name), owner_read | owner_write) << name;
    EXPECT_EQ(rights("old/kept.json"), open) << "what is in use is its owner's affair";
}

TEST(Files, NoLinkChoosesWhatIsWrittenOrWhoseRightsChange) {
    namespace fs = std::filesystem;
    using enum fs::perms;
    const test::TempDir folder;
    const fs::path mine = folder.Write("elsewhere/mine", "mine"), missing = folder.Path() / "elsewhere/missing";
    const fs::perms open = owner_read | owner_write | group_read | others_read;
    fs::permissions(mine, open);
    const auto plant = [&](const char* name, const fs::path& target) {
        fs::create_symlink(target, folder.Path() / name);
        return folder.Path() / name;
    };
    // Links planted at the names under which the new contents are drafted before the rename.
    // Opening a draft through them would write into "mine", create the missing file, or, with the
    // hard link, change "mine" under its other name.
    plant("through.new", mine);
    plant("dangling.new", missing);
    fs::create_hard_link(mine, folder.Path() / "linked.new");
    for (const char* name : {"through", "dangling", "linked"}) {
        ReplaceFile(folder.Path() / name, name);
        EXPECT_EQ(folder.Read(name), name);
        // Looked at without following links, since renaming a planted link into place would read
        // back correctly and still be a link.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.Path() / name))) << name;
    }
    const fs::path appended = plant("appended", mine);
    EXPECT_THAT([&] { AppendToFile(appended, "appended"); },
                testing::ThrowsMessage<StorageError>(HasSubstr("appended cannot be written")));
    // Narrowing rights through the link would turn the target's 0644 into 0600, which the check at
    // the end would show. Moving aside, in turn, has to move the link and not what it points to.
    MakePrivate(plant("private", mine));
    const fs::path aside = MoveAside(plant("damaged", mine));
    EXPECT_TRUE(fs::is_symlink(aside));

    EXPECT_EQ(folder.Read("elsewhere/mine"), "mine");
    EXPECT_EQ(fs::status(mine).permissions(), open);
    EXPECT_FALSE(fs::exists(missing));
}

TEST(Files, WhatIsNoRegularFileOrTooLargeIsNeverReadAndWritersSetItAside) {
    namespace fs = std::filesystem;
    for (const Misshapen& shape : MisshapenShapes()) {
        SCOPED_TRACE(shape.kind);
        const test::TempDir folder;
        const fs::path read = folder.Path() / "read", appended = folder.Path() / "appended",
                       replaced = folder.Path() / "replaced", draft = folder.Path() / "drafted.new";
        // One shape at four names: one to read, one to append to, one to replace, and one that
        // stands where a draft is to be written.
        for (const fs::path& at : {read, appended, replaced, draft}) shape.make(at);

        EXPECT_THAT([&] { ReadFile(read, kLargestStateFile); },
                    testing::ThrowsMessage<MisshapenFileError>(HasSubstr(shape.kind)));
        ReplaceFile(replaced, "new");
        ReplaceFile(folder.Path() / "drafted", "new");
        EXPECT_EQ(folder.Read("replaced"), "new");
        EXPECT_EQ(folder.Read("drafted"), "new");
        // The rest are replaced by the rename; a folder cannot be, and goes aside.
        EXPECT_EQ(fs::exists(folder.Path() / "replaced.unreadable"), shape.kind == "a folder");
        if (shape.isInTheWay) {
            AppendToFile(appended, "line\n");
            // The second append must go to the file that the first one made. Were the name set
            // aside again, one line would be missing from the result.
            AppendToFile(appended, "line\n");
            EXPECT_EQ(folder.Read("appended"), "line\nline\n");
            EXPECT_TRUE(fs::exists(fs::symlink_status(folder.Path() / "appended.unreadable")));
        }
    }
    const test::TempDir folder;
    const fs::path small = folder.Write("small", "12345");
    // The limit itself still passes: 5 bytes are read with a limit of 5 and refused with 4. A
    // missing file is an empty answer and not an error.
    EXPECT_EQ(ReadFile(small, 5), "12345");
    EXPECT_THAT([&] { ReadFile(small, 4); },
                testing::ThrowsMessage<MisshapenFileError>(HasSubstr("more than 4 bytes")));
    EXPECT_EQ(ReadFile(folder.Path() / "missing", 4), std::nullopt);

    // A pipe that someone reads opens for writing, and would take the lines away.
    const fs::path piped = folder.Path() / "piped";
    ASSERT_EQ(mkfifo(piped.c_str(), S_IRUSR | S_IWUSR), 0);
    // O_NONBLOCK lets the reading end open before there is a writer. With a reader present,
    // opening the pipe for writing succeeds, so a failing open cannot be what reveals it; the type
    // has to be looked at.
    const int reader = open(piped.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    AppendToFile(piped, "line\n");
    close(reader);
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(piped)));
    EXPECT_EQ(folder.Read("piped"), "line\n");
    EXPECT_TRUE(fs::is_fifo(folder.Path() / "piped.unreadable"));
}

TEST(Files, AFolderThatOthersMayWriteToIsRefusedAndNoneIsChangedThatTheGameDidNotMake) {
    namespace fs = std::filesystem;
    using enum fs::perms;
    const test::TempDir folder;
    // The rights that a folder is given, and the reason for refusing it. The sticky bit does not
    // help: it stops others from renaming what they do not own, but not from adding files.
    struct Case {
        fs::perms rights;
        std::string fault;  // empty: it is used
    };
    const std::vector<Case> cases{
        {owner_all, ""},
        {owner_all | group_read | group_exec | others_read | others_exec, ""},  // as `mkdir` makes it
        {owner_all | group_write, "its group may write to it (rights 0720)"},
        {owner_all | others_all, "others may write to it (rights 0707)"},
        {all | sticky_bit, "others may write to it (rights 1777)"},
    };
    for (const Case& tried : cases) {
        const fs::path data = folder.Path() / "data";
        fs::remove_all(data);
        fs::create_directory(data);
        fs::permissions(data, tried.rights);
        if (tried.fault.empty()) {
            EXPECT_EQ(ForeignFolderFault(data), std::nullopt);
            EXPECT_NO_THROW(InstanceLock{data});
        } else {
            EXPECT_THAT(ForeignFolderFault(data).value_or(""), HasSubstr(tried.fault));
            EXPECT_THAT([&] { InstanceLock{data}; },
                        testing::ThrowsMessage<std::runtime_error>(HasSubstr(tried.fault)));
        }
        // Holds for the accepted folders as for the refused ones: 0755 stays 0755 after the lock
        // was taken, because the game did not make the folder.
        EXPECT_EQ(fs::status(data).permissions(), tried.rights);
    }
    EXPECT_FALSE(ForeignFolderFault(folder.Path() / "missing"));  // the game makes it, for the user alone
    const fs::path file = folder.Write("file", "");
    for (const fs::path& data : {file, file / "sub"}) EXPECT_EQ(ForeignFolderFault(data), "Not a directory") << data;
}

TEST(Files, AFolderIsResolvedOnceUnlessALinkOnTheWayCouldBePointedElsewhereByOthers) {
    namespace fs = std::filesystem;
    using enum fs::perms;
    const test::TempDir folder;
    const fs::path& top = folder.Path();
    fs::create_directories(top / "real");
    fs::create_directories(top / "shared/deeper");
    // "a" leads through "b" twice. Taken step by step, "b" is "real", its parent is the top
    // folder, and "b" again is "real", so "a/data" becomes "real/data". Dropping ".." as mere text
    // could go wrong once links are involved.
    fs::create_symlink("b/../b", top / "a");
    fs::create_directory_symlink(top / "real", top / "b");
    fs::create_directory_symlink(top / "real", top / "shared/link");
    const auto resolved = [](const fs::path& path) {
        const auto answer = ResolveFolder(path);
        return std::holds_alternative<fs::path>(answer) ? std::get<fs::path>(answer).string()
                                                        : "refused: " + std::get<std::string>(answer);
    };
    EXPECT_EQ(resolved(top / "a/data"), (top / "real/data").string());
    EXPECT_EQ(resolved(top / "a/./../real"), (top / "real").string());

    // Refusal depends on who can rename entries. With the sticky bit others cannot rename what is
    // not theirs, and rights for the group alone are accepted here; 0777 without the bit is
    // refused, even for a path that holds no link yet.
    for (const auto& [rights, fault] : {std::pair{all | sticky_bit, ""}, std::pair{owner_all | group_all, ""},
                                        std::pair{all, "shared lets others rename what it holds (rights 0777)"}}) {
        fs::permissions(top / "shared", rights);
        EXPECT_EQ(resolved(top / "shared/link"),
                  *fault ? std::string("refused: ") + (top / fault).string() + ", and so choose where the path leads"
                         : (top / "real").string());
        EXPECT_EQ(resolved(top / "shared/data").starts_with("refused"), *fault != 0);
        // A folder of the player's in it can be renamed away, and one of theirs put in its place.
        EXPECT_EQ(resolved(top / "shared/deeper/data").starts_with("refused"), *fault != 0);
    }
    fs::create_symlink("loop", top / "loop");
    EXPECT_EQ(resolved(top / "loop"), "refused: Too many levels of symbolic links");

    if (geteuid() != 0) GTEST_SKIP() << "only root can give a link away";
    constexpr uid_t kNobody = 65534;
    fs::permissions(top / "shared", all | sticky_bit);
    // Changes the owner of the link and not of its target. The folder has the sticky bit and
    // passed above, so the refusal must come from the link's owner, who may still replace it.
    ASSERT_EQ(lchown((top / "shared/link").c_str(), kNobody, kNobody), 0);
    EXPECT_EQ(resolved(top / "shared/link/data"),
              "refused: " + (top / "shared/link").string() +
                  " is a link that another user owns (uid 65534), and so may point elsewhere at any moment");
}

TEST_F(Storage, AHeldFolderIsMadeThroughNoLinkAndReachedWhateverBecomesOfItsName) {
    namespace fs = std::filesystem;
    const test::TempDir folder;
    const fs::path& top = folder.Path();
    const fs::path elsewhere = top / "elsewhere";
    fs::create_directory(elsewhere);
    const auto held = [](const fs::path& path) {
        const auto answer = HoldFolder(path);
        return std::holds_alternative<fs::path>(answer) ? std::get<fs::path>(answer).string()
                                                        : "refused: " + std::get<std::string>(answer);
    };
    // A link put at a name on the way after the path was resolved, where a folder was missing or stood.
    fs::create_directories(top / "stood");
    for (const char* planted : {"missing", "stood"}) {
        // Resolving comes first and the link is planted after it, which plays through a change
        // between the look and the use. HoldFolder must notice it and not walk through, whether
        // the name was missing before or was a folder.
        const fs::path resolved = std::get<fs::path>(ResolveFolder(top / planted / "data"));
        fs::remove_all(top / planted);
        fs::create_directory_symlink(elsewhere, top / planted);
        EXPECT_EQ(held(resolved), "refused: " + (top / planted).string() + " was made a link after it was looked at");
    }
    EXPECT_TRUE(fs::is_empty(elsewhere));

    const fs::path data = top / "made/data";
    const fs::path handle = held(data);
    ASSERT_THAT(handle.string(), testing::StartsWith("/proc/self/fd/"));
    for (const char* made : {"made", "made/data"})
        EXPECT_EQ(fs::status(top / made).permissions(), fs::perms::owner_all);
    // The handle is shown as the folder's real path. With a 0 behind it, it is the name of another
    // descriptor, as 70 is to 7, so it must stay as it is: the replacement has to respect the end
    // of the number.
    EXPECT_EQ(Log::Shown((handle / "saves/x.db").string() + " " + handle.string() + "0"),
              (data / "saves/x.db").string() + " " + handle.string() + "0");
    // Renamed away, and another folder in its place: the game's files go on landing in the one it holds.
    fs::rename(top / "made", top / "moved");
    fs::create_directories(data);
    // Writes through the handle go to the folder that is held open, wherever its name has gone.
    // The empty folder now standing at the old path must receive nothing, from the plain file or
    // from the database.
    ReplaceFile(handle / "preferences.json", "{}");
    RecordStore(handle / "saves/x.db", "key").Merge("id", {"owner", {{"key", "value"}}});
    EXPECT_TRUE(fs::is_empty(data));
    EXPECT_EQ(folder.Read("moved/data/preferences.json"), "{}");
    EXPECT_EQ(RecordStore(top / "moved/data/saves/x.db", "key").All().size(), 1u);
    // Lines and notices name it where it is now, not where a link may now lead; once it is gone, where it was.
    EXPECT_EQ(Log::Shown((handle / "saves/x.db").string()), (top / "moved/data/saves/x.db").string());
    fs::remove_all(top / "moved");
    // With the folder removed there is no current place to name, so the path under which it was
    // first held is shown.
    EXPECT_EQ(Log::Shown(handle.string()), data.string());
}

TEST(Files, AHeldFolderIsLockedByOneGameAtATimeAndPassesToNoProgramThatTheGameStarts) {
    namespace fs = std::filesystem;
    const test::TempDir folder;
    const fs::path data = folder.Path() / "data";
    {
        const InstanceLock lock(data);
        // The second lock is tried from the same process, so it must be of a kind that conflicts
        // even there. POSIX record locks would let this through.
        EXPECT_THAT([&] { InstanceLock{data}; },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running on the data folder")));
        // A program that the game starts (a notification, a browser for an address) may outlive it, and would keep
        // the folder locked.
        struct stat held {};
        ASSERT_EQ(stat(data.c_str(), &held), 0);
        int holding = 0;
        for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
            const int number = std::stoi(entry.path().filename());
            struct stat status {};
            // Descriptors are matched by device and inode, not by name. One that has closed since
            // it was listed fails the fstat and is passed over, as are those of other files.
            if (fstat(number, &status) != 0 || status.st_dev != held.st_dev || status.st_ino != held.st_ino) continue;
            ++holding;
            EXPECT_NE(fcntl(number, F_GETFD) & FD_CLOEXEC, 0) << number;
        }
        EXPECT_GE(holding, 2);  // the handle by which its files are reached, and the lock
    }
    // The first lock went with its block, so the folder must be free at once, with nothing left on
    // the disk that bars the next start.
    EXPECT_NO_THROW(InstanceLock{data});
}

TEST(Files, AFolderOfAnotherUserIsRefused) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a folder away";
    const test::TempDir folder;
    const std::filesystem::path data = folder.Path() / "data";
    std::filesystem::create_directory(data);
    constexpr uid_t kNobody = 65534;
    // Gives the folder away while its rights are left as they were made, so the refusal rests on
    // the owner.
    ASSERT_EQ(chown(data.c_str(), kNobody, kNobody), 0);
    EXPECT_EQ(ForeignFolderFault(data), "it belongs to another user (uid 65534)");
}

TEST(Files, OnlyPlainNamesPass) {
    EXPECT_TRUE(IsPlainFileName("a1-b_c.d"));
    for (const char* name : {"", ".", "..", "../x", "a/b", "a\\b", "a\nb"}) EXPECT_FALSE(IsPlainFileName(name)) << name;
}

TEST(Crypto, Base64IsStrictAboutPadding) {
    // Lengths 0 to 3 cover the three endings: "f" needs two padding signs, "fo" one, "foo" none.
    for (const std::string text : {"", "f", "fo", "foo"}) {
        EXPECT_EQ(crypto::DecodeBase64(crypto::EncodeBase64(text)), text);
    }
    // A line break between groups is skipped: "Zm9v" gives "foo" and "Yg==" gives "b". The texts
    // refused below lack their padding, have too much of it, go on after it, hold a sign outside
    // the alphabet, or are padding alone.
    EXPECT_EQ(crypto::DecodeBase64("Zm9v\r\nYg=="), "foob");
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Z!9v", "===="})
        EXPECT_FALSE(crypto::DecodeBase64(text)) << text;
}

OD_ENUM(Crop, Pear, Plum);

// Has one field for each kind of value that the JSON code must carry, among them an enum as a map
// key, a field stored under another name, and nested containers.
struct Basket {
    std::string label;
    std::int64_t seeds = 0;
    float weight = 0;
    DateTime picked;
    // The default is a value on purpose of the check: a null that was skipped on reading would
    // leave 1 here, and the text written again would differ.
    std::optional<int> price = 1;
    std::map<Crop, std::set<int>> rows;
    std::vector<bool> ripe;

    OD_JSON_FIELDS(label, StoredAs("Seeds", seeds), weight, picked, price, rows, ripe);
};

TEST(JsonFields, ReadBackWhatTheyWrite) {
    const Basket basket{"a\"\\\né",   std::numeric_limits<std::int64_t>::max(),
                        0.1f,         DateTime(2027, 3, 4) + TimeSpan(25),
                        std::nullopt, {{Crop::Plum, {2, 1}}},
                        {true, false}};
    const std::string text = ToJson(basket);
    // Fixes the exact text, which saves depend on. The largest 64-bit number keeps its digits,
    // though a double could not hold it; 0.1f stays "0.1"; 25 ticks show as 0.0000025 seconds;
    // Plum is written as its number, 1; and the set comes out sorted.
    EXPECT_EQ(text, R"({"label":"a\"\\\né","Seeds":9223372036854775807,"weight":0.1,)"
                    R"("picked":"2027-03-04T00:00:00.0000025","price":null,"rows":{"1":[1,2]},"ripe":[true,false]})");
    EXPECT_EQ(ToJson(FromJson<Basket>(Data::Parse(text, "basket"))), text);

    // A byte that is not UTF-8 and a number that JSON has no form for. What they turn into is left
    // open; the text written must still parse and load.
    const Basket odd{.label = "\xFF", .weight = std::numeric_limits<float>::quiet_NaN()};
    EXPECT_NO_THROW(FromJson<Basket>(Data::Parse(ToJson(odd), "basket")));

    // A negative zero is written as the zero that is read back, so a record reads back as it was written.
    const std::string withNegativeZero = ToJson(Basket{.weight = -0.0f});
    EXPECT_EQ(ToJson(FromJson<Basket>(Data::Parse(withNegativeZero, "basket"))), withNegativeZero);
}

}  // namespace
}  // namespace od
